// The results tree's work on the default library: "the" in the KJV as a store, its
// first page and page 200 built, one page's HTML, and the Verse Guide's lists for
// John 3:16 and for Psalm 119. With the desktop build, the frame's first painted page,
// a jump to page 200, painted, the search dialog shown and the word list first filled.
//
// The library is found through $KVX_LIBRARY or next to this program.
#include <benchmark/benchmark.h>

#include <memory>

#include "library/module_library.h"
#include "modules/search_result_store.h"
#include "render/results_page.h"
#include "render/verse_references.h"
#include "tests/support/fixtures.h"

#ifdef KVX_RESULTS_BENCH_GUI
#include <QApplication>
#include <QComboBox>
#include <QTextBrowser>

#include "views/search_dialogs.h"
#include "views/search_results_tree.h"
#endif

namespace kvx {
namespace {

TModuleLibrary* Library() {
    static std::unique_ptr<TModuleLibrary> library = []() -> std::unique_ptr<TModuleLibrary> {
        const std::string folder = test::DefaultLibraryFolder({"Modules/KJV.zb5bible"});
        if (folder.empty()) return nullptr;
        auto l = std::make_unique<TModuleLibrary>();
        l->LoadBibleFolder(folder + "Modules/");
        l->ChooseKJVBible();
        l->OrderBibles();
        l->LoadBookFolder(folder + "Modules/");
        l->OrderBooks();
        l->LoadCommentaryFolder(folder + "Modules/");
        l->OrderCommentaries();
        return l;
    }();
    return library.get();
}

std::unique_ptr<TSearchResultStore> TheStore(TModuleLibrary& library) {
    auto store = std::make_unique<TSearchResultStore>("the");
    ConfigureStoreSearch(*store, {});
    store->Add(*library.KJVBible());
    SearchStoreEntry(*store, 0);
    return store;
}

#define NEED_LIBRARY(state)                                                                             \
    TModuleLibrary* library = Library();                                                               \
    if (!library || !library->KJVBible()) {                                                            \
        state.SkipWithError("no default library: run kvx build-library or set KVX_LIBRARY");           \
        return;                                                                                        \
    }

void BM_StoreToFirstPageHtml(benchmark::State& state) {
    NEED_LIBRARY(state)
    for (auto _ : state) {
        auto store = TheStore(*library);
        const TSearchStoreEntry& entry = store->EntryAt(0);
        const std::vector<int> results = ResultList(entry);
        benchmark::DoNotOptimize(ResultsChooserLines(entry, results, *library->KJVBible()));
        benchmark::DoNotOptimize(ResultsPageHtml(entry, results, 0, *library->KJVBible(), {}));
    }
}
BENCHMARK(BM_StoreToFirstPageHtml)->Unit(benchmark::kMillisecond);

void BM_OnePageHtml(benchmark::State& state) {
    NEED_LIBRARY(state)
    auto store = TheStore(*library);
    const TSearchStoreEntry& entry = store->EntryAt(0);
    const std::vector<int> results = ResultList(entry);
    const int start = PageStart(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(ResultsPageHtml(entry, results, start, *library->KJVBible(), {}));
    state.counters["chooser_lines"] = static_cast<double>(ResultsChooserLines(entry, results, *library->KJVBible()).size());
}
BENCHMARK(BM_OnePageHtml)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_VerseGuide(benchmark::State& state) {
    NEED_LIBRARY(state)
    const TZBBibleModule& kjv = *library->KJVBible();
    const int first = state.range(0) == 0 ? kjv.VerseNumber(43, 3, 16) : kjv.VerseNumber(19, 119, 1);
    const int last = state.range(0) == 0 ? first : kjv.VerseNumber(19, 119, 255);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FindVerseReferences(library->CommentaryModules(), library->BookModules(), kjv, first, last));
}
BENCHMARK(BM_VerseGuide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef KVX_RESULTS_BENCH_GUI
QApplication& App() {
    static int argc = 1;
    static char name[] = "results_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void Paint(QWidget& w) {
    w.repaint();
    QApplication::processEvents();
}

// A frame of a panel's size, on the screen.
std::unique_ptr<TFrameSearchResultsTree> ShownFrame(TModuleLibrary& library) {
    App();
    auto frame = std::make_unique<TFrameSearchResultsTree>();
    frame->resize(900, 600);
    frame->SetReferenceBible(library.KJVBible());
    frame->show();
    return frame;
}

void BM_FramePaintedFirstPage(benchmark::State& state) {
    NEED_LIBRARY(state)
    auto shown = ShownFrame(*library);
    TFrameSearchResultsTree& frame = *shown;
    for (auto _ : state) {
        frame.ShowStore(TheStore(*library));
        Paint(frame);
    }
}
BENCHMARK(BM_FramePaintedFirstPage)->Unit(benchmark::kMillisecond);

void BM_FramePaintedPage200(benchmark::State& state) {
    NEED_LIBRARY(state)
    auto shown = ShownFrame(*library);
    TFrameSearchResultsTree& frame = *shown;
    frame.ShowStore(TheStore(*library));
    bool odd = false;
    for (auto _ : state) {
        frame.FollowLink(odd ? "loadview:19900" : "loadview:0");
        odd = !odd;
        Paint(frame);
    }
}
BENCHMARK(BM_FramePaintedPage200)->Unit(benchmark::kMillisecond);

// The search dialog prepared and painted, as F2 shows it.
void BM_SearchDialogShown(benchmark::State& state) {
    NEED_LIBRARY(state)
    App();
    TFormSearchBible2Dlg dialog;
    dialog.SetLibrary(library);
    for (auto _ : state) {
        dialog.Prepare({});
        dialog.show();
        Paint(dialog);
        dialog.hide();
    }
}
BENCHMARK(BM_SearchDialogShown)->Unit(benchmark::kMillisecond);

// The word list's first filling with the KJV's words (each round a new dialog).
void BM_WordListFirstFill(benchmark::State& state) {
    NEED_LIBRARY(state)
    App();
    library->KJVBible()->SuggestionWordList();
    for (auto _ : state) {
        TDlgWordList words;
        words.SetBible(library->KJVBible());
        words.show();
        Paint(words);
    }
}
BENCHMARK(BM_WordListFirstFill)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kvx
