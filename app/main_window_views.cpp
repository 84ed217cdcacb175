// The main window's side of the panes: moving the panels to the verse or entry a
// link or command names, the double-click actions, module information, messages and
// the status bar.
#include <QCursor>
#include <QDockWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTextBrowser>

#include "app/main_window.h"
#include "library/main_commands.h"
#include "app/main_window_user_modules.h"
#include "library/resource_links.h"
#include "library/settings.h"
#include "library/startup_state.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "engine/search_commands.h"
#include "platform/qt/message_service.h"
#include "render/export_procs.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/image_view.h"
#include "library/image_folder.h"
#include "views/verse_list_view.h"
#include "views/view_display.h"

namespace kvx {

namespace {



}  // namespace

// Showing a panel is not enough when it shares a tab strip with another: it stays
// behind the other tab until it is raised, which also chooses its tab.
void TMain::BringForward(QDockWidget* panel) {
    panel->show();
    panel->raise();
}

TMessageService& TMain::Messages() { return *context_.Messages; }

void TMain::ShowStatus(const std::string& text) {
    if (text.empty()) statusBar()->clearMessage();
    else statusBar()->showMessage(QString::fromStdString(text));
}

void TMain::ShowBiblePanel() {
    // While the window is being built the saved layout decides what shows.
    if (!StartupState().StartingUp) BringForward(biblePanel_);
}

void TMain::ShowBibleVerse(int verse, bool selectLabel) {
    bibleView_->GoToVerse(verse);
    if (selectLabel) bibleView_->SelectVerseLabel(verse);
    BringForward(biblePanel_);
    bibleView_->Text()->setFocus();
}

void TMain::ShowModuleInformation(const TZBBibleModule& bible) {
    const TModuleInformation info = BibleInformation(bible);
    ShowInformationWindow(info.Html, info.Caption);
}

void TMain::ShowCommentaryEntry(int index, int entry) {
    const auto& commentaries = library_.CommentaryModules();
    if (commentaries.empty()) return;
    if (index < 0) index = std::max(commentaryView_->CurrentIndex(), 0);
    if (static_cast<size_t>(index) >= commentaries.size()) return;
    commentaryView_->ShowComment(index, entry);
    BringForward(commentaryPanel_);
    commentaryView_->Text()->setFocus();
}

void TMain::ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightVerse) {
    const int index = library_.IndexOfBook(&book);
    if (index < 0) return;
    bookView_->ShowBookEntry(book, entry, highlightVerse, highlightVerse);
    BringForward(bookPanel_);
    bookView_->Text()->setFocus();
}

void TMain::ShowBookReferences(const TBookReferences& references) {
    if (!references.Book) return;
    // One list at a time, beside the pointer, gone once an entry is chosen.
    delete bookReferenceMenu_.data();
    auto* menu = new QMenu(this);
    bookReferenceMenu_ = menu;
    menu->setObjectName(QStringLiteral("BookReferenceLinks"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(AnsiText(references.Caption));
    QAction* heading = menu->addAction(AnsiText(references.Title + " - " + references.Reference));
    heading->setEnabled(false);
    menu->addSeparator();
    TZBDictionaryModule* book = references.Book;
    const auto& titles = book->EntryTitles();
    for (uint16_t entry : references.Entries) {
        const QString title = entry < titles.size() ? AnsiText(titles[entry]) : QString::number(entry);
        connect(menu->addAction(title), &QAction::triggered, this,
                [this, book, entry, verse = references.Verse] { ShowBookEntry(*book, entry, verse); });
    }
    menu->popup(QCursor::pos());
}

void TMain::EditUserCommentary(int index, int entry) {
    if (auto* userModules = findChild<TUserModuleCommands*>()) userModules->OpenCommentaryEditor(index, entry);
}

void TMain::VerseTagDoubleClicked(int verse) {
    const TSettings& s = Settings();
    if (!s.DblClickBibleTagGTV || !s.SyncGTVCommentary) return;
    const auto& commentaries = library_.CommentaryModules();
    if (commentaries.empty()) return;
    int index = commentaryView_->CurrentIndex();
    if (s.GTVCmtyAction == 1) {
        index = static_cast<int>(commentaries.size()) - 1;
        for (size_t i = 0; i < commentaries.size(); ++i)
            if (commentaries[i]->Abbreviation() == s.GTVCmtyFavoriteModule) index = static_cast<int>(i);
    }
    commentaryView_->ShowComment(std::max(index, 0), verse - 1);
}

void TMain::BibleWordDoubleClicked(const std::string& text) {
    const std::string word(TrimBlanks(text));
    if (word.empty() || library_.BookModules().empty()) return;
    auto isDictionary = [](const TZBDictionaryModule& book) {
        return book.ModuleCode() == kDictionaryAJCode || book.ModuleCode() == kDictionaryKZCode;
    };
    auto closestEntry = [this](TZBDictionaryModule& book, const std::string& w) {
        const int entry = book.FindEntry(w);
        if (entry >= 0) ShowBookEntry(book, entry, 0);
    };
    auto dictionaryLookUp = [&] {
        const std::string lower = AnsiLowerCase(word);
        TZBDictionaryModule* volume = DictionaryVolumeFor(lower, library_.WAJModule(), library_.WKZModule());
        if (volume) closestEntry(*volume, lower);
    };
    switch (Settings().DblClickBibleWordAction) {
        case 0:
            if (TZBDictionaryModule* shown = bookView_->CurrentBook()) {
                if (isDictionary(*shown)) dictionaryLookUp();
                else closestEntry(*shown, word);
            }
            break;
        case 1: dictionaryLookUp(); break;
        case 2:
            for (const auto& book : library_.BookModules())
                if (book->Abbreviation() == Settings().DblClickBibleWordSelectedBook) {
                    if (isDictionary(*book)) dictionaryLookUp();
                    else closestEntry(*book, word);
                    break;
                }
            break;
        default:
            // 3 does nothing; 4 is the Topic Guide, which this program does not have yet.
            break;
    }
}

void TMain::ResourceWordDoubleClicked(const std::string& text) {
    const std::string word(TrimBlanks(text));
    if (word.empty() || !Settings().DblClickResourceTopicGuide) return;
    // The word goes to the Topic Guide, which this program does not have yet.
}

TZBBibleModule* TMain::CurrentBible() { return bibleView_ ? bibleView_->CurrentBible() : nullptr; }

void TMain::ShowVerseList(const std::string& title, TZBBibleModule* bible, const TVerseList& verses,
                          const TZBSearchKeysData& query) {
    if (!bible) bible = CurrentBible();
    if (!bible) return;
    verseList_->SetListVerses(*bible, verses, title, query);
    resultsPanel_->setWindowTitle(AnsiText(title));
    BringForward(resultsPanel_);
    ShowStatus(AnsiToUtf8(title) + ": " + VerseCountText(verses));
}

void TMain::SearchBible(const std::string& text, const TZBBibleModule* bible) {
    if (!bible) bible = CurrentBible();
    // Searching moves the module's index cursor: take the library's own copy of it.
    TZBBibleModule* found = nullptr;
    for (const auto& module : library_.BibleModules())
        if (module.get() == bible) found = module.get();
    if (!found) return;
    TZBBibleModule& searched = *found;
    TSearchBibleRequest request;
    request.Text = text;
    TSearchBibleOutcome outcome;
    try {
        outcome = SearchBibleCommand(searched, request);
    } catch (const std::exception& e) {
        Messages().Show(TMessageKind::Error, "", AnsiToUtf8(e.what()));
        return;
    }
    if (!outcome.Found) {
        Messages().Show(TMessageKind::Information, "", AnsiToUtf8(outcome.Message));
        return;
    }
    verseList_->SetListVerses(searched, outcome.Results.Verses, outcome.Results.Caption, outcome.Results.Keys,
                              outcome.ShowFootnotes);
    resultsPanel_->setWindowTitle(AnsiText(outcome.Results.Caption));
    BringForward(resultsPanel_);
    ShowStatus(AnsiToUtf8(outcome.Results.Caption) + ": " + VerseCountText(outcome.Results.Verses));
}

void TMain::FollowResourceLink(const std::string& link) {
    const TResourceLinkTarget target =
        ResolveResourceLink(link, library_, bookView_->CurrentBook(), commentaryView_->CurrentCommentary());
    QTextBrowser* text = nullptr;
    switch (target.Kind) {
        case TResourceLinkTargetKind::None: return;
        case TResourceLinkTargetKind::Message:
            Messages().Show(TMessageKind::Error, "", AnsiToUtf8(target.Message));
            return;
        case TResourceLinkTargetKind::Image:
            if (!imageViewer_ || !imageViewer_->ShowImage(ImageLinkFromPage(target.Image)))
                Messages().Show(TMessageKind::Error, "", kImageNotFoundMessage);
            return;
        case TResourceLinkTargetKind::BookEntry:
            ShowBookEntry(*library_.BookModules()[static_cast<size_t>(target.Module)], target.Entry, 0);
            text = bookView_->Text();
            break;
        case TResourceLinkTargetKind::CommentaryEntry:
            ShowCommentaryEntry(target.Module, target.Entry);
            text = commentaryView_->Text();
            break;
    }
    if (text && !target.Anchor.empty()) text->scrollToAnchor(AnsiText(target.Anchor));
}

}  // namespace kvx
