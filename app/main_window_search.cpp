// The main window's search commands: Search Bible through its dialog, the quick
// search of a book or commentary, the reference-set editor, the results panels that
// show result stores and the Verse Guide panel.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QToolButton>

#include "app/main_window.h"
#include "app/main_window_search.h"
#include "library/search_dialogs.h"
#include "library/settings.h"
#include "library/settings_windows.h"
#include "platform/ansi_text.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/message_service.h"
#include "platform/profile_file.h"
#include "refs/parse_refs.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/resource_view.h"
#include "views/search_dialogs.h"
#include "views/search_results_tree.h"
#include "views/user_sets.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr const char* kVerseGuidePanelName = "Verse Guide";

}  // namespace

void TMain::BindSearchActions() {
    if (!search_) search_ = std::make_unique<TSearchPanels>();
    search_->SearchBible = Action("ActionSearchBible");
    search_->SearchBook = Action("ActionSearchDictionary");
    search_->SearchCommentary = Action("ActionSearchCommentary");
    search_->ReferenceSets = Action("ActionDefineSets");
    BindAction("ActionSearchBible",
               {[this] { SearchBibleWithDialog(); }, [this] { return !library_.BibleModules().empty(); }, {}, {}});
    BindAction("ActionSearchDictionary", {[this] { QuickSearchResource(bookView_->CurrentBook(), std::string()); },
                                          [this] { return bookView_->CurrentBook() != nullptr; }, {}, {}});
    BindAction("ActionSearchCommentary",
               {[this] { QuickSearchResource(commentaryView_->CurrentCommentary(), std::string()); },
                [this] { return commentaryView_->CurrentCommentary() != nullptr; }, {}, {}});
    BindAction("ActionDefineSets", {[this] { EditReferenceSets(); }, {}, {}, {}});

    // The panes' own buttons for the same commands.
    if (auto* b = commentaryView_->findChild<QToolButton*>(QStringLiteral("ActionQuickSearch"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this,
                [this] { QuickSearchResource(commentaryView_->CurrentCommentary(), std::string()); });
    }
    if (auto* b = bookView_->findChild<QToolButton*>(QStringLiteral("ActionQuickSearch"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this] { QuickSearchResource(bookView_->CurrentBook(), std::string()); });
    }
    if (auto* b = commentaryView_->findChild<QToolButton*>(QStringLiteral("ActionTopicGuideCmt"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this] {
            const int entry = commentaryView_->CurrentVerseIndex();
            if (entry >= 0) ShowVerseGuide(entry + 1, entry + 1);
        });
    }
}

void TMain::ReadSearchHistory(const TProfileFile& profile) {
    if (!search_) search_ = std::make_unique<TSearchPanels>();
    search_->SearchBibleHistory = ReadHistoryList(profile, kHistorySearchBible);
    search_->SearchResourceHistory = ReadHistoryList(profile, kHistorySearchResource);
}

void TMain::WriteSearchHistory(TProfileFile& file) {
    // Written before the settings, whose "ClearMRUs" then erases the lists when asked.
    const std::vector<std::string> history =
        search_->Dialog ? History(*search_->Dialog->TextBox()) : search_->SearchBibleHistory;
    WriteHistoryList(file, kHistorySearchBible, history);
    WriteHistoryList(file, kHistorySearchResource,
                     search_->ResourceDialog ? History(*search_->ResourceDialog->TextBox())
                                             : search_->SearchResourceHistory);
    Settings().LastSearchedVersion =
        LastSearchedVersionAtExit(library_.BibleModules(), search_->ChosenBible, Settings().LastSearchedVersion);
}

void TMain::SearchBibleWithDialog() {
    if (library_.BibleModules().empty()) return;
    if (!search_->Dialog) {
        search_->Dialog = new TFormSearchBible2Dlg(this);
        search_->Dialog->SetLibrary(&library_);
        search_->Dialog->SetMessages(&Messages());
        if (context_.Help) search_->Dialog->SetHelp([this](int topic) { context_.Help->ShowTopic(topic); });
        SetHistory(*search_->Dialog->TextBox(), search_->SearchBibleHistory);
    }
    TFormSearchBible2Dlg& dialog = *search_->Dialog;
    for (;;) {
        TSearchBiblePreselect preselect;
        preselect.FollowBibleView = Settings().SearchBibleDefault == 1;
        preselect.ActiveBible = CurrentBible();
        preselect.DefaultAbbreviation = Settings().LastSearchedVersion;
        dialog.Prepare(preselect);
        int book = 0, chapter = 0, number = 0;
        if (CurrentBible() && bibleView_->CurrentVerse() > 0)
            CurrentBible()->DecodeVerse(bibleView_->CurrentVerse(), book, chapter, number);
        dialog.SetCurrentBook(book);
        if (Messages().Exec(dialog) != QDialog::Accepted) return;
        RememberHistoryText(*dialog.TextBox());
        search_->ChosenBible = dialog.BibleIndex();
        TZBBibleModule* bible = SearchedBible(library_.BibleModules(), library_.KJVBible(), search_->ChosenBible,
                                              Settings().LastSearchedVersion);
        if (!bible) return;
        TSearchBibleRequest request;
        request.Text = dialog.SearchText();
        request.Method = dialog.Method();
        request.Flags = SearchBibleFlags(dialog.Options());
        request.First = dialog.RangeFirst();
        request.Last = dialog.RangeLast();
        TSearchBibleOutcome outcome;
        ShowStatus("Searching...");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            outcome = SearchBibleCommand(*bible, request);
        } catch (const std::exception& e) {
            // A query the engine refuses: its message, then the dialog with the text kept.
            QApplication::restoreOverrideCursor();
            ShowStatus("");
            Messages().Show(TMessageKind::Error, "", AnsiToUtf8(e.what()));
            continue;
        }
        QApplication::restoreOverrideCursor();
        ShowStatus("");
        if (!outcome.Found) {
            Messages().Show(TMessageKind::Information, "", outcome.Message);
            continue;
        }
        if (outcome.ShowFootnotes) Settings().VerseListText.ShowFootnotes = true;
        ShowVerseList(outcome.Results.Caption, bible, outcome.Results.Verses, outcome.Results.Keys);
        return;
    }
}

