// The book pane (see dict_view.h).
#include "views/dict_view.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "library/bookmarks.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

TFrameDictView::TFrameDictView(QWidget* parent) : TFrameEntryPane(parent) {
    PreviousButton()->setToolTip(QStringLiteral("Go to the previous or next available entry in this book."));
    NextButton()->setToolTip(PreviousButton()->toolTip());
    // Commands whose windows come later: shown, not yet usable.
    AddToolButton("ActionTopicGuideDct", QStringLiteral("Guide"), QStringLiteral("Open topic and verse guide for this entry"))
        ->setEnabled(false);
    AddToolButton("ActionQuickSearch", QStringLiteral("Search"), QStringLiteral("Quick search this book (F4)"))
        ->setEnabled(false);
    AddToolButton("ActionEditEntry", QStringLiteral("Edit"), QStringLiteral("Edit This Entry"))->setEnabled(false);
    AddToolButton("ActionNewEntry", QStringLiteral("Add"), QStringLiteral("Add New Entry"))->setEnabled(false);
    AddToolButton("ActionDeleteEntry", QStringLiteral("Delete"), QStringLiteral("Delete This Entry"))->setEnabled(false);
    ResourceView()->SetEntryLinkCallback([this](int entry) { OpenEntry(entry, 0, 0); });
    ResourceView()->SetFindCaption(QStringLiteral("Find in Book"), [this] { RevealPanel(); });
}

void TFrameDictView::SetBooks(const TZBDictionaryModuleArray& books) {
    SetTitleList(nullptr);
    ResourceView()->ApplyDisplay(Settings().BookText);
    history_.Clear();
    ResourceView()->SetSubtitle({});
    ResourceView()->SetPreviewWithKJV(false);
    array_ = &books;
    books_.clear();
    for (const auto& b : books) books_.push_back(b.get());
    SetTabsFrom(TabModules());
    currentEntry_ = -1;
    lastHighlightVerse_ = 0;
    if (TZBDictionaryModule* current = CurrentBook()) SetTitleList(&current->EntryTitles());
    ColourTabs();
}

void TFrameDictView::ReloadBooks(const TZBDictionaryModuleArray& books) {
    const int tab = Tabs()->currentIndex();
    SetBooks(books);
    if (tab >= 0 && tab < Tabs()->count()) {
        Tabs()->SelectQuietly(tab);
        SetTitleList(&books_[static_cast<size_t>(tab)]->EntryTitles());
    }
}

TZBDictionaryModule* TFrameDictView::CurrentBook() const {
    const int tab = Tabs()->currentIndex();
    return tab >= 0 && static_cast<size_t>(tab) < books_.size() ? books_[static_cast<size_t>(tab)] : nullptr;
}

int TFrameDictView::IndexOf(const TZBDictionaryModule* book) const {
    for (size_t i = 0; i < books_.size(); ++i)
        if (books_[i] == book) return static_cast<int>(i);
    return -1;
}

std::vector<const TZBDictionaryModule*> TFrameDictView::TabModules() const { return {books_.begin(), books_.end()}; }

void TFrameDictView::RevealPanel() { emit PanelWanted(); }

void TFrameDictView::ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightEnd, int highlightVerse) {
    if (IndexOf(&book) < 0) return;
    if (&book != CurrentBook() || entry != currentEntry_) {
        lastHighlightVerse_ = 0;
        PushHistory();
    }
    history_.Unrecorded([&] {
        if (&book != CurrentBook()) SelectBook(book);
        OpenEntry(entry, highlightVerse, highlightEnd);
    });
}

void TFrameDictView::SelectBook(TZBDictionaryModule& book) {
    const int index = IndexOf(&book);
    if (index < 0 || &book == CurrentBook()) return;
    lastHighlightVerse_ = 0;
    PushHistory();
    currentEntry_ = -1;
    Tabs()->SelectQuietly(index);
    SetTitleList(&book.EntryTitles());
    ColourTabs();
}

