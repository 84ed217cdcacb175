// The book pane (see dict_view.h).
#include "views/dict_view.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include "library/bookmarks.h"
#include <QApplication>

#include "library/settings.h"
#include "library/user_editor.h"
#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/editor_form.h"
#include "views/editor_link.h"
#include "views/import_progress.h"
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
    editButton_ = AddToolButton("ActionEditEntry", QStringLiteral("Edit"), QStringLiteral("Edit This Entry"));
    newButton_ = AddToolButton("ActionNewEntry", QStringLiteral("Add"), QStringLiteral("Add New Entry"));
    deleteButton_ = AddToolButton("ActionDeleteEntry", QStringLiteral("Delete"), QStringLiteral("Delete This Entry"));
    connect(editButton_, &QToolButton::clicked, this, &TFrameDictView::EditEntry);
    connect(newButton_, &QToolButton::clicked, this, &TFrameDictView::AddNewEntry);
    connect(deleteButton_, &QToolButton::clicked, this, &TFrameDictView::DeleteCurrentEntry);
    ResourceView()->SetEditCommands([this] { EditEntry(); }, nullptr);
    UpdateEditCommands();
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
    UpdateEditCommands();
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
    const bool rename = CanChangeEntry();
    const QString caption =
        rename ? QStringLiteral("Rename Entry Title \"%1\"...")
                     .arg(AnsiText(CurrentBook()->EntryTitles()[static_cast<size_t>(currentEntry_)]))
               : QStringLiteral("Rename Entry Title...");
    QAction* renameItem = AddItem(menu, "ActionRenameEntry", caption, rename);
    renameItem->setToolTip(QStringLiteral("Rename the title of active entry (user books only)"));
    connect(renameItem, &QAction::triggered, this, &TFrameDictView::RenameCurrentEntry);
    connect(AddItem(menu, "PUSendLinkToEditor", QStringLiteral("Send Book Entry Link to Editor"),
                    EditorAcceptsLinks() && CurrentEntryValid()),
            &QAction::triggered, this, &TFrameDictView::SendLinkToEditor);
}

bool TFrameDictView::CanChangeBook() const {
    const TZBDictionaryModule* book = CurrentBook();
    return editorLink_ && book && library_ && library_->KJVBible() && !book->ReadOnly() && !EditorVisible();
}

bool TFrameDictView::CurrentEntryValid() const {
    const TZBDictionaryModule* book = CurrentBook();
    return book && currentEntry_ >= 0 && currentEntry_ < book->EntryCount();
}

bool TFrameDictView::CanChangeEntry() const { return CanChangeBook() && CurrentEntryValid(); }

void TFrameDictView::UpdateEditCommands() {
    editButton_->setEnabled(CanChangeEntry());
    newButton_->setEnabled(CanChangeBook());
    deleteButton_->setEnabled(CanChangeEntry());
}

void TFrameDictView::EditEntry() {
    if (!CanChangeEntry()) return;
    editorLink_->Editor().OpenEditor(*CurrentBook(), currentEntry_);
    UpdateEditCommands();
}

// After a change of the book's entries: the drop-down refilled, the status bar
// cleared, the entry shown and the other views refreshed.
void TFrameDictView::AfterChange(TZBDictionaryModule& book, bool ok, const std::string& error, int show) {
    if (!ok && host_) host_->Messages().Show(TMessageKind::Error, "Error", kUnableToSaveChanges + error);
    if (host_) host_->ShowStatus({});
    SetTitleList(&book.EntryTitles());
    currentEntry_ = -1;
    if (show >= 0 && show < book.EntryCount())
        OpenEntry(show, 0, 0);
    else
        ResourceView()->Clear();
    editorLink_->UserModuleChanged(book);
    UpdateEditCommands();
}

bool TFrameDictView::AskEntryTitle(const std::string& caption, const std::string& prompt, const std::string& start,
                                   int entry, std::string& title) {
    TZBDictionaryModule& book = *CurrentBook();
    QString typed = AnsiText(start);
    while (AskText(AnsiText(caption), AnsiText(prompt), typed)) {
        title = std::string(TrimBlanks(Utf8ToAnsi(typed.toStdString(), true)));
        if (entry >= 0 && title == start) return false;
        const std::string clash = EntryTitleClash(book, title, entry);
        if (clash.empty()) return true;
        host_->Messages().Show(TMessageKind::Error, "Error", AnsiToUtf8(clash));
    }
    return false;
}

bool TFrameDictView::RunChange(const std::function<bool()>& change, std::string& error) {
    host_->ShowStatus("Please wait...");
    try {
        return change();
    } catch (const std::exception& e) {
        error = std::string("\n\n") + e.what();
        return false;
    }
}

void TFrameDictView::AddNewEntry() {
    if (!CanChangeBook() || !host_) return;
    TZBDictionaryModule& book = *CurrentBook();
    std::string title, error;
    if (!AskEntryTitle("Create New Entry: " + book.Abbreviation(), "Enter the title of the new entry:", "", -1, title))
        return;
    const bool ok = RunChange(
        [&] { return AddEntry(book, title, *library_->KJVBible(), &editorLink_->ProgressWindow()); }, error);
    AfterChange(book, ok, error, ok ? book.FindEntry(title) : -1);
}

void TFrameDictView::RenameCurrentEntry() {
    if (!CanChangeEntry() || !host_) return;
    TZBDictionaryModule& book = *CurrentBook();
    const int entry = currentEntry_;
    const std::string old = book.EntryTitles()[static_cast<size_t>(entry)];
    std::string title, error;
    if (!AskEntryTitle("Rename Entry in " + book.Abbreviation(), "Enter the new title for \"" + old + "\"", old, entry,
                       title))
        return;
    const bool ok = RunChange(
        [&] {
            TShownProgress shown(editorLink_->ProgressWindow());
            return RenameEntry(book, entry, title, *library_->KJVBible(), &editorLink_->ProgressWindow());
        },
        error);
    AfterChange(book, ok, error, book.FindEntry(ok ? title : old));
}

void TFrameDictView::DeleteCurrentEntry() {
    if (!CanChangeEntry() || !host_) return;
    TZBDictionaryModule& book = *CurrentBook();
    const int entry = currentEntry_;
    if (!host_->Messages().Ask("Confirmation", AnsiToUtf8(DeleteEntryQuestion(book, entry)))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string error;
    const bool ok = RunChange(
        [&] {
            TShownProgress shown(editorLink_->ProgressWindow());
            return DeleteEntry(book, entry, *library_->KJVBible(), &editorLink_->ProgressWindow());
        },
        error);
    QApplication::restoreOverrideCursor();
    AfterChange(book, ok, error, ok ? EntryAfterDelete(entry, book.EntryCount()) : entry);
}

void TFrameDictView::SendLinkToEditor() {
    if (!EditorAcceptsLinks() || !CurrentEntryValid()) return;
    editorLink_->Editor().InsertAtCaret(BookEntryLinkHtml(*CurrentBook(), currentEntry_));
}

QString TFrameDictView::InformationCaption() const {
    const TZBDictionaryModule* b = CurrentBook();
    return b ? AnsiText(b->Abbreviation() + " module information...") : QStringLiteral("Module information...");
}

void TFrameDictView::ShowInformation() {
    if (const TZBDictionaryModule* b = CurrentBook()) ShowModuleInformation(*b);
}

}  // namespace kvx
