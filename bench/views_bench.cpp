// Reading the Bible on the real default library: building the page of Psalm 119 (176
// verses) with Strong's links and margin links, loading it into the text view and
// painting it, and the Bible view's step to the next chapter, painted. Target: under
// 30 ms each. The view is offscreen and the whole page is laid out by the paint.
// Reading resources: the page of the largest Nave topic and of the longest Matthew
// Henry comment built (target under 2 ms) and shown and painted in the resource view
// (under 30 ms), and a verse preview of 26 verses (under 1 ms). The panes: another
// commentary's tab chosen, keeping the verse (under 10 ms); the Hebrew lexicon's tab
// chosen in the book pane, its drop-down filled and entry shown (under 10 ms); the
// neighbour links of a verse far from any comment (under 0.5 ms).
//
// The library is found through $KVX_LIBRARY (the library folder) or next to this
// program (<build>/bin, made by "kvx build-library").
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "library/module_library.h"
#include "library/settings.h"
#include "platform/qt/message_service.h"
#include "render/resource_page.h"
#include "library/resource_panes.h"
#include "views/bible_view.h"
#include "views/english_strongs_window.h"
#include "views/text_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/module_tab_bar.h"
#include "modules/user_module.h"
#include "views/editor_form.h"
#include "views/resource_view.h"
#include "render/passage_page.h"
#include "tests/support/fixtures.h"
#include "views/view_host.h"

namespace kvx {
namespace {

constexpr int kPsalms = 19;
constexpr int kPsalm119 = 119;

// Ends in '/'; empty when there is no library.
std::string LibraryFolder() { return test::DefaultLibraryFolder({"Modules/KJV.zb5bible", "stgdat.zb4"}); }

TModuleLibrary* Library() {
    static std::unique_ptr<TModuleLibrary> library = []() -> std::unique_ptr<TModuleLibrary> {
        const std::string folder = LibraryFolder();
        if (folder.empty()) return nullptr;
        auto loaded = std::make_unique<TModuleLibrary>();
        // The default library is a program folder; there are no user modules.
        if (!loaded->LoadInstallation({folder, ""}).Loaded()) return nullptr;
        return loaded;
    }();
    return library.get();
}

// The panes ask nothing of the main window here.
class TQuietHost : public TViewHost {
public:
    TMessageService& Messages() override { return messages_; }
    void ShowStatus(const std::string&) override {}
    void ShowBiblePanel() override {}
    void ShowBibleVerse(int, bool) override {}
    void ShowBible(int) override {}
    void ShowModuleInformation(const TZBBibleModule&) override {}
    void ShowCommentaryEntry(int, int) override {}
    void ShowBookEntry(TZBDictionaryModule&, int, int) override {}
    void ShowBookReferences(const TBookReferences&) override {}
    void EditUserCommentary(int, int) override {}
    void VerseTagDoubleClicked(int) override {}
    void BibleWordDoubleClicked(const std::string&) override {}
    void ResourceWordDoubleClicked(const std::string&) override {}
    TZBBibleModule* CurrentBible() override { return nullptr; }
    void ShowVerseList(const std::string&, TZBBibleModule*, const TVerseList&, const TZBSearchKeysData&) override {}
    void SearchBible(const std::string&, const TZBBibleModule*) override {}
    void FollowResourceLink(const std::string&) override {}
    TDesktop* Desktop() override { return nullptr; }

private:
    TScriptedMessageService messages_;
};

// A Bible view on the library, shown, on the Bible of that abbreviation.
struct TReader {
    explicit TReader(const char* abbreviation) : view(&host) {
        InitSettingsDefaults(Settings(), nullptr);
        view.SetLibrary(*Library());
        view.resize(900, 700);
        view.show();
        for (size_t i = 0; i < Library()->BibleModules().size(); ++i)
            if (Library()->BibleModules()[i]->Abbreviation() == abbreviation) view.SelectBibleTab(static_cast<int>(i));
        QApplication::processEvents();
    }
    void Paint() { view.Text()->viewport()->repaint(); }

    TQuietHost host;
    TFrameBibleView view;
};

bool Skip(benchmark::State& state) {
    if (Library()) return false;
    state.SkipWithError("no default library with Strong's data; build it with kvx build-library");
    return true;
}

void BM_Psalm119PageBuild(benchmark::State& state) {
    if (Skip(state)) return;
    const TModuleLibrary& library = *Library();
    const TZBBibleModule& bible = *library.StrongsLinkBible();
    TVerseList verses;
    for (int v = bible.VerseNumber(kPsalms, kPsalm119, 1); v <= bible.VerseNumber(kPsalms, kPsalm119, 255); ++v)
        verses.push_back(static_cast<uint16_t>(v));
    TPassagePageInput input;
    input.Bible = &bible;
    input.Verses = &verses;
    input.Properties.BackgroundColor = input.Properties.NoteColumnColor = RgbColor(255, 255, 255);
    input.Properties.TextColor = 0;
    input.StrongsData = library.StrongsData();
    for (const auto& c : library.CommentaryModules()) input.MarginCommentaries.push_back(c.get());
    for (const auto& b : library.BookModules()) input.MarginBooks.push_back(b.get());
    input.ParagraphMap = &library.ParagraphMap();
    size_t bytes = 0;
    for (auto _ : state) bytes = BuildPassagePage(input).Html.size();
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_Psalm119PageBuild)->Unit(benchmark::kMillisecond);

// Building, loading and painting the chapter, as a change of chapter does.
void BM_Psalm119PageShow(benchmark::State& state, const char* bible, bool paragraphs) {
    if (Skip(state)) return;
    TReader reader(bible);
    Settings().BibleText.ParaMode = paragraphs;
    reader.view.Refresh();
    reader.view.GoToVerse(reader.view.CurrentBible()->VerseNumber(kPsalms, kPsalm119, 1));
    const TVerseList verses = [&] {
        const TZBBibleModule& b = *reader.view.CurrentBible();
        TVerseList list;
        for (int v = b.VerseNumber(kPsalms, kPsalm119, 1); v <= b.VerseNumber(kPsalms, kPsalm119, 255); ++v)
            list.push_back(static_cast<uint16_t>(v));
        return list;
    }();
    TFrameTextView& text = *reader.view.TextView();
    for (auto _ : state) {
        text.ShowVerses(verses, false, {});
        reader.Paint();
    }
    state.counters["links"] = static_cast<double>(text.Source().count(QStringLiteral("<a href=")));
}
BENCHMARK_CAPTURE(BM_Psalm119PageShow, strongs_columns, "KJVSL", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Psalm119PageShow, strongs_paragraphs, "KJVSL", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Psalm119PageShow, kjv_columns, "KJV", false)->Unit(benchmark::kMillisecond);

// The next chapter, from Genesis onwards, painted.
void BM_NextChapter(benchmark::State& state, const char* bible) {
    if (Skip(state)) return;
    TReader reader(bible);
    reader.view.GoToVerse(1);
    QAction* next = reader.view.Actions().NextChapter;
    for (auto _ : state) {
        next->trigger();
        reader.Paint();
    }
}
BENCHMARK_CAPTURE(BM_NextChapter, kjv, "KJV")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NextChapter, strongs, "KJVSL")->Unit(benchmark::kMillisecond);

// The entry with the longest text of a module of the library, and its heading.
struct TLongestEntry {
    const TZBDictionaryModule* Module = nullptr;
    int Entry = -1;
    std::string Text;
    TEntryHeading Heading;
};

TLongestEntry Longest(const char* abbreviation) {
    TLongestEntry longest;
    const TModuleLibrary& library = *Library();
    for (const auto& m : library.BookModules())
        if (m->Abbreviation() == abbreviation) longest.Module = m.get();
    for (const auto& m : library.CommentaryModules())
        if (m->Abbreviation() == abbreviation) longest.Module = m.get();
    if (!longest.Module) return longest;
    for (int e = 0; e < longest.Module->EntryCount(); ++e) {
        std::string text = longest.Module->GetEntryText(e);
        if (text.size() > longest.Text.size()) {
            longest.Text = std::move(text);
            longest.Entry = e;
        }
    }
    if (const auto* commentary = dynamic_cast<const TZBCommentaryModule*>(longest.Module))
        longest.Heading = CommentaryHeading(*commentary, *library.KJVBible(), longest.Entry);
    else
        longest.Heading = BookHeading(*longest.Module, longest.Entry, TLexiconKind::None, library.StrongsLinkBible());
    return longest;
}

void BM_ResourcePageBuild(benchmark::State& state, const char* abbreviation) {
    if (Skip(state)) return;
    const TLongestEntry entry = Longest(abbreviation);
    if (!entry.Module) {
        state.SkipWithError("the module is not in the library");
        return;
    }
    TResourcePageInput input;
    input.Html = entry.Text;
    input.Title = entry.Heading.Title;
    input.Subtitle = entry.Heading.Subtitle;
    input.ReferenceBible = Library()->KJVBible();
    size_t bytes = 0;
    int verses = 0;
    for (auto _ : state) {
        const TResourcePage page = BuildResourcePage(input);
        bytes = page.Html.size();
        verses = page.ReferencedVerses.CountSet();
    }
    state.counters["entry_kB"] = static_cast<double>(entry.Text.size()) / 1024.0;
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["verses"] = verses;
}
BENCHMARK_CAPTURE(BM_ResourcePageBuild, nave_largest_topic, "Nave")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResourcePageBuild, mhcc_longest_comment, "MHCC")->Unit(benchmark::kMillisecond);

// Building, loading and painting the entry, as showing it in its pane does.
void BM_ResourcePageShow(benchmark::State& state, const char* abbreviation) {
    if (Skip(state)) return;
    const TLongestEntry entry = Longest(abbreviation);
    if (!entry.Module) {
        state.SkipWithError("the module is not in the library");
        return;
    }
    InitSettingsDefaults(Settings(), nullptr);
    TQuietHost host;
    TFrameResourceView view;
    view.SetHost(&host);
    view.SetLibrary(*Library());
    view.ApplyDisplay(Settings().BookText);
    view.resize(700, 700);
    view.show();
    QApplication::processEvents();
    view.SetSubtitle(entry.Heading.Subtitle);
    for (auto _ : state) {
        view.ShowEntry(entry.Text, entry.Heading.Title, 0, 0);
        view.Viewer()->viewport()->repaint();
    }
    state.counters["links"] = static_cast<double>(view.Source().count(QStringLiteral("<a href=")));
}
BENCHMARK_CAPTURE(BM_ResourcePageShow, nave_largest_topic, "Nave")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResourcePageShow, mhcc_longest_comment, "MHCC")->Unit(benchmark::kMillisecond);

// The pop-up of a link to 26 verses (Psalm 119:1-26).
void BM_VersePreview26(benchmark::State& state) {
    if (Skip(state)) return;
    const TModuleLibrary& library = *Library();
    TResourcePopupContext context;
    context.CurrentBible = context.KJVBible = library.KJVBible();
    const int first = library.KJVBible()->VerseNumber(kPsalms, kPsalm119, 1);
    const std::string link = "vr:" + VerseLinkItemText({first, first + 25});
    size_t length = 0;
    for (auto _ : state) length = ResourcePopupText(link, context).size();
    state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_VersePreview26)->Unit(benchmark::kMicrosecond);

// The English-Strong's indexer: Go on "wept" to its painted page (under 60 ms).
void BM_IndexerGoPainted(benchmark::State& state) {
    TModuleLibrary* library = Library();
    if (!library) {
        state.SkipWithError("the default library is not built");
        return;
    }
    TSettings settings;
    TQuietHost host;
    TFormEnglishStrongs window(*library, settings, &host, {});
    window.resize(600, 500);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.WordBox()->setEditText(QStringLiteral("wept"));
        window.Go();
        window.View()->Viewer()->viewport()->repaint();
    }
}
BENCHMARK(BM_IndexerGoPainted)->Unit(benchmark::kMillisecond);

int CommentaryIndex(const std::string& abbreviation) {
    const auto& all = Library()->CommentaryModules();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return -1;
}

int BookIndex(const std::string& abbreviation) {
    const auto& all = Library()->BookModules();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return -1;
}

// The user's click on another commentary's tab while John 3:16 is shown: the comment
// of the same verse built, shown and painted, the tabs coloured.
void BM_CommentaryTabChange(benchmark::State& state) {
    if (Skip(state)) return;
    const int mhcc = CommentaryIndex("MHCC"), scofield = CommentaryIndex("Scofield");
    if (mhcc < 0 || scofield < 0) {
        state.SkipWithError("MHCC or Scofield is not in the library");
        return;
    }
    InitSettingsDefaults(Settings(), nullptr);
    TQuietHost host;
    TFrameCommentView view;
    view.SetHost(&host);
    view.SetLibrary(*Library());
    view.SetCommentaries(Library()->CommentaryModules());
    view.resize(700, 700);
    view.show();
    QApplication::processEvents();
    const int verse = Library()->KJVBible()->VerseNumber(43, 3, 16);
    view.ShowComment(mhcc, verse - 1);
    int tab = scofield;
    for (auto _ : state) {
        view.Tabs()->setCurrentIndex(tab);
        view.Text()->viewport()->repaint();
        tab = tab == mhcc ? scofield : mhcc;
    }
    if (view.CurrentVerseIndex() != verse - 1) state.SkipWithError("the verse was not kept");
}
BENCHMARK(BM_CommentaryTabChange)->Unit(benchmark::kMillisecond);

// From Nave's AARON to the Hebrew lexicon's tab: its 8,674 titles in the drop-down and
// its first entry shown and painted. Only the change to the lexicon is timed.
void BM_StrHebTabChange(benchmark::State& state) {
    if (Skip(state)) return;
    const int nave = BookIndex("Nave"), hebrew = BookIndex("StrHeb");
    if (nave < 0 || hebrew < 0) {
        state.SkipWithError("Nave or StrHeb is not in the library");
        return;
    }
    InitSettingsDefaults(Settings(), nullptr);
    TQuietHost host;
    TFrameDictView view;
    view.SetHost(&host);
    view.SetLibrary(*Library());
    view.SetBooks(Library()->BookModules());
    view.resize(700, 700);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        view.Tabs()->setCurrentIndex(nave);
        state.ResumeTiming();
        view.Tabs()->setCurrentIndex(hebrew);
        view.Text()->viewport()->repaint();
    }
    state.counters["titles"] = static_cast<double>(Library()->BookModules()[static_cast<size_t>(hebrew)]->EntryCount());
}
BENCHMARK(BM_StrHebTabChange)->Unit(benchmark::kMillisecond);

// The title box of the Psalms-only Treasury of David at Revelation 22:21: the neighbour
// links search back over the whole New Testament, and the citations its verse index.
void BM_NeighbourLinks(benchmark::State& state) {
    if (Skip(state)) return;
    const int david = CommentaryIndex("TDavid");
    if (david < 0) {
        state.SkipWithError("TDavid is not in the library");
        return;
    }
    const TZBCommentaryModule& commentary = *Library()->CommentaryModules()[static_cast<size_t>(david)];
    const TZBBibleModule& kjv = *Library()->KJVBible();
    const int verse = kjv.VerseNumber(66, 22, 21);
    size_t length = 0;
    for (auto _ : state) length = CommentPaneHeading(commentary, kjv, verse - 1).Subtitle.size();
    state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_NeighbourLinks)->Unit(benchmark::kMicrosecond);
// The editor opened on a user comment holding 200 verse links (visual mode: the
// typed form, the document and the check that it keeps the mark-up), then closed
// unchanged. Target: under 30 ms.
void BM_EditorOpen200Links(benchmark::State& state) {
    if (Skip(state)) return;
    const TModuleLibrary& library = *Library();
    const TZBBibleModule& kjv = *library.KJVBible();
    static test::TempDir dir;
    if (!std::filesystem::exists(dir.File("BENCH.zb5cmty"))) CreateUserCommentary("Bench", "BENCH", dir.Path(), kjv);
    TZBCommentaryModule commentary(dir.File("BENCH.zb5cmty"));
    std::string text = "<p>";
    for (int i = 0; i < 200; ++i)
        text += "A thought on this, see <scripref>" + kjv.VerseReference(1 + i * 150) + "</scripref>. ";
    SaveEntry(commentary, text + "</p>", 0, &kjv);
    TScriptedMessageService messages;
    TEditorForm editor(messages, kjv);
    TEditorForm::TOptions options;
    options.StayOnTop = false;
    editor.SetOptions(options);
    for (auto _ : state) {
        editor.OpenEditor(commentary, 0);
        QApplication::processEvents();
        editor.close();
    }
}
BENCHMARK(BM_EditorOpen200Links)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvx

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