bool TFrameDictView::SelectBookByName(const std::string& name) {
    for (TZBDictionaryModule* book : books_)
        if (AnsiSameText(book->Abbreviation(), name) || AnsiSameText(book->ModuleName(), name)) {
            PushHistory();
            currentEntry_ = -1;
            if (book != CurrentBook()) {
                Tabs()->SelectQuietly(IndexOf(book));
                SetTitleList(&book->EntryTitles());
                ColourTabs();
            }
            return true;
        }
    return false;
}

void TFrameDictView::OpenEntry(int entry, int highlightVerse, int highlightEnd) {
    TZBDictionaryModule* book = CurrentBook();
    if (!book) return;
    RevealPanel();
    if (entry < 0 || entry >= book->EntryCount()) {
        ResourceView()->Clear();
        ColourTabs();
        return;
    }
    const bool rebuild = !ResourceView()->SearchKeys().Nodes.empty() || entry != currentEntry_ ||
                         highlightVerse != lastHighlightVerse_ || highlightVerse == kNoHighlightVerse;
    if (!rebuild) return;
    lastHighlightVerse_ = highlightVerse;
    PushHistory();
    currentEntry_ = entry;
    TLexiconKind lexicon = TLexiconKind::None;
    if (library_ && book == library_->StrHebModule()) lexicon = TLexiconKind::Hebrew;
    if (library_ && book == library_->StrGrkModule()) lexicon = TLexiconKind::Greek;
    const TEntryHeading heading =
        BookPaneHeading(*book, entry, lexicon, library_ ? library_->StrongsLinkBible() : nullptr);
    ResourceView()->SetSubtitle(heading.Subtitle);
    ResourceView()->ShowModuleEntry(*book, entry, heading.Title, highlightEnd, highlightVerse);
    SelectEntryQuietly(entry);
    ResourceView()->SetShownModule(book);
    ColourTabs();
}

void TFrameDictView::ApplyDisplaySettings() {
    ResourceView()->ApplyDisplay(Settings().BookText);
    const int entry = currentEntry_;
    currentEntry_ = -1;
    history_.Unrecorded([&] { OpenEntry(entry, 0, 0); });
}

std::vector<bool> TFrameDictView::Corresponding() const {
    const TZBDictionaryModule* book = CurrentBook();
    std::string title;
    if (book && currentEntry_ >= 0 && static_cast<size_t>(currentEntry_) < book->EntryTitles().size())
        title = book->EntryTitles()[static_cast<size_t>(currentEntry_)];
    return array_ ? BookTabsCorresponding(*array_, title) : std::vector<bool>{};
}

void TFrameDictView::ColourTabs() { ColourTabsBy(Corresponding()); }

void TFrameDictView::NextHighlightedTab() {
    std::vector<bool> visible;
    for (int i = 0; i < Tabs()->count(); ++i) visible.push_back(Tabs()->isTabVisible(i));
    const int next = NextCorrespondingTab(Corresponding(), visible, Tabs()->currentIndex());
    if (next != Tabs()->currentIndex()) ChooseTab(next);
}

void TFrameDictView::ApplyTabVisibility() { ApplyTabFlags(TabModules()); }

void TFrameDictView::ChooseTab(int index) {
    if (index < 0 || index >= Tabs()->count()) return;
    if (index != Tabs()->currentIndex()) Tabs()->SelectQuietly(index);
    TabChanged(index);
}

void TFrameDictView::TabChanged(int) {
    TZBDictionaryModule* book = CurrentBook();
    if (!book) return;
    PushHistory();
    // The title shown before, looked up in the book now chosen.
    const std::string title = Utf8ToAnsi(EntryBox()->currentText().toStdString(), false);
    ResourceView()->Clear();
    SetTitleList(&book->EntryTitles());
    currentEntry_ = -1;
    lastHighlightVerse_ = 0;
    const int entry = BookTabEntry(*book, title);
    if (entry < 0) {
        ColourTabs();
        return;
    }
    history_.Unrecorded([&] { OpenEntry(entry, 0, 0); });
    SetEntryText(book->EntryTitles()[static_cast<size_t>(entry)]);
}

