// The commentary pane (see comment_view.h).
#include "views/comment_view.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "library/bookmarks.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

TFrameCommentView::TFrameCommentView(QWidget* parent) : TFrameEntryPane(parent) {
    PreviousButton()->setToolTip(QStringLiteral("Go to the previous or next available entry in this commentary."));
    NextButton()->setToolTip(PreviousButton()->toolTip());
    // Commands whose windows come later: shown, not yet usable.
    AddToolButton("ActionTopicGuideCmt", QStringLiteral("Guide"), QStringLiteral("Open Verse Guide for verse"))
        ->setEnabled(false);
    AddToolButton("ActionQuickSearch", QStringLiteral("Search"), QStringLiteral("Quick search this commentary (F4)"))
        ->setEnabled(false);
    AddToolButton("ActionEditComment", QStringLiteral("Edit"),
                  QStringLiteral("Edit this commentary on this verse (user modules only)"))
        ->setEnabled(false);
    AddToolButton("ActionClearComment", QStringLiteral("Clear"), QStringLiteral("Clear this user commentary entry"))
        ->setEnabled(false);
    ResourceView()->SetEntryLinkCallback([this](int entry) { ShowEntryIndex(entry); });
    ResourceView()->SetFindCaption(QStringLiteral("Find in Commentary"), [this] { RevealPanel(); });
}

const TZBBibleModule* TFrameCommentView::KJV() const { return library_ ? library_->KJVBible() : nullptr; }

void TFrameCommentView::SetCommentaries(const TZBCommentaryModuleArray& commentaries) {
    SetTitleList(nullptr);
    ResourceView()->ApplyDisplay(Settings().CmtText);
    history_.Clear();
    ResourceView()->SetSubtitle({});
    ResourceView()->SetPreviewWithKJV(false);
    commentaries_.clear();
    for (const auto& c : commentaries) commentaries_.push_back(c.get());
    SetTabsFrom(TabModules());
    currentVerseIndex_ = -1;
    if (TZBCommentaryModule* current = CurrentCommentary()) SetTitleList(&current->EntryTitles());
    ColourTabs();
}

void TFrameCommentView::ReloadCommentaries(const TZBCommentaryModuleArray& commentaries) {
    const TZBCommentaryModule* was = CurrentCommentary();
    const int verse = currentVerseIndex_;
    SetCommentaries(commentaries);
    for (size_t i = 0; i < commentaries_.size(); ++i)
        if (commentaries_[i] == was) Tabs()->SelectQuietly(static_cast<int>(i));
    if (TZBCommentaryModule* current = CurrentCommentary()) SetTitleList(&current->EntryTitles());
    if (verse >= 0) history_.Unrecorded([&] { ShowVerseIndex(verse); });
}

TZBCommentaryModule* TFrameCommentView::CurrentCommentary() const {
    const int tab = Tabs()->currentIndex();
    return tab >= 0 && static_cast<size_t>(tab) < commentaries_.size() ? commentaries_[static_cast<size_t>(tab)]
                                                                        : nullptr;
}

std::vector<const TZBDictionaryModule*> TFrameCommentView::TabModules() const {
    return {commentaries_.begin(), commentaries_.end()};
}

void TFrameCommentView::RevealPanel() { emit PanelWanted(); }

void TFrameCommentView::ShowComment(int index, int verseIndex, int highlightEnd, int highlightVerse, bool forceTab) {
    if (index < 0 || static_cast<size_t>(index) >= commentaries_.size() || !KJV()) return;
    if (verseIndex < -1 || verseIndex >= KJV()->VerseCount()) return;
    RevealPanel();
    PushHistory();
    if (forceTab || Tabs()->currentIndex() != index) {
        ResourceView()->Clear();
        Tabs()->SelectQuietly(index);
        SetTitleList(&commentaries_[static_cast<size_t>(index)]->EntryTitles());
    }
    const TZBCommentaryModule& commentary = *commentaries_[static_cast<size_t>(index)];
    // A verse without its own comment leaves nothing selected, so that the spin
    // buttons step from the verse rather than from an old selection.
    SelectEntryQuietly(CommentTitleIndex(commentary, verseIndex));
    if (verseIndex >= 0) SetEntryText(KJV()->VerseReference(verseIndex + 1));
    Display(verseIndex, highlightEnd, highlightVerse);
}

void TFrameCommentView::ShowVerseIndex(int verseIndex) {
    const int index = Tabs()->currentIndex();
    if (index < 0) return;
    ShowComment(index, verseIndex);
}

void TFrameCommentView::ShowEntryIndex(int titleIndex) {
    TZBCommentaryModule* commentary = CurrentCommentary();
    if (!commentary || !KJV()) return;
    const int verseIndex = CommentTitleVerse(*commentary, *KJV(), titleIndex);
    if (verseIndex < 0) {
        ColourTabs();
        return;
    }
    RevealPanel();
    PushHistory();
    SelectEntryQuietly(titleIndex);
    Display(verseIndex, 0, 0);
}

void TFrameCommentView::Display(int verseIndex, int highlightEnd, int highlightVerse) {
    TZBCommentaryModule* commentary = CurrentCommentary();
    if (!commentary || !KJV()) return;
    currentVerseIndex_ = verseIndex;
    const TEntryHeading heading = CommentPaneHeading(*commentary, *KJV(), verseIndex);
    ResourceView()->SetSubtitle(heading.Subtitle);
    if (verseIndex >= 0 && verseIndex < commentary->EntryCount())
        ResourceView()->ShowModuleEntry(*commentary, verseIndex, heading.Title, highlightEnd, highlightVerse);
    else
        ResourceView()->ShowEntry(std::string(), heading.Title, highlightEnd, highlightVerse);
    ResourceView()->SetShownModule(commentary);
    ColourTabs();
}

void TFrameCommentView::ApplyDisplaySettings() {
    ResourceView()->ApplyDisplay(Settings().CmtText);
    history_.Unrecorded([this] { Display(currentVerseIndex_, 0, 0); });
}

void TFrameCommentView::ColourTabs() {
    std::vector<bool> corresponding;
    for (const TZBCommentaryModule* c : commentaries_)
        corresponding.push_back(currentVerseIndex_ >= 0 && currentVerseIndex_ < c->EntryCount() &&
                                c->EntryHasText(currentVerseIndex_));
    ColourTabsBy(corresponding);
}

void TFrameCommentView::NextHighlightedTab() {
    std::vector<bool> corresponding, visible;
    for (int i = 0; i < Tabs()->count(); ++i) {
        const TZBCommentaryModule* c = commentaries_[static_cast<size_t>(i)];
        corresponding.push_back(currentVerseIndex_ >= 0 && currentVerseIndex_ < c->EntryCount() &&
                                c->EntryHasText(currentVerseIndex_));
        visible.push_back(Tabs()->isTabVisible(i));
    }
    const int next = NextCorrespondingTab(corresponding, visible, Tabs()->currentIndex());
    if (next != Tabs()->currentIndex()) ShowComment(next, currentVerseIndex_);
}

void TFrameCommentView::ApplyTabVisibility() { ApplyTabFlags(TabModules()); }

void TFrameCommentView::TabChanged(int index) {
    ResourceView()->Clear();
    TZBCommentaryModule* commentary = CurrentCommentary();
    if (!commentary) return;
    SetTitleList(&commentary->EntryTitles());
    if (currentVerseIndex_ >= 0) ShowComment(index, currentVerseIndex_);
    else ColourTabs();
}

void TFrameCommentView::EntryChosen(int index) { ShowEntryIndex(index); }

void TFrameCommentView::TextTyped(const QString& text) {
    if (!KJV()) return;
    const TTypedReference typed = ReadTypedReference(Utf8ToAnsi(text.toStdString(), false), *KJV());
    if (!typed.Message.empty()) {
        if (host_) host_->Messages().Show(TMessageKind::Information, "", typed.Message);
        return;
    }
    ShowVerseIndex(typed.VerseIndex);
}

void TFrameCommentView::Spin(bool next) {
    TZBCommentaryModule* commentary = CurrentCommentary();
    if (!commentary) return;
    const int target = CommentSpinTarget(*commentary, SelectedEntry(), currentVerseIndex_, next);
    if (target >= 0) ShowEntryIndex(target);
}

TPaneHistoryRecord TFrameCommentView::Here() const {
    return {ResourceView()->ShownModule(), currentVerseIndex_, ScrollPosition()};
}

bool TFrameCommentView::HereWorthKeeping() const {
    // A verse without comment is never remembered.
    const auto* shown = dynamic_cast<const TZBCommentaryModule*>(ResourceView()->ShownModule());
    return shown && currentVerseIndex_ >= 0 && currentVerseIndex_ < shown->EntryCount() &&
           shown->EntryHasText(currentVerseIndex_);
}

void TFrameCommentView::ShowRecord(const TPaneHistoryRecord& record) {
    int index = 0;  // a commentary no longer loaded: the first one
    for (size_t i = 0; i < commentaries_.size(); ++i)
        if (commentaries_[i] == record.Module) index = static_cast<int>(i);
    ShowComment(index, record.Entry);
    SetScrollPosition(record.Position);
}

std::string TFrameCommentView::RecordCaption(const TPaneHistoryRecord& record) const {
    return KJV() ? CommentHistoryCaption(record, *KJV()) : std::string();
}

void TFrameCommentView::AddGuideItem(QMenu* menu) {
    const QString reference = currentVerseIndex_ >= 0 && KJV()
                                  ? AnsiText(KJV()->VerseReference(currentVerseIndex_ + 1))
                                  : QString();
    // The Verse Guide is a window of its own that comes later.
    AddItem(menu, "ActionTopicGuideCmt",
            reference.isEmpty() ? QStringLiteral("Open Verse Guide for verse")
                                : QStringLiteral("Verse Guide for %1").arg(reference),
            false);
}

bool TFrameCommentView::CanBookmark() const { return SelectedEntry() >= 0 && CurrentCommentary(); }

void TFrameCommentView::SetBookmark(int slot) {
    const TZBCommentaryModule* commentary = CurrentCommentary();
    if (!commentary || !KJV() || slot < 0 || slot >= kBookmarkCount) return;
    const TBookmark mark = CommentaryBookmark(*commentary, *KJV(), currentVerseIndex_);
    if (mark.ModuleType != kBookmarkUnused) Settings().Bookmarks[static_cast<size_t>(slot)] = mark;
}

void TFrameCommentView::AddEditItems(QMenu* menu) {
    // The editor comes later; its "editc:" links are written and wait for it.
    AddItem(menu, "ActionEditComment", QStringLiteral("Edit Commentary"), false);
    AddItem(menu, "PUSendLinkToEditor", QStringLiteral("Send Commentary Link to Editor"), false);
}

QString TFrameCommentView::InformationCaption() const {
    const TZBCommentaryModule* c = CurrentCommentary();
    return c ? AnsiText(c->Abbreviation() + " module information...") : QStringLiteral("Module Information...");
}

void TFrameCommentView::ShowInformation() {
    if (const TZBCommentaryModule* c = CurrentCommentary()) ShowModuleInformation(*c);
}

}  // namespace kvx
