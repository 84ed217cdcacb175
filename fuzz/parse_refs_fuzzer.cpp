// Whatever a user pastes into the reference box, read by the parser and by the Go to
// Verse box around it.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "library/go_to_verse.h"
#include "refs/parse_refs.h"

// The fixture Bible is built before the clock of the first input starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kvx::fuzz::StandardBible();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kvx;
    TZBBibleModule& bible = fuzz::StandardBible();
    std::string text(reinterpret_cast<const char*>(data), size);
    int32_t stop = 0;
    TVerseRangeList ranges;
    ParseRefs(text, bible, stop, ranges);
    TVerseList verses;
    for (const TVerseRange& r : ranges) {
        (void)bible.VerseReference(r.First);
        if (r.First >= 1 && r.Last <= bible.VerseCount() && r.First <= r.Last && r.Last - r.First < 64)
            for (int v = r.First; v <= r.Last; ++v) verses.push_back(static_cast<uint16_t>(v));
    }
    (void)bible.FormatVerseRanges(ranges);
    (void)FormatVerseList(bible, verses);

    // The box goes to a verse of the Bible, within one chapter's length, or explains.
    const int current = size > 0 ? 1 + data[0] * 120 : 1;
    const TGoToVerse go = GoToVerseText(text, bible, bible, current);
    if (go.Kind == TGoToVerseKind::Go &&
        (go.Verse < 1 || go.Verse > bible.VerseCount() || go.Range.First != go.Verse || go.Range.Last < go.Range.First ||
         go.Range.Last > bible.VerseCount() || go.Range.Last - go.Range.First > 176))
        __builtin_trap();
    if (go.Kind == TGoToVerseKind::Message && go.Message.empty()) __builtin_trap();
    return 0;
}