void TFrameDictView::EntryChosen(int index) {
    const TZBDictionaryModule* book = CurrentBook();
    if (book && index >= 0 && index < book->EntryCount() && index != currentEntry_) OpenEntry(index, 0, 0);
}

void TFrameDictView::TextTyped(const QString& text) {
    const TZBDictionaryModule* book = CurrentBook();
    if (!book) return;
    const int entry = TypedBookEntry(*book, Utf8ToAnsi(text.toStdString(), false));
    if (entry >= 0) OpenEntry(entry, 0, 0);
}

void TFrameDictView::Spin(bool next) {
    const TZBDictionaryModule* book = CurrentBook();
    if (!book) return;
    const int target = BookSpinTarget(book->EntryCount(), SelectedEntry(), next);
    if (target >= 0) OpenEntry(target, 0, 0);
}

TPaneHistoryRecord TFrameDictView::Here() const {
    return {ResourceView()->ShownModule(), currentEntry_, ScrollPosition()};
}

bool TFrameDictView::HereWorthKeeping() const { return currentEntry_ >= 0 && ResourceView()->ShownModule(); }

void TFrameDictView::ShowRecord(const TPaneHistoryRecord& record) {
    const int index = IndexOf(record.Module);
    TZBDictionaryModule* book = index >= 0 ? books_[static_cast<size_t>(index)] : nullptr;
    if (!book) return;
    currentEntry_ = -1;
    SelectBook(*book);
    OpenEntry(record.Entry, 0, 0);
    SetScrollPosition(record.Position);
}

std::string TFrameDictView::RecordCaption(const TPaneHistoryRecord& record) const {
    return BookHistoryCaption(record);
}

void TFrameDictView::AddGuideItem(QMenu* menu) {
    const TZBDictionaryModule* book = CurrentBook();
    const bool entry = book && currentEntry_ >= 0 && static_cast<size_t>(currentEntry_) < book->EntryTitles().size();
    // The Topic Guide is a window of its own that comes later.
    AddItem(menu, "ActionTopicGuideDct",
            entry ? QStringLiteral("Topic Guide for \"%1\"").arg(AnsiText(book->EntryTitles()[static_cast<size_t>(currentEntry_)]))
                  : QStringLiteral("Topic Guide for topic"),
            false);
}

bool TFrameDictView::CanBookmark() const { return SelectedEntry() >= 0 && CurrentBook(); }

void TFrameDictView::SetBookmark(int slot) {
    const TZBDictionaryModule* book = CurrentBook();
    if (!book || slot < 0 || slot >= kBookmarkCount) return;
    const TBookmark mark = BookBookmark(*book, currentEntry_);
    if (mark.ModuleType != kBookmarkUnused) Settings().Bookmarks[static_cast<size_t>(slot)] = mark;
}

void TFrameDictView::AddEditItems(QMenu* menu) {
    // Editing user books comes with the editor; until then the commands show, disabled.
    AddItem(menu, "ActionRenameEntry", QStringLiteral("Rename Entry Title..."), false);
    AddItem(menu, "PUSendLinkToEditor", QStringLiteral("Send Book Entry Link to Editor"), false);
}

QString TFrameDictView::InformationCaption() const {
    const TZBDictionaryModule* b = CurrentBook();
    return b ? AnsiText(b->Abbreviation() + " module information...") : QStringLiteral("Module information...");
}

void TFrameDictView::ShowInformation() {
    if (const TZBDictionaryModule* b = CurrentBook()) ShowModuleInformation(*b);
}

}  // namespace kvx
