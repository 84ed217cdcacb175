// The main window's commands on the real default library: one idle pass over every
// action (target under 0.1 ms), a quick search for "love" from Enter to the painted
// window (under 50 ms), the table of contents shown the first time (under 5 ms) and a
// commentary read down to its verses (under 10 ms), one font step repainting every pane
// (under 120 ms), and the verse-paste key up to its dialog (under 100 ms).
//
// The library is found through $KVX_LIBRARY (the library folder) or next to this
// program (<build>/bin, made by "kvx build-library").
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <memory>

#include "app/main_window.h"
#include "library/library_toc.h"
#include "library/settings.h"
#include "platform/qt/message_service.h"
#include "tests/support/fixtures.h"
#include "views/toc_window.h"

namespace kvx {
namespace {

struct TBenchProgram {
    QTemporaryDir home;
    TScriptedMessageService messages;
    std::unique_ptr<TMain> main;
};

TBenchProgram* Program() {
    static std::unique_ptr<TBenchProgram> program = []() -> std::unique_ptr<TBenchProgram> {
        const std::string folder = test::DefaultLibraryFolder({"Modules/KJV.zb5bible", "stgdat.zb4"});
        if (folder.empty()) return nullptr;
        auto p = std::make_unique<TBenchProgram>();
        InitSettingsDefaults(Settings(), nullptr);
        Settings().HookVersePasteHotKey = false;
        TProgramContext context;
        context.ProgramFolder = folder;
        context.ProgramPath = folder + "karvelindorax";
        context.ConfigFolder = p->home.path().toStdString() + "/config/";
        context.DocumentsFolder = p->home.path().toStdString() + "/documents/";
        QDir().mkpath(QString::fromStdString(context.ConfigFolder));
        QDir().mkpath(QString::fromStdString(context.DocumentsFolder));
        context.Messages = &p->messages;
        p->main = std::make_unique<TMain>(context);
        if (!p->main->StartupSucceeded()) return nullptr;
        p->main->resize(1100, 760);
        p->main->show();
        QApplication::processEvents();
        return p;
    }();
    return program.get();
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void BM_IdlePassOverEveryAction(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p) return state.SkipWithError("no default library");
    for (auto _ : state) p->main->UpdateActions();
}
BENCHMARK(BM_IdlePassOverEveryAction)->Unit(benchmark::kMicrosecond);

void BM_QuickSearchLoveToPaintedWindow(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p) return state.SkipWithError("no default library");
    for (auto _ : state) {
        p->main->QuickSearchBox()->setText(QStringLiteral("love"));
        emit p->main->QuickSearchBox()->returnPressed();
        p->main->repaint();
        Settle();
    }
}
BENCHMARK(BM_QuickSearchLoveToPaintedWindow)->Unit(benchmark::kMillisecond);

void BM_TableOfContentsFirstShow(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p) return state.SkipWithError("no default library");
    for (auto _ : state) {
        TFormTOC toc;
        toc.Rebuild(p->main->Library());
        toc.show();
        toc.repaint();
    }
}
BENCHMARK(BM_TableOfContentsFirstShow)->Unit(benchmark::kMillisecond);

void BM_CommentaryDownToItsVerses(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p || p->main->Library().CommentaryModules().empty()) return state.SkipWithError("no commentary");
    const TLibraryToc toc(p->main->Library());
    for (auto _ : state) benchmark::DoNotOptimize(toc.SubtreeText({TTocKind::Commentary, 0}));
}
BENCHMARK(BM_CommentaryDownToItsVerses)->Unit(benchmark::kMillisecond);

void BM_FontStepRepaintingEveryPane(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p) return state.SkipWithError("no default library");
    bool larger = true;
    for (auto _ : state) {
        p->main->Action(larger ? "ActionFontPlus" : "ActionFontMinus")->trigger();
        p->main->repaint();
        Settle();
        larger = !larger;
    }
}
BENCHMARK(BM_FontStepRepaintingEveryPane)->Unit(benchmark::kMillisecond);

void BM_HotKeyToDialog(benchmark::State& state) {
    TBenchProgram* p = Program();
    if (!p) return state.SkipWithError("no default library");
    // The dialog is answered the moment it would show.
    p->messages.DialogAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    for (auto _ : state) p->main->VersePasteHotKey(0);
}
BENCHMARK(BM_HotKeyToDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvx

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
