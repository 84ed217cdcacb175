// Importing the old formats and the English-Strong's index. The imports: a note set
// of 20,000 notes (about 6 MB, 2,000 references) and a version 4 book of 5,000
// entries (about 5 MB), each under 1 s; opening a version 4 file under 1 ms. The
// index on the real KJV (skipped without the default library): "wept" under 0.3 ms,
// "lord" under 8 ms, "the" (stopped by the cap) under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>

#include "library/english_strongs.h"
#include "modules/legacy_import.h"
#include "modules/legacy_modules.h"
#include "tests/refs/standard_bible.h"
#include "tests/support/fixtures.h"
#include "tests/support/legacy_fixtures.h"

namespace kvx {
namespace {

test::TempDir& Folder() {
    static test::TempDir dir;
    return dir;
}

// Prose from a vocabulary of 20,000 made-up words, the frequent ones at its front.
std::string Prose(std::mt19937& random, size_t bytes) {
    static const std::vector<std::string> words = [] {
        std::mt19937 r(1611);
        std::vector<std::string> list;
        for (int i = 0; i < 20000; ++i) {
            std::string word;
            const int length = 3 + static_cast<int>(r() % 8);
            for (int k = 0; k < length; ++k) word += static_cast<char>('a' + r() % 26);
            list.push_back(word);
        }
        return list;
    }();
    std::string text;
    while (text.size() < bytes) {
        const double u = std::uniform_real_distribution<double>(0, 1)(random);
        text += words[static_cast<size_t>(u * u * static_cast<double>(words.size()))];
        text += random() % 12 == 0 ? ". " : " ";
    }
    return text;
}

const std::string& NoteSet() {
    static const std::string index = [] {
        std::mt19937 random(3);
        std::map<int, std::string> notes;
        for (int i = 0; i < 20000; ++i) {
            const int v = 1 + static_cast<int>((static_cast<long>(i) * 31101) / 20000);
            std::string note = Prose(random, 300);
            if (i % 10 == 0) note += " see #Joh 3:16, and more";
            notes[v] = note;
        }
        return test::WriteNoteSet(Folder().Path(), "Notes", notes);
    }();
    return index;
}

const std::string& OldBook() {
    static const std::string path = [] {
        std::mt19937 random(4);
        test::TOldModule book;
        for (int i = 0; i < 5000; ++i) {
            book.Titles.push_back("Title " + std::to_string(i));
            book.Entries.push_back(Prose(random, 1000) + test::OldVerseLink({{1 + i, 2}}));
        }
        return test::WriteOldModule(Folder().File("old.zbk"), book);
    }();
    return path;
}

void RunImport(benchmark::State& state, bool noteSet) {
    const std::string source = noteSet ? NoteSet() : OldBook();
    int round = 0;
    for (auto _ : state) {
        test::TempDir out;
        TLegacyImportOptions options;
        options.Bible = &test::StandardBible();
        options.UserFolder = out.Path();
        options.NowText = "now";
        const std::string abbreviation = "B" + std::to_string(round++);
        options.AskNames = [&](TImportNames& names) {
            names.Title = abbreviation;
            names.Abbreviation = abbreviation;
            return true;
        };
        auto r = noteSet ? Import3xNoteSet(source, options) : Import4xModule(source, options);
        if (!r.Created()) state.SkipWithError(r.Message.c_str());
    }
}

void BM_Import3xNoteSet(benchmark::State& state) { RunImport(state, true); }
BENCHMARK(BM_Import3xNoteSet)->Unit(benchmark::kMillisecond);

void BM_Import4xBook(benchmark::State& state) { RunImport(state, false); }
BENCHMARK(BM_Import4xBook)->Unit(benchmark::kMillisecond);

void BM_Open4xBook(benchmark::State& state) {
    const std::string path = OldBook();
    for (auto _ : state) {
        legacy::TZBDictionaryModule book(path);
        benchmark::DoNotOptimize(book.EntryCount());
    }
}
BENCHMARK(BM_Open4xBook)->Unit(benchmark::kMicrosecond);

void BM_EnglishStrongs(benchmark::State& state, const char* word) {
    const std::string library = test::DefaultLibraryFolder({"Modules/KJV.zb5bible"});
    if (library.empty()) {
        state.SkipWithError("the default library is not built");
        return;
    }
    static TZBBibleModule kjv(library + "Modules/KJV.zb5bible");
    TEnglishStrongsSources sources{&kjv, nullptr, nullptr, nullptr};
    for (auto _ : state) benchmark::DoNotOptimize(BuildEnglishStrongsIndex(word, TIndexTestaments::Both, sources));
}
BENCHMARK_CAPTURE(BM_EnglishStrongs, wept, "wept")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnglishStrongs, lord, "lord")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnglishStrongs, the, "the")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvx
