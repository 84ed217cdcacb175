// TFrameBibleView: the Bibles panel's pane, where the Bible is read a chapter at a
// time. One tab per Bible picks the translation; a toolbar offers back and forward,
// the book and chapter drop-downs, previous and next chapter and the display
// switches; the chapter itself is a TFrameTextView. Everything in the program that
// moves the Bible to a verse ends in GoToVerse.
#pragma once

#include <QWidget>
#include <functional>
#include <array>
#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "engine/search_keys.h"
#include "library/settings.h"
#include "views/text_view.h"
#include "library/verse_history.h"

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;

namespace kvx {

class TModuleLibrary;
class TModuleTabBar;
class TViewHost;

// The pane's commands: on its toolbar, in its menus and on its keys.
struct TBibleViewActions {
    QAction* Back = nullptr;
    QAction* Forward = nullptr;
    // The display switches.
    QAction* ToggleFootnotes = nullptr;
    QAction* ToggleCommentaryLinks = nullptr;
    QAction* ToggleDictionaryLinks = nullptr;
    QAction* ToggleEditLinks = nullptr;
    QAction* ToggleParaMode = nullptr;
    QAction* ToggleColumnMode = nullptr;
    QAction* CopySelection = nullptr;
    QAction* AppendSelection = nullptr;
    QAction* CopyAllVerses = nullptr;
    QAction* SearchSelected = nullptr;
    QAction* NextChapter = nullptr;
    QAction* PrevChapter = nullptr;
    QAction* NextBook = nullptr;
    QAction* PrevBook = nullptr;
    QAction* NextVerse = nullptr;
    QAction* PrevVerse = nullptr;
    QAction* Proverb = nullptr;
    QAction* ShowAuthorDetail = nullptr;
    QAction* FindInText = nullptr;
    QAction* Print = nullptr;
    QAction* CopyHTMLSource = nullptr;
    // By bookmark slot; their captions follow the bookmarks.
    std::array<QAction*, kBookmarkCount> SetBookmark{};
};

// The items of the verse menu written for the verse, link and word it was opened on.
struct TBibleContextMenuItems {
    QAction* CopyVerse = nullptr;
    QMenu* CopyFrom = nullptr;
    QAction* SendLinkToEditor = nullptr;
    QAction* TopicText = nullptr;
    QAction* SearchStrongsH = nullptr;
    QAction* SearchStrongsG = nullptr;
    QAction* EngStrIndexer = nullptr;
    QAction* WebstersLookup = nullptr;
    QMenu* CompareVersion = nullptr;
    QMenu* SetBookmark = nullptr;
    QAction* TopicVerse = nullptr;
    QAction* GoComment = nullptr;
    QMenu* Commentaries = nullptr;
    QMenu* BookReferences = nullptr;
};

// The items of a tab's menu, written for that tab's Bible.
struct TBibleTabMenuItems {
    QAction* CompareVersion = nullptr;
    QAction* ModuleInformation = nullptr;
    QMenu* AllTabs = nullptr;
    QAction* TabsConfigure = nullptr;
};

class TFrameBibleView : public QWidget {
    Q_OBJECT
public:
    explicit TFrameBibleView(TViewHost* host, QWidget* parent = nullptr);
    // What the word menu's English-Strong's indexer item opens (Windows-1252 word);
    // the item is disabled while none is set.
    void SetEnglishStrongsCommand(std::function<void(const std::string&)> open) { openIndexer_ = std::move(open); }

    // Everything the pane takes from the library: the Bibles, the lexicons, the
    // dictionary volumes, the Strong's data, the margin-link modules, the paragraph
    // map and the KJV (its book names, its word list). The library must outlive the use.
    void SetLibrary(const TModuleLibrary& library);
    void SetBibles(const TZBBibleModuleArray& bibles);
    void SetLexicons(TZBDictionaryModule* hebrew, TZBDictionaryModule* greek);
    void SetDictionaryVolumes(TZBDictionaryModule* aToJ, TZBDictionaryModule* kToZ);
    void SetStrongsData(const TZBStrongsDataModule* data);

    int BibleCount() const { return static_cast<int>(bibles_.size()); }
    // The Bible of the selected tab; nullptr when there is none.
    TZBBibleModule* CurrentBible() const;
    int CurrentIndex() const;
    // Makes the Bible's tab visible and selected, as if the user had picked it.
    void SelectBibleTab(int index);
    void SelectBibleTab(const TZBBibleModule* bible);
    int TabCount() const;
    bool TabVisible(int index) const;
    // Every tab visible (with two or more).
    void RevealAllTabs();
    // Tabs follow the Bibles' tab-shown flags; when none would show, the first does.
    void ApplyTabVisibility();
    // The next visible tab after the selected one, round to the first.
    void NextTab();

    // Shows the chapter of the verse and puts the verse at the top (a chapter's first
    // verse leaves the chapter at its top). A verse outside the Bible goes to its
    // nearest end.
    void GoToVerse(int verse);
    // Words to mark in the chapter the next GoToVerse shows (a search result's keys);
    // the caller sets them, goes to the verse and clears them again.
    void SetHighlightQuery(const TZBSearchKeysData& keys) { highlightQuery_ = keys; }
    void ClearHighlightQuery() { highlightQuery_ = {}; }
    int CurrentVerse() const { return currentVerse_; }
    const TVerseList& ChapterVerses() const { return chapterVerses_; }
    // The display switches or chapter links changed: the chapter is built again at
    // the same place.
    void Refresh();
    void SelectVerseLabel(int verse) { textView_->SelectVerseLabel(verse); }
    // Words to highlight in the chapter; normally none.

    // History, most recent first.
    const std::vector<int>& BackList() const { return history_.Back(); }
    const std::vector<int>& ForwardList() const { return history_.Forward(); }
    // Back (or forward) to entry k of the list.
    void GoBack(size_t k = 0);
    void GoForward(size_t k = 0);

    // Commands.
    void NextChapter();
    void PreviousChapter();
    void NextBook();
    void PreviousBook();
    void ScrollDownOneVerse();
    void ScrollUpOneVerse();
    // The chapter of Proverbs numbered like the day of the month.
    void ShowTodaysProverb(int dayOfMonth);
    void CopyAllVerses();
    // The comparison Bible; choosing the current one again, or none, clears it.
    void ChooseCompareBible(const TZBBibleModule* bible);
    // The comparison Bible, or none.
    void SetCompareBible(const TZBBibleModule* bible);
    const TZBBibleModule* CompareBible() const { return textView_->CompareBible(); }
    // Writes a "Compare Version" menu: "None" and one checkable item per Bible, the
    // whole menu disabled with fewer than two Bibles or in paragraph reading. With
    // againClears, choosing the current comparison Bible clears it (the verse and tab
    // menus); otherwise a choice always sets it (the main window's Bible menu).
    void FillCompareMenu(QMenu* menu, bool againClears);

    // The context menu for a verse, as the right click opens it (captions, states and
    // items rewritten for that verse, link and word).
    QMenu* PrepareContextMenu(const std::string& link, int verse, const std::string& selectedText,
                              const std::string& word);
    QMenu* ContextMenu() const { return popupRightClick_; }
    // What the last PrepareContextMenu wrote.
    const TBibleContextMenuItems& ContextMenuItems() const { return contextItems_; }
    // The menu of a tab.
    QMenu* PrepareTabMenu(int tab);
    const TBibleTabMenuItems& TabMenuItems() const { return tabItems_; }
    QMenu* BackMenu() const { return popupBackList_; }
    QMenu* ForwardMenu() const { return popupForwardList_; }
    // Enables, checks and names the actions as the state asks.
    void UpdateActions();
    const TBibleViewActions& Actions() const { return actions_; }

    QComboBox* BookBox() const { return comboBoxBook_; }
    QComboBox* ChapterBox() const { return comboBoxChapter_; }
    TFrameTextView* TextView() const { return textView_; }
    QTextBrowser* Text() const { return textView_->Viewer(); }
    int ScrollPosition() const { return textView_->ScrollPosition(); }
    void SetScrollPosition(int position) { textView_->SetScrollPosition(position); }

signals:
    // The Bible moved to a verse (the commentary and book panels may follow).
    void VerseShown(int verse);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TZBSearchKeysData highlightQuery_;
    // A verse number no chapter reaches: a Bible answers it with the chapter's last verse.
    static constexpr int kLastVerseOfAnyChapter = 255;

    QAction* AddAction(const char* name, const char* caption, const char* hint = nullptr, const char* keys = nullptr);
    void CreateActions();
    void CreateToolBar();
    void CreateMenus();
    void OnTabSelected();
    void OnBookChosen(int index);
    void OnChapterChosen(int index);
    void FillBooks(const TZBBibleModule& bible);
    void FillChapters(const TZBBibleModule& bible, int book);
    void ToggleSwitch(bool TPropertiesBibleView::*field);
    void ToggleParaMode();
    void ToggleColumnMode();
    // The verse at the top of the text, or the current verse when none is visible.
    int TopOfText() const;
    // Scroll Down and Up One Verse: GoToVerse without a step of the history.
    void ScrollTo(int verse);
    void OnVerseRightClick(const std::string& link, int verse, const std::string& selectedText, const std::string& word);
    void FillHistoryMenu(QMenu* menu, bool back);
    void CopyVerses(int first, int last);
    void FillBookmarkMenu(QMenu* menu, int verse);
    void FillBookReferenceMenu(QMenu* bookMenu, int verse);
    std::string Reference(int verse) const;
    bool IsDictionaryWord(const std::string& word, TZBDictionaryModule*& volume, int& entry) const;
    bool IsKJVWord(const std::string& word) const;

    TViewHost* host_;
    std::function<void(const std::string&)> openIndexer_;
    const TModuleLibrary* library_ = nullptr;
    std::vector<TZBBibleModule*> bibles_;
    TZBBibleModule* referenceBible_ = nullptr;
    TZBDictionaryModule* dictionaryAJ_ = nullptr;
    TZBDictionaryModule* dictionaryKZ_ = nullptr;
    std::vector<const TZBCommentaryModule*> commentaries_;
    std::vector<TZBDictionaryModule*> books_;

    TModuleTabBar* tabs_;
    QToolBar* toolBar_;
    QComboBox* comboBoxBook_;
    QComboBox* comboBoxChapter_;
    TFrameTextView* textView_;
    QMenu* popupRightClick_;
    QMenu* popupMenuTab_;
    QMenu* popupBackList_;
    QMenu* popupForwardList_;
    TBibleViewActions actions_;
    TBibleContextMenuItems contextItems_;
    TBibleTabMenuItems tabItems_;

    int currentVerse_ = 0;
    TVerseList chapterVerses_;
    TVerseHistory history_;
    struct TSavedSwitches {
        bool CommentaryLinks = true, BookLinks = true, Footnotes = false, EditLinks = false;
    } saved_;
};

}  // namespace kvx
