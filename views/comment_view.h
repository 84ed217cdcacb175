// TFrameCommentView: the "Commentaries" panel's pane. One tab per commentary; the
// selected commentary's comment on one verse, the verse kept when the tab changes,
// the tabs of the commentaries that comment it coloured, and for a verse without
// comment links to the nearest comments and to the comments that cite it.
#pragma once

#include "views/entry_pane.h"

namespace kvx {

class TFrameCommentView : public TFrameEntryPane {
    Q_OBJECT
public:
    explicit TFrameCommentView(QWidget* parent = nullptr);

    // The commentaries behind the tabs (the library's, which must outlive the pane);
    // history and the verse are forgotten.
    void SetCommentaries(const TZBCommentaryModuleArray& commentaries);
    // After the library's commentaries changed: the same commentary selected again.
    void ReloadCommentaries(const TZBCommentaryModuleArray& commentaries);
    TZBCommentaryModule* CurrentCommentary() const;
    int CurrentIndex() const { return CurrentCommentary() ? Tabs()->currentIndex() : -1; }
    int CurrentVerseIndex() const { return currentVerseIndex_; }

    // Commentary i at verse index v (verse number minus 1); the highlight as the
    // resource view takes it. An index outside the commentaries does nothing.
    void ShowComment(int index, int verseIndex, int highlightEnd = 0, int highlightVerse = 0, bool forceTab = false);
    // The verse in the current commentary.
    void ShowVerseIndex(int verseIndex);
    // The verse of title k of the drop-down.
    void ShowEntryIndex(int titleIndex);
    // "Cmt Text" applied again and the verse shown anew.
    void ApplyDisplaySettings();
    void NextHighlightedTab();
    void ApplyTabVisibility();
    void ColourTabs();
    void UpdateEditCommands() override;
    // The user-commentary commands, each doing nothing unless enabled.
    void EditComment();
    void ClearComment();
    void SendLinkToEditor();
    bool CanEditComment() const;
    bool CanClearComment() const;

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
    QString AllTabsCaption() const override { return QStringLiteral("All Commentaries"); }
    void ChooseTab(int index) override { ShowComment(index, currentVerseIndex_); }
    void ShowInformation() override;

private:
    // Steps 4 to 8 of a display: the verse, its title box and its text.
    void Display(int verseIndex, int highlightEnd, int highlightVerse);
    const TZBBibleModule* KJV() const;

    QToolButton* editButton_;
    QToolButton* clearButton_;
    std::vector<TZBCommentaryModule*> commentaries_;
    int currentVerseIndex_ = -1;
};

}  // namespace kvx
