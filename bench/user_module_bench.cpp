// User modules at the sizes users reach: a comment saved into a 5 MB commentary,
// an entry added to a book of 5,000 entries (each with the swap and its fsyncs),
// and an entry's typed verse links converted both ways.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "modules/user_module.h"
#include "refs/verse_links.h"
#include "tests/refs/standard_bible.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

test::TempDir& Folder() {
    static test::TempDir dir;
    return dir;
}

// Words of prose: a vocabulary of 20,000, a few frequent, most rare.
std::string Paragraph(std::mt19937& random, size_t bytes) {
    static const std::vector<std::string> words = [] {
        std::mt19937 r(7);
        std::vector<std::string> list;
        for (int i = 0; i < 20000; ++i) {
            std::string word;
            for (int k = 3 + static_cast<int>(r() % 8); k > 0; --k) word += static_cast<char>('a' + r() % 26);
            list.push_back(word);
        }
        return list;
    }();
    std::string text = "<p>";
    while (text.size() < bytes) {
        const double u = std::uniform_real_distribution<double>(0, 1)(random);
        text += words[static_cast<size_t>(u * u * static_cast<double>(words.size()))] + " ";
    }
    return text + "</p>";
}

TZBDictionaryModule& Commentary() {
    static std::unique_ptr<TZBDictionaryModule> module = [] {
        const std::string folder = Folder().File("cmt");
        CreateUserCommentary("Notes", "NOTES", folder, test::StandardBible());
        auto m = OpenResourceModule(folder + "/NOTES.zb5cmty");
        std::mt19937 random(3);
        TResourceEntryList entries;
        // 5 MB over two thirds of the verses.
        for (int v = 1; v <= kStandardVerseCount; ++v) {
            if (v % 3 == 0) continue;
            entries.push_back({test::StandardBible().VerseReference(v), std::vector<std::string>{Paragraph(random, 240)}});
        }
        Rebuild(*m, entries, &test::StandardBible());
        return m;
    }();
    return *module;
}

void BM_SaveCommentIn5MBCommentary(benchmark::State& state) {
    TZBDictionaryModule& module = Commentary();
    int round = 0;
    for (auto _ : state) {
        const bool saved = SaveEntry(module, "A note, round " + std::to_string(++round), 2, &test::StandardBible());
        benchmark::DoNotOptimize(saved);
    }
    state.counters["file_MB"] = static_cast<double>(test::ReadBytes(module.FileName()).size()) / 1e6;
}
BENCHMARK(BM_SaveCommentIn5MBCommentary)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddEntryTo5000EntryBook(benchmark::State& state) {
    const std::string folder = Folder().File("book");
    CreateUserBook("Book", "BOOK", folder, test::StandardBible());
    auto module = OpenResourceModule(folder + "/BOOK.zb5book");
    std::mt19937 random(5);
    TResourceEntryList entries;
    for (int i = 0; i < 5000; ++i)
        entries.push_back({"Title " + std::to_string(i), std::vector<std::string>{Paragraph(random, 200)}});
    Rebuild(*module, entries, &test::StandardBible());
    int round = 0;
    for (auto _ : state) {
        const bool added = AddEntry(*module, "New " + std::to_string(++round), test::StandardBible());
        benchmark::DoNotOptimize(added);
    }
}
BENCHMARK(BM_AddEntryTo5000EntryBook)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 kB of typed text holding 500 references.
std::string TypedText(int links, size_t bytes) {
    std::mt19937 random(9);
    std::string text;
    const size_t between = bytes / static_cast<size_t>(links);
    for (int i = 0; i < links; ++i) {
        text += Paragraph(random, between - 20);
        text += " #" + test::StandardBible().VerseReference(1 + static_cast<int>(random() % kStandardVerseCount)) + "| ";
    }
    return text;
}

void BM_StorageFormOf100kBWith500Links(benchmark::State& state) {
    const std::string typed = TypedText(500, 100000);
    for (auto _ : state) benchmark::DoNotOptimize(EditableToVerseLinks(typed, test::StandardBible()));
    state.counters["kB"] = static_cast<double>(typed.size()) / 1e3;
}
BENCHMARK(BM_StorageFormOf100kBWith500Links)->Unit(benchmark::kMillisecond);

void BM_EditableFormOf200Links(benchmark::State& state) {
    const std::string stored = EditableToVerseLinks(TypedText(200, 40000), test::StandardBible());
    for (auto _ : state) benchmark::DoNotOptimize(VerseLinksToEditable(stored));
}
BENCHMARK(BM_EditableFormOf200Links)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvx
