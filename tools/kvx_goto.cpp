// kvx goto: what the Go to Verse box does with a typed text.
#include <iostream>

#include "engine/bible_module.h"
#include "library/go_to_verse.h"
#include "refs/parse_refs.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

int GoTo(const Args& args) {
    if (args.positional.empty()) throw UsageError{};
    Args bibleArgs = args;
    if (!bibleArgs.Has("bible")) bibleArgs.options["bible"] = "KJV";
    auto bible = OpenBible(bibleArgs);
    const bool utf8 = bible->IsUTF8();
    // The panel's verse: John 1:1 unless another is named.
    int current = bible->VerseNumber(43, 1, 1);
    if (args.Has("at")) {
        TVerseRangeList ranges;
        int32_t stop = 0;
        ParseRefs(FromUtf8(args.Get("at"), utf8), *bible, stop, ranges);
        if (ranges.empty()) throw UsageError{"--at names no verse"};
        current = ranges.front().First;
    }
    const std::string typed = FromUtf8(JoinWords(args.positional, 0, args.positional.size()), utf8);
    const TGoToVerse go = GoToVerseText(typed, *bible, *bible, current);
    switch (go.Kind) {
        case TGoToVerseKind::Nothing:
            std::cerr << "Nothing typed.\n";
            return 1;
        case TGoToVerseKind::Message:
            std::cerr << ToUtf8(go.Message, utf8) << "\n";
            return 1;
        case TGoToVerseKind::Go:
            break;
    }
    std::cout << "text: " << ToUtf8(go.Text, utf8) << "\n"
              << "go: " << go.Verse << "\t" << ToUtf8(bible->VerseReference(go.Verse), utf8) << "\n"
              << "range: " << ToUtf8(bible->FormatVerseRanges({go.Range}), utf8) << "\n"
              << "box: " << ToUtf8(go.BoxText, utf8) << "\n";
    return 0;
}

const Registrar goTo{{"goto", "kvx goto [--bible B] [--at REF] TEXT...", {"bible", "at"}, GoTo}};

}  // namespace
}  // namespace kvx::cli
