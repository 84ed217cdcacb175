// TFrameDictView: the "Books and Dictionaries" panel's pane. One tab per book; the
// selected book's entry chosen by title, opened for the rest of the program (lexicon
// articles, book references, look-ups, links between resources); switching books
// keeps a title both have, and the tabs of the books that have it are coloured.
#pragma once

#include <functional>
#include <string>

#include "views/entry_pane.h"

namespace kvx {

class TFrameDictView : public TFrameEntryPane {
    Q_OBJECT
public:
    explicit TFrameDictView(QWidget* parent = nullptr);

    // The books behind the tabs (the library's, which must outlive the pane).
    void SetBooks(const TZBDictionaryModuleArray& books);
    void ReloadBooks(const TZBDictionaryModuleArray& books);
    TZBDictionaryModule* CurrentBook() const;
    int CurrentIndex() const { return CurrentBook() ? Tabs()->currentIndex() : -1; }
    int CurrentEntry() const { return currentEntry_; }
    int LastHighlightVerse() const { return lastHighlightVerse_; }

    // What every other part of the program calls: the book's entry, with the verse it
    // was looked up for highlighted (0: none; kNoHighlightVerse: rebuilt, no highlight).
    void ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightEnd = 0, int highlightVerse = 0);
    void SelectBook(TZBDictionaryModule& book);
    // By abbreviation or title, case aside (bookmarks); false when no book has it.
    bool SelectBookByName(const std::string& name);
    void OpenEntry(int entry, int highlightVerse = 0, int highlightEnd = 0);
    void ApplyDisplaySettings();
    void NextHighlightedTab();
    void ApplyTabVisibility();
    void ColourTabs();
    void UpdateEditCommands() override;
    // The user-book commands, each doing nothing unless enabled.
    void EditEntry();
    void AddNewEntry();
    void RenameCurrentEntry();
    void DeleteCurrentEntry();
    void SendLinkToEditor();
    bool CanChangeBook() const;
    bool CanChangeEntry() const;

protected:
    void TabChanged(int index) override;
    void EntryChosen(int index) override;
    void TextTyped(const QString& text) override;
    void Spin(bool next) override;
    TPaneHistoryRecord Here() const override;
    bool HereWorthKeeping() const override;
    void ShowRecord(const TPaneHistoryRecord& record) override;
    std::string RecordCaption(const TPaneHistoryRecord& record) const override;
    void RevealPanel() override;
    std::vector<const TZBDictionaryModule*> TabModules() const override;
    void AddGuideItem(QMenu* menu) override;
    bool CanBookmark() const override;
    void SetBookmark(int slot) override;
    void AddEditItems(QMenu* menu) override;
    QString InformationCaption() const override;
    QString AllTabsCaption() const override { return QStringLiteral("All Books and Dictionaries"); }
    void ChooseTab(int index) override;
    void ShowInformation() override;

private:
    int IndexOf(const TZBDictionaryModule* book) const;
    bool CurrentEntryValid() const;
    void AfterChange(TZBDictionaryModule& book, bool ok, const std::string& error, int show);
    // Asks for a title (trimmed) until the book has no other entry of that title;
    // false on Cancel or, when renaming entry, an unchanged title.
    bool AskEntryTitle(const std::string& caption, const std::string& prompt, const std::string& start, int entry,
                       std::string& title);
    // Runs a change of the book with "Please wait..." in the status bar; its error,
    // if it raised, in error.
    bool RunChange(const std::function<bool()>& change, std::string& error);
    std::vector<bool> Corresponding() const;

    QToolButton* editButton_;
    QToolButton* newButton_;
    QToolButton* deleteButton_;
    const TZBDictionaryModuleArray* array_ = nullptr;
    std::vector<TZBDictionaryModule*> books_;
    int currentEntry_ = -1;
    int lastHighlightVerse_ = 0;
};

}  // namespace kvx
