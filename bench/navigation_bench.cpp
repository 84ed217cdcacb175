// Going where the user names: a typed reference read by the Go to Verse box (target
// under 2 µs), a devotional look-up (under 5 µs) and the forty bookmark captions and
// states refreshed at idle (under 50 µs), on the small test library.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "library/bookmarks.h"
#include "library/devotions.h"
#include "library/go_to_verse.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

void BM_GoToVerseText(benchmark::State& state) {
    const TZBBibleModule& kjv = *test::ViewLibrary().KJVBible();
    const std::vector<std::string> typed = {"2 Ti 3:16", "Ro1", "3:16", "Joh 3:16-18", "Ge 1:20-3:5", "Jhn 3:16",
                                            "16", "1Co 13", "Ps 119:105", "zzz"};
    const int current = test::Verse(test::kJohn, 1, 1);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GoToVerseText(typed[i], kjv, kjv, current));
        i = (i + 1) % typed.size();
    }
}
BENCHMARK(BM_GoToVerseText)->Unit(benchmark::kMicrosecond);

void BM_DevotionLookup(benchmark::State& state) {
    // A year of morning and evening readings, as a devotional index holds them.
    std::vector<std::string> lines;
    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days[m - 1]; ++d)
            for (const char* time : {"AM", "PM"}) {
                char line[16];
                std::snprintf(line, sizeof line, "%02d/%02d/%s/%04X", m, d, time, (m * 31 + d) * 20);
                lines.emplace_back(line);
            }
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindDevotion(lines, 1 + day % 12, 1 + day % 28, day % 2 == 1, 31102));
        ++day;
    }
}
BENCHMARK(BM_DevotionLookup)->Unit(benchmark::kMicrosecond);

void BM_BookmarkCaptions(benchmark::State& state) {
    const TModuleLibrary& library = test::ViewLibrary();
    const TZBBibleModule& kjv = *library.KJVBible();
    TSettings settings;
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        settings.Bookmarks[static_cast<size_t>(slot)] =
            slot % 3 == 0 ? PassageBookmark(kjv, kjv, 1000 * (slot + 1))
                          : slot % 3 == 1 ? BookBookmark(*library.BookModules().front(), 0)
                                          : CommentaryBookmark(*library.CommentaryModules().back(), kjv, 0);
        settings.BookmarkTitles[static_cast<size_t>(slot)] = "Title " + std::to_string(slot);
    }
    for (auto _ : state) {
        for (int slot = 0; slot < kBookmarkCount; ++slot) {
            benchmark::DoNotOptimize(GoBookmarkCommand(settings, slot, library));
            benchmark::DoNotOptimize(SetBookmarkCommandCaption(settings, slot));
            benchmark::DoNotOptimize(ClearBookmarkCommandCaption(settings, slot));
            benchmark::DoNotOptimize(SetBookmarkCaption(settings, slot));
        }
    }
}
BENCHMARK(BM_BookmarkCaptions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvx
