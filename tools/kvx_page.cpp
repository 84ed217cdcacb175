// kvx page and kvx preview: the page the resource view shows for an entry, and the
// pop-up text of a verse or Strong's link, made by the same functions the view calls.
#include <iostream>
#include <memory>

#include "library/module_library.h"
#include "library/startup_files.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "refs/parse_refs.h"
#include "render/resource_page.h"
#include "tools/kvx_cli.h"
#include "tools/kvx_resource.h"

namespace kvx::cli {
namespace {

// The library's Bibles and books, opened and ordered as the program opens them (the
// paragraph map and the Strong's data are not needed here).
std::unique_ptr<TModuleLibrary> OpenLibraryModules(const Args& args) {
    auto library = std::make_unique<TModuleLibrary>();
    const std::string modules = LibraryFolder(args) + "/" + kModulesFolder;
    library->LoadBibleFolder(modules);
    library->OrderBibles();
    library->LoadBookFolder(modules);
    library->OrderBooks();
    library->FindSpecialModules();
    return library;
}

// The library's Bible of that abbreviation (its Strong's-links twin too), or the
// module --bible names.
TZBBibleModule* LibraryBible(const TModuleLibrary& library, const std::string& name, const Args& args,
                             std::unique_ptr<TZBBibleModule>& opened) {
    if (TZBBibleModule* bible = library.BiblesByAbbreviation().Lookup(FromUtf8(name, false))) return bible;
    if (name == kReferenceBibleAbbreviation)
        throw Exception(Format("No Bible \"%s\" in the library.", kReferenceBibleAbbreviation));
    opened = OpenBible(args);
    return opened.get();
}

// Output as a terminal wants it: UTF-8, Unix line ends, one at the end.
void Print(const std::string& utf8) {
    std::string out = ReplaceAll(utf8, "\r\n", "\n");
    if (out.empty() || out.back() != '\n') out += '\n';
    std::cout << out;
}

int Page(const Args& args) {
    if (args.positional.size() != 2) throw UsageError{};
    auto module = OpenResourceModule(args.positional[0]);
    const auto library = OpenLibraryModules(args);
    std::unique_ptr<TZBBibleModule> opened;
    const TZBBibleModule& kjv =
        *LibraryBible(*library, args.Get("bible", kReferenceBibleAbbreviation), args, opened);
    const int entry = EntryOfKey(*module, args.positional[1], args);

    TEntryHeading heading;
    if (const auto* commentary = dynamic_cast<const TZBCommentaryModule*>(module.get())) {
        heading = CommentaryHeading(*commentary, kjv, entry);
    } else {
        const TLexiconKind lexicon = module->ModuleCode() == kStrongsHebrewCode  ? TLexiconKind::Hebrew
                                     : module->ModuleCode() == kStrongsGreekCode ? TLexiconKind::Greek
                                                                                 : TLexiconKind::None;
        heading = BookHeading(*module, entry, lexicon, library->StrongsLinkBible());
    }
    const std::string text = module->GetEntryText(entry);

    TResourcePageInput input;
    input.Html = text;
    input.Title = heading.Title;
    input.Subtitle = heading.Subtitle;
    input.ReferenceBible = &kjv;
    input.LinkMultipleVerses = args.Has("link-multiple");
    if (args.Has("highlight")) {
        int32_t stop = 0;
        TVerseRangeList ranges;
        ParseRefs(FromUtf8(args.Get("highlight"), false), kjv, stop, ranges);
        if (ranges.empty()) throw Exception("Unrecognized verse reference: " + args.Get("highlight"));
        input.HighlightVerse = ranges.front().First;
        input.HighlightEnd = ranges.front().Last;
    }
    TZBSearchKeysData keys;
    if (args.Has("query")) {
        TEntryIndexArray found;
        module->SearchEntries(FromUtf8(args.Get("query"), false), 0, found, -1, -1, keys);
    }
    input.SearchKeys = &keys;
    Print(AnsiToUtf8(BuildResourcePage(input).Html));
    return 0;
}

int Preview(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    const auto library = OpenLibraryModules(args);
    std::unique_ptr<TZBBibleModule> openedKjv, openedCurrent;
    TResourcePopupContext context;
    context.KJVBible = LibraryBible(*library, kReferenceBibleAbbreviation, args, openedKjv);
    context.CurrentBible = LibraryBible(*library, args.Get("bible", kReferenceBibleAbbreviation), args, openedCurrent);
    context.PreviewWithKJV = args.Has("kjv");
    context.HebrewLexicon = library->StrHebModule();
    context.GreekLexicon = library->StrGrkModule();
    const std::string& link = args.positional[0];
    const std::string text = ResourcePopupText(FromUtf8(link, false), context);
    if (text.empty()) throw Exception("No pop-up text for " + link + ".");
    Print(text);
    return 0;
}

Registrar pageCommand({"page", "page FILE TITLE|#N|REF [--bible B] [--highlight REF] [--query Q] [--link-multiple]",
                       {"bible", "highlight", "query", "library"}, Page});
Registrar previewCommand({"preview", "preview [--bible B] [--kjv] vr:ITEM|vrl:ITEMS|h:N|g:N", {"bible", "library"},
                          Preview});

}  // namespace
}  // namespace kvx::cli