void TMain::QuickSearchResource(TZBDictionaryModule* resource, const std::string& word) {
    if (!resource) return;
    if (!search_->ResourceDialog) {
        search_->ResourceDialog = new TDlgSearchResource(this);
        search_->ResourceDialog->SetMessages(&Messages());
        SetHistory(*search_->ResourceDialog->TextBox(), search_->SearchResourceHistory);
    }
    TDlgSearchResource& dialog = *search_->ResourceDialog;
    dialog.Prepare(resource->Abbreviation(), word);
    if (Messages().Exec(dialog) != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TResourceQuickSearch outcome;
    try {
        outcome = kvx::QuickSearchResource(*resource, dialog.SearchText());
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        Messages().Show(TMessageKind::Error, "", AnsiToUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    if (!outcome.Store) {
        Messages().Show(TMessageKind::Information, "", AnsiToUtf8(outcome.Message));
        return;
    }
    OpenResultsPanel(outcome.Caption, std::move(outcome.Store));
}

void TMain::EditReferenceSets() {
    if (!search_->UserSets) {
        search_->UserSets = new TFormUserSets(library_, Settings().ReferenceSets, Messages(), this);
        if (context_.Help) search_->UserSets->SetHelp([this](int topic) { context_.Help->ShowTopic(topic); });
    }
    search_->UserSets->EditReferenceSets();
}

TFrameSearchResultsTree* TMain::OpenResultsPanel(const std::string& caption,
                                                 std::unique_ptr<TSearchResultStore> store) {
    auto newTree = [this] {
        auto* tree = new TFrameSearchResultsTree;
        tree->SetReferenceBible(library_.KJVBible());
        TResultsOpeners openers;
        openers.Bible = [this](TZBBibleModule& bible, int verse, const TZBSearchKeysData& keys) {
            const int index = library_.IndexOfBible(&bible);
            if (index >= 0 && bibleView_->CurrentBible() != &bible) ShowBible(index);
            bibleView_->SetHighlightQuery(keys);
            ShowBibleVerse(verse, false);
            bibleView_->ClearHighlightQuery();
        };
        openers.Commentary = [this](TZBDictionaryModule& commentary, int entry, const TZBSearchKeysData& keys,
                                    int first, int last) {
            const int index = library_.IndexOfCommentary(&commentary);
            if (index < 0) return;
            commentaryView_->ResourceView()->SetSearchKeys(keys);
            commentaryView_->ShowComment(index, entry, last, first);
            commentaryView_->ResourceView()->SetSearchKeys({});
            BringForward(commentaryPanel_);
        };
        openers.Book = [this](TZBDictionaryModule& book, int entry, const TZBSearchKeysData& keys, int first,
                              int last) {
            if (library_.IndexOfBook(&book) < 0) return;
            bookView_->ResourceView()->SetSearchKeys(keys);
            bookView_->ShowBookEntry(book, entry, last, first);
            bookView_->ResourceView()->SetSearchKeys({});
            BringForward(bookPanel_);
        };
        tree->SetOpeners(std::move(openers));
        return tree;
    };
    // The fixed "Search Results" panel holds the verse list; result trees get panels
    // of their own, tabbed with it.
    QDockWidget* panel = nullptr;
    TFrameSearchResultsTree* tree = nullptr;
    if (Settings().ReuseResultTrees && search_->LastResults) {
        panel = search_->LastResults;
        tree = qobject_cast<TFrameSearchResultsTree*>(panel->widget());
    }
    if (!tree) {
        tree = newTree();
        panel = new QDockWidget(AnsiText(caption), this);
        panel->setObjectName(QStringLiteral("ResultsPanel%1").arg(++search_->GeneratedCount));
        panel->setAttribute(Qt::WA_DeleteOnClose);  // closing it frees its tree and store
        panel->setWidget(tree);
        tabifyDockWidget(resultsPanel_, panel);
    }
    panel->setWindowTitle(AnsiText(caption));
    search_->LastResults = panel;
    tree->ShowStore(std::move(store));
    BringForward(panel);
    return tree;
}

bool TMain::VerseGuideAvailable() {
    return !library_.BookModules().empty() || !library_.CommentaryModules().empty();
}

void TMain::ShowVerseGuide(int first, int last) {
    if (!VerseGuideAvailable() || !library_.KJVBible()) return;
    if (!search_->VerseGuidePanel) {
        // One panel, reused by every later Verse Guide.
        auto* tree = new TFrameSearchResultsTree;
        TResultsOpeners openers;
        openers.Commentary = [this](TZBDictionaryModule& commentary, int entry, const TZBSearchKeysData&, int f,
                                    int l) {
            const int index = library_.IndexOfCommentary(&commentary);
            if (index < 0) return;
            commentaryView_->ShowComment(index, entry, l, f);
            BringForward(commentaryPanel_);
        };
        openers.Book = [this](TZBDictionaryModule& book, int entry, const TZBSearchKeysData&, int f, int l) {
            bookView_->ShowBookEntry(book, entry, l, f);
            BringForward(bookPanel_);
        };
        tree->SetOpeners(std::move(openers));
        auto* panel = new QDockWidget(QString::fromLatin1(kVerseGuidePanelName), this);
        panel->setObjectName(QString::fromLatin1(kVerseGuidePanelName));
        panel->setWidget(tree);
        tabifyDockWidget(resultsPanel_, panel);
        search_->VerseGuidePanel = panel;
        search_->VerseGuideTree = tree;
    }
    search_->VerseGuideTree->ShowReferences(library_, first, last);
    search_->VerseGuidePanel->setWindowTitle(QString::fromStdString(search_->VerseGuideTree->Caption()));
    BringForward(search_->VerseGuidePanel);
}

void TMain::SearchEveryModule(const std::string& query) {
    auto store = std::make_unique<TSearchResultStore>(TrimSearchText(Utf8ToAnsi(query)));
    ConfigureStoreSearch(*store, {});
    for (const auto& bible : library_.BibleModules()) store->Add(*bible);
    for (const auto& book : library_.BookModules()) store->Add(*book);
    for (const auto& commentary : library_.CommentaryModules()) store->Add(*commentary);
    try {
        for (int i = 0; i < store->ModuleCount(); ++i) SearchStoreEntry(*store, i);
    } catch (const std::exception& e) {
        Messages().Show(TMessageKind::Error, "", AnsiToUtf8(e.what()));
        return;
    }
    if (store->TotalHits == 0) {
        Messages().Show(TMessageKind::Information, "", "No entries were found matching your search criteria.");
        return;
    }
    const std::string caption = "Library Search: " + store->SearchText();
    OpenResultsPanel(caption, std::move(store));
}

void TMain::ShowVerseGuide(const std::string& reference) {
    TZBBibleModule* kjv = library_.KJVBible();
    if (!kjv) return;
    int32_t stop = 0;
    TVerseRangeList ranges;
    ParseRefs(Utf8ToAnsi(reference), *kjv, stop, ranges);
    if (ranges.empty()) {
        Messages().Show(TMessageKind::Error, "", "Unrecognized reference.");
        return;
    }
    ShowVerseGuide(ranges.front().First, ranges.front().Last);
}

}  // namespace kvx
