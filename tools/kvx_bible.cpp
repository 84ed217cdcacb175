// kvx info and kvx verse for Bible modules.
#include <iostream>

#include "engine/bible_module.h"
#include "engine/module_hash.h"
#include "engine/strongs_markers.h"
#include "platform/parse_int.h"
#include "tools/kvx_cli.h"
#include "tools/kvx_resource.h"

namespace kvx::cli {
namespace {

int Info(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    if (IsResourceModuleFile(args.positional[0])) return ResourceInfo(args);
    TZBBibleModule bible(args.positional[0]);
    std::cout << "name: " << ToUtf8(bible.ModuleName(), bible.IsUTF8()) << "\n"
              << "abbreviation: " << ToUtf8(bible.Abbreviation(), bible.IsUTF8()) << "\n"
              << "books: " << bible.BookCount() << "\n"
              << "verses: " << bible.VerseCount() << "\n"
              << "strongs: " << YesNo(bible.HasStrongs()) << "\n"
              << "footnotes: " << YesNo(bible.HasFootnotes()) << "\n"
              << "supplied: " << YesNo(bible.HasSuppliedWords()) << "\n"
              << "utf8: " << YesNo(bible.IsUTF8()) << "\n"
              << "origin: " << (bible.HeaderHash(kPublisherSeed) == bible.StoredHash() ? "publisher" : "builder")
              << "\n";
    return 0;
}

// Strong's markers as <H07225>, so they can be read on a terminal: the characters
// after a marker are shown as they are, number or not.
std::string ShowMarkers(const std::string& text) {
    return ReplaceStrongsMarkers(text, TBadStrongsNumber::ReadAsZero, [](const TStrongsMarker& marker) {
        return std::string("<") + (marker.Hebrew ? 'H' : 'G') + std::string(marker.Digits) + '>';
    });
}

int Verse(const Args& args) {
    if (args.positional.size() != 2) throw UsageError{};
    TZBBibleModule bible(args.positional[0]);
    const std::optional<int> number = ParseInt(args.positional[1]);
    if (!number) throw UsageError{"N must be a verse number"};
    const int verse = *number;
    std::string text = bible.GetVerseText(verse, args.Has("strongs"), args.Has("footnotes"));
    std::cout << ToUtf8(bible.VerseReference(verse), bible.IsUTF8()) << "\t" << ToUtf8(ShowMarkers(text), bible.IsUTF8()) << "\n";
    return 0;
}

Registrar info({"info", "info FILE", {}, Info});
Registrar verse({"verse", "verse FILE N [--strongs] [--footnotes]", {}, Verse});

}  // namespace
}  // namespace kvx::cli
