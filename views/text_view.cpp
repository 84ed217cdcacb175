// The text view: the page shown in the viewer, its anchors found again in the
// displayed text, link dispatch and pop-ups; the pane commands are the shared ones.
#include "views/text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <optional>

#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/system_colors.h"
#include "render/export_procs.h"
#include "render/page_links.h"
#include "views/hover_popup.h"
#include "views/pane_text_commands.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

namespace {

constexpr const char* kLoadingPage = "Loading...";
constexpr int kDocumentMargin = 6;
// A link under the pointer turns this colour (made readable on the page).
constexpr TColor kHoverLinkColor = kColorGreen;
// A label closer than this to the bottom of the view counts as out of sight.
constexpr int kLabelBottomSlack = 20;

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString(), false); }

// Keys the panes bind to their own commands, which a read-only text must not take.
bool IsPaneShortcut(const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::ControlModifier)) return false;
    switch (key.key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down: return true;
        default: return false;
    }
}

// Keys that move the caret (Shift extends the selection with them).
bool IsCaretKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

}  // namespace

// --- THtmlView ---------------------------------------------------------------------

THtmlView::THtmlView(QWidget* parent) : THtmlBrowser(parent) {
    setObjectName(QStringLiteral("HTMLView"));
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that comes and goes changes the width and makes every new page be
    // laid out twice; a reading pane scrolls almost always anyway.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document()->setDocumentMargin(kDocumentMargin);
    // A caret the keys move and Shift extends, so that copying, appending and finding
    // need no mouse.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) { emit UserScrolled(); });
    // Whoever scrolls, the pointer now rests on other text.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        pointerLink_ = LinkAtPointer();
        emit TextMoved();
    });
}

bool THtmlView::event(QEvent* event) {
    // The chapter and verse keys belong to the pane's commands, not to the caret.
    if (event->type() == QEvent::ShortcutOverride && IsPaneShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    // From the keyboard the menu belongs to the verse being read, wherever the pointer
    // is; the browser's own handling would first scroll back to a caret left behind.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        emit MenuKeyPressed();
        event->accept();
        return true;
    }
    return QTextBrowser::event(event);
}

void THtmlView::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("+") || event->text() == QLatin1String("-")) {
        emit SearchKeyStep(event->text() == QLatin1String("+"));
        event->accept();
        return;
    }
    emit UserScrolled();
    // A caret left behind when the text was scrolled starts again at the top of what is
    // shown, rather than pulling the text back to where it was left.
    if (IsCaretKey(*event) && !viewport()->rect().intersects(cursorRect())) {
        // The first line whose top is in sight. A hit test between the rows of a table
        // lands on the line above, so the lines are tried from the top down.
        const int step = std::max(1, fontMetrics().height() / 2);
        for (int y = 0; y < viewport()->height(); y += step) {
            const QTextCursor line = cursorForPosition(QPoint(kDocumentMargin * 2, y));
            if (cursorRect(line).top() >= 0 && viewport()->rect().intersects(cursorRect(line))) {
                setTextCursor(line);
                break;
            }
        }
    }
    QTextBrowser::keyPressEvent(event);
}

void THtmlView::wheelEvent(QWheelEvent* event) {
    emit UserScrolled();
    QTextBrowser::wheelEvent(event);
}

void THtmlView::contextMenuEvent(QContextMenuEvent* event) {
    emit RightClicked(event->pos());
    event->accept();
}

void THtmlView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextBrowser::mouseDoubleClickEvent(event);
    emit DoubleClicked(event->position().toPoint());
}

void THtmlView::mouseMoveEvent(QMouseEvent* event) {
    pointerPos_ = event->position().toPoint();
    pointerInside_ = true;
    QTextBrowser::mouseMoveEvent(event);
    UpdatePointerLink();
}

bool THtmlView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        pointerInside_ = false;
        UpdatePointerLink();
    }
    return THtmlBrowser::viewportEvent(event);
}

QString THtmlView::LinkAtPointer() const { return pointerInside_ ? anchorAt(pointerPos_) : QString(); }

void THtmlView::UpdatePointerLink() {
    const QString link = LinkAtPointer();
    if (link == pointerLink_) return;
    pointerLink_ = link;
    emit PointerLinkChanged(link);
}

void THtmlView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    emit Resized();
}

QMimeData* THtmlView::createMimeDataFromSelection() const {
    if (!Settings().ForcePlainTextCopy) return QTextBrowser::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

// --- TFrameTextView -----------------------------------------------------------------

TFrameTextView::TFrameTextView(QWidget* parent) : QWidget(parent) {
    view_ = new THtmlView(this);
    popup_ = new THoverPopup(this);
    commands_ = new TPaneTextCommands(*view_, *this);
    // A search of the text moves it; the pinned verse must not pull it back.
    commands_->SetBeforeFind([this] { pinnedVerse_ = 0; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    connect(view_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url.toString()); });
    connect(view_, &THtmlView::PointerLinkChanged, this, &TFrameTextView::HoverLink);
    connect(view_, &THtmlView::TextMoved, this, &TFrameTextView::OnTextMoved);
    connect(view_, &THtmlView::SearchKeyStep, this, &TFrameTextView::GotoSearchKey);
    connect(view_, &THtmlView::RightClicked, this, &TFrameTextView::OnRightClicked);
    connect(view_, &THtmlView::MenuKeyPressed, this, &TFrameTextView::OnMenuKey);
    connect(view_, &THtmlView::DoubleClicked, this, &TFrameTextView::OnDoubleClicked);
    connect(view_, &THtmlView::Resized, this, &TFrameTextView::ApplyPin);
    connect(view_, &THtmlView::UserScrolled, this, [this] { pinnedVerse_ = 0; });
}

TFrameTextView::~TFrameTextView() = default;

void TFrameTextView::SetLexicons(TZBDictionaryModule* hebrew, TZBDictionaryModule* greek) {
    hebrewLexicon_ = hebrew;
    greekLexicon_ = greek;
}

void TFrameTextView::SetMarginModules(std::vector<const TZBCommentaryModule*> commentaries,
                                      std::vector<TZBDictionaryModule*> books,
                                      std::vector<const TZBCommentaryModule*> userCommentaries) {
    marginCommentaries_ = std::move(commentaries);
    marginBooks_ = std::move(books);
    userCommentaries_ = std::move(userCommentaries);
}

void TFrameTextView::SetChapterLinks(bool previous, bool next) {
    previousChapterLink_ = previous;
    nextChapterLink_ = next;
}

void TFrameTextView::SetHost(TViewHost* host) {
    host_ = host;
    commands_->SetHost(host);
}

void TFrameTextView::SetFindCaption(const QString& caption, std::function<void()> revealPanel) {
    commands_->SetFindCaption(caption, std::move(revealPanel));
}

TPropertiesBibleView TFrameTextView::ResolvedProperties() const {
    TPropertiesBibleView p = properties_;
    // The pane's own palette, never the viewer's: the viewer's holds the colours set
    // for the last page, which a new desktop palette does not replace.
    const QPalette& desktop = palette();
    for (TColor* color : {&p.BackgroundColor, &p.TextColor, &p.NoteColumnColor, &p.FootnotesColor,
                          &p.StrongsLinkColor, &p.CommentLinkColor, &p.DictLinkColor})
        *color = ResolveSystemColor(*color, desktop);
    return ReadableOnBackground(properties_, p);
}

void TFrameTextView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The page's colours were worked out on the old palette; a page is never patched,
    // so it is built again, where the reader was.
    if (event->type() != QEvent::PaletteChange || !primary_ || source_.isEmpty()) return;
    const int position = ScrollPosition();
    try {
        Rebuild();
    } catch (const std::exception&) {
        // The page could not be built when it was first shown either; the placeholder stays.
        return;
    }
    SetScrollPosition(position);
}

int TFrameTextView::ShowVerses(const TVerseList& verses, bool referencesAsLinks, const TZBSearchKeysData& searchKeys) {
    searchKeys_ = searchKeys;
    referencesAsLinks_ = referencesAsLinks;
    verses_ = verses;
    if (!primary_) return 0;
    Rebuild();
    return static_cast<int>(page_.Verses.size());
}

void TFrameTextView::Rebuild() {
    searchKeyIndex_ = -1;
    pinnedVerse_ = 0;
    popup_->Cancel();
    TPassagePageInput input;
    input.Bible = primary_;
    input.CompareBible = compare_;
    input.Verses = &verses_;
    input.ReferencesAsLinks = referencesAsLinks_;
    input.SearchKeys = &searchKeys_;
    input.Properties = ResolvedProperties();
    ApplyViewDisplay(*view_, {properties_.MainFont, properties_.MainSize, input.Properties.BackgroundColor,
                              input.Properties.TextColor});
    input.HighlightColor = ResolveSystemColor(Settings().KeyHilightColor, palette());
    input.HighlightTextColor = TextColorOn(input.HighlightColor);
    input.StrongsData = strongs_;
    input.MarginCommentaries = marginCommentaries_;
    input.MarginBooks.assign(marginBooks_.begin(), marginBooks_.end());
    input.UserCommentaries = userCommentaries_;
    input.ParagraphMap = paragraphMap_;
    input.PreviousChapterLink = previousChapterLink_;
    input.NextChapterLink = nextChapterLink_;
    input.Paged = paged_;
    input.PageStart = pageStart_;
    try {
        page_ = BuildPassagePage(input);
    } catch (...) {
        // The page cannot be built: the user sees that nothing came, not an old page.
        page_ = TPassagePage{};
        source_ = QString::fromLatin1(kLoadingPage);
        view_->setHtml(source_);
        anchors_.clear();
        pageVerseIndex_.clear();
        throw;
    }
    pageStart_ = page_.PageStart;
    if (pageSelector_) {
        const QSignalBlocker quiet(pageSelector_);
        pageSelector_->clear();
        for (const std::string& item : page_.PageSelectorItems) pageSelector_->addItem(AnsiText(item));
        pageSelector_->setCurrentIndex(page_.PageSelectorIndex);
    }
    LoadPage();
}

void TFrameTextView::LoadPage() {
    view_->setExtraSelections({});
    hoveredLink_.clear();
    source_ = ModuleText(page_.Html, page_.Utf8);
    view_->setHtml(source_);
    IndexAnchors();
    view_->UpdatePointerLink();
    emit PageShown();
}

void TFrameTextView::IndexAnchors() {
    anchors_.clear();
    pageVerseIndex_.clear();
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor()) continue;
            for (const QString& name : format.anchorNames())
                anchors_.try_emplace(name.toStdString(), fragment.position());
        }
    for (size_t i = 0; i < page_.Verses.size(); ++i) pageVerseIndex_.try_emplace(page_.Verses[i].Verse, i);
}

void TFrameTextView::AttachPageSelector(QComboBox* selector) {
    pageSelector_ = selector;
    if (!selector) return;
    connect(selector, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0 || !primary_) return;
        pageStart_ = index * kPageSize;
        Rebuild();
    });
}

int TFrameTextView::VersePosition(int verse) const {
    auto it = anchors_.find(VerseAnchorName(verse));
    return it == anchors_.end() ? -1 : it->second;
}

int TFrameTextView::LabelLength(int verse) const {
    auto it = pageVerseIndex_.find(verse);
    return it == pageVerseIndex_.end() ? 0 : page_.Verses[it->second].LabelLength;
}

int TFrameTextView::DocumentY(int position) const {
    QTextCursor cursor(view_->document());
    cursor.setPosition(std::clamp(position, 0, view_->document()->characterCount() - 1));
    return view_->cursorRect(cursor).top() + view_->verticalScrollBar()->value();
}

void TFrameTextView::ScrollToPosition(int position) {
    view_->verticalScrollBar()->setValue(DocumentY(position));
}

void TFrameTextView::ScrollToVerse(int verse) {
    if (VersePosition(verse) < 0) return;
    pinnedVerse_ = verse;
    ApplyPin();
}

void TFrameTextView::ApplyPin() {
    if (pinnedVerse_ <= 0) return;
    const int position = VersePosition(pinnedVerse_);
    if (position >= 0) ScrollToPosition(position);
}

int TFrameTextView::TopVisibleVerse() const {
    const int top = view_->verticalScrollBar()->value();
    for (const TPageVerse& verse : page_.Verses) {
        const int position = VersePosition(verse.Verse);
        if (position >= 0 && DocumentY(position) >= top) return verse.Verse;
    }
    return -1;
}

void TFrameTextView::SelectVerseLabel(int verse) {
    const int position = VersePosition(verse);
    if (position < 0) return;
    QTextCursor cursor(view_->document());
    cursor.setPosition(position);
    cursor.setPosition(std::min(position + LabelLength(verse), view_->document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    view_->setTextCursor(cursor);
    const int y = DocumentY(position);
    QScrollBar* bar = view_->verticalScrollBar();
    const int height = view_->viewport()->height();
    if (y < bar->value() || y > bar->value() + height - kLabelBottomSlack) bar->setValue(y - height / 2);
}

int TFrameTextView::VerseAtPosition(int position) const {
    int found = -1;
    for (const TPageVerse& verse : page_.Verses) {
        const int start = VersePosition(verse.Verse);
        if (start < 0) continue;
        if (start > position) break;
        found = verse.Verse;
    }
    // Before the first label (a navigation line) the first verse is meant.
    if (found < 0 && !page_.Verses.empty()) found = page_.Verses.front().Verse;
    return found;
}

void TFrameTextView::GotoSearchKey(bool forward) {
    const int count = page_.SearchKeyCount;
    if (count == 0) return;
    searchKeyIndex_ = StepSearchKey(searchKeyIndex_, count, forward);
    auto it = anchors_.find(Format("skey%d", searchKeyIndex_));
    if (it == anchors_.end()) return;
    const int start = it->second;
    pinnedVerse_ = 0;
    ScrollToPosition(start);
    // The hit runs as far as its highlight does.
    QTextDocument* document = view_->document();
    QTextCursor probe(document);
    probe.setPosition(start + 1);
    const QBrush highlight = probe.charFormat().background();
    int end = start + 1;
    for (; end < document->characterCount() - 1; ++end) {
        probe.setPosition(end + 1);
        if (probe.charFormat().background() != highlight) break;
    }
    QTextCursor selection(document);
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    view_->setTextCursor(selection);
}

void TFrameTextView::FollowLink(const QString& href) {
    const std::optional<TPageLink> link = ParsePageLink(ToAnsi(href));
    if (!link) return;
    const int a = link->Number, b = link->Target;
    auto inList = [a](const auto& list) { return a >= 0 && static_cast<size_t>(a) < list.size(); };
    switch (link->Kind) {
        case TPageLinkKind::HebrewStrongs:
        case TPageLinkKind::GreekStrongs: {
            TZBDictionaryModule* lexicon = link->Kind == TPageLinkKind::HebrewStrongs ? hebrewLexicon_ : greekLexicon_;
            if (lexicon && host_ && a >= 1 && a <= lexicon->EntryCount()) host_->ShowBookEntry(*lexicon, a - 1, 0);
            break;
        }
        case TPageLinkKind::Verse:
            if (host_) host_->ShowBibleVerse(a, !previousChapterLink_ && !nextChapterLink_);
            break;
        case TPageLinkKind::Commentary:
            if (host_ && inList(marginCommentaries_)) host_->ShowCommentaryEntry(a, b);
            break;
        case TPageLinkKind::EditCommentary:
            if (host_ && inList(userCommentaries_)) host_->EditUserCommentary(a, b);
            break;
        case TPageLinkKind::ListPage:
            if (primary_) {
                pageStart_ = a;
                Rebuild();
            }
            break;
        case TPageLinkKind::BookReferences: {
            if (!host_ || !inList(marginBooks_)) return;
            TZBDictionaryModule& book = *marginBooks_[static_cast<size_t>(a)];
            const TEntryIndexArray entries = book.GetVerseEntries(b - 1);
            if (entries.empty()) return;
            if (entries.size() < 2) {
                host_->ShowBookEntry(book, entries.front(), b);
                return;
            }
            TBookReferences refs;
            refs.Book = &book;
            refs.Verse = b;
            refs.Entries = entries;
            if (primary_) {
                int bk = 0, c = 0, v = 0;
                primary_->DecodeVerse(b, bk, c, v);
                refs.Caption =
                    Format("%s: %s %d:%d", book.Abbreviation().c_str(), primary_->BookAbbreviation(bk).c_str(), c, v);
                refs.Reference = Format("%s %d:%d", primary_->BookName(bk).c_str(), c, v);
            }
            refs.Title = book.ModuleName();
            host_->ShowBookReferences(refs);
            break;
        }
    }
}

QString TFrameTextView::PopupText(const QString& href) const {
    const std::optional<TPageLink> link = ParsePageLink(ToAnsi(href));
    if (!link) return {};
    const int a = link->Number, b = link->Target;
    auto inList = [a](const auto& list) { return a >= 0 && static_cast<size_t>(a) < list.size(); };
    auto reference = [this](int verse) { return primary_ ? primary_->VerseReference(verse) : std::string(); };
    std::string hint;
    switch (link->Kind) {
        case TPageLinkKind::HebrewStrongs:
        case TPageLinkKind::GreekStrongs:
            // The key as the link spells it, "h1" or "g2".
            hint = StrongsArticle((link->Kind == TPageLinkKind::HebrewStrongs ? "h" : "g") + std::to_string(a),
                                  hebrewLexicon_, greekLexicon_);
            break;
        case TPageLinkKind::Commentary:
            if (inList(marginCommentaries_))
                hint = "<b>" + marginCommentaries_[static_cast<size_t>(a)]->ModuleName() + "</b><br>Comment on " +
                       reference(b + 1) + ".";
            break;
        case TPageLinkKind::BookReferences:
            if (inList(marginBooks_)) {
                const TZBDictionaryModule& book = *marginBooks_[static_cast<size_t>(a)];
                hint = "<b>" + book.ModuleName() + "</b><br>references " + reference(b) + " in:<ul>";
                for (uint16_t entry : book.GetVerseEntries(b - 1))
                    if (entry < book.EntryTitles().size()) hint += "<br><li>" + book.EntryTitles()[entry];
                hint += "</ul>";
            }
            break;
        case TPageLinkKind::EditCommentary:
            if (inList(userCommentaries_))
                hint = "Edit " + userCommentaries_[static_cast<size_t>(a)]->ModuleName() + " on " + reference(b + 1) + ".";
            break;
        case TPageLinkKind::Verse:
        case TPageLinkKind::ListPage: break;
    }
    return AnsiText(hint);
}

void TFrameTextView::HoverLink(const QString& href) {
    hoveredLink_ = href;
    MarkHoveredLink(href);
    if (href.isEmpty()) {
        popup_->Cancel();
        return;
    }
    popup_->ShowLater(PopupText(href), view_->viewport()->mapToGlobal(view_->PointerPos()));
}

void TFrameTextView::OnTextMoved() {
    // A pop-up stays beside its link: when the text moves it goes, and the link the
    // pointer rests on now (if any) has its own after the delay.
    popup_->Cancel();
    HoverLink(view_->PointerLink());
}

void TFrameTextView::MarkHoveredLink(const QString& href) {
    QList<QTextEdit::ExtraSelection> marks;
    if (!href.isEmpty()) {
        // The run of characters that carry this link around the pointer.
        QTextDocument* document = view_->document();
        const int at = view_->cursorForPosition(view_->PointerPos()).position();
        const int last = document->characterCount() - 1;
        auto hrefOf = [document](int character) {
            QTextCursor probe(document);
            probe.setPosition(character + 1);  // a cursor reports the character before it
            return probe.charFormat().anchorHref();
        };
        int start = at < last && hrefOf(at) == href ? at : (at > 0 && hrefOf(at - 1) == href ? at - 1 : -1);
        int end = start + 1;
        if (start >= 0) {
            while (start > 0 && hrefOf(start - 1) == href) --start;
            while (end < last && hrefOf(end) == href) ++end;
        }
        if (start >= 0) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(document);
            mark.cursor.setPosition(start);
            mark.cursor.setPosition(end, QTextCursor::KeepAnchor);
            mark.format.setForeground(
                ToQColor(ReadableColor(kHoverLinkColor, ResolvedProperties().BackgroundColor), palette()));
            marks.append(mark);
        }
    }
    view_->setExtraSelections(marks);
}

void TFrameTextView::OnRightClicked(const QPoint& pos) {
    // The context menu takes the pointer; a pop-up would stand over it.
    popup_->Cancel();
    if (!onVerseRightClick_ || page_.Verses.empty()) return;
    menuPosition_ = view_->viewport()->mapToGlobal(pos);
    const QTextCursor at = view_->cursorForPosition(pos);
    const int verse = VerseAtPosition(at.position());
    QTextCursor word = at;
    word.select(QTextCursor::WordUnderCursor);
    onVerseRightClick_(ToAnsi(view_->anchorAt(pos)), std::string(), verse, ToAnsi(SelectedText()),
                       ToAnsi(word.selectedText()));
}

void TFrameTextView::OnMenuKey() {
    if (!onVerseRightClick_ || page_.Verses.empty()) return;
    QTextCursor caret = view_->textCursor();
    QRect place = view_->cursorRect(caret);
    int verse = 0;
    std::string link, word;
    if (view_->viewport()->rect().intersects(place)) {
        // The caret is in sight: its verse, and the link and word it stands on.
        verse = VerseAtPosition(caret.position());
        QTextCursor after(view_->document());
        after.setPosition(std::min(caret.position() + 1, view_->document()->characterCount() - 1));
        link = ToAnsi(after.charFormat().anchorHref());
        caret.clearSelection();
        caret.select(QTextCursor::WordUnderCursor);
        word = ToAnsi(caret.selectedText());
    } else {
        // Otherwise the verse at the top, the one being read.
        verse = TopVisibleVerse();
        if (verse < 0) verse = page_.Verses.front().Verse;
        QTextCursor label(view_->document());
        label.setPosition(std::max(VersePosition(verse), 0));
        place = view_->cursorRect(label);
    }
    menuPosition_ = view_->viewport()->mapToGlobal(place.bottomLeft());
    onVerseRightClick_(link, std::string(), verse, ToAnsi(SelectedText()), word);
}

void TFrameTextView::OnDoubleClicked(const QPoint& pos) {
    const int caret = view_->cursorForPosition(pos).position();
    const int verse = VerseAtPosition(caret);
    const int label = VersePosition(verse);
    if (label >= 0 && caret >= label && caret <= label + LabelLength(verse)) {
        SelectVerseLabel(verse);
        if (host_) host_->VerseTagDoubleClicked(verse);
        return;
    }
    const QString word = SelectedText().trimmed();
    if (!word.isEmpty() && host_) host_->BibleWordDoubleClicked(ToAnsi(word));
}

bool TFrameTextView::HasSelection() const { return commands_->HasSelection(); }
QString TFrameTextView::SelectedText() const { return commands_->SelectedText(); }
void TFrameTextView::CopySelection() { commands_->CopySelection(); }
void TFrameTextView::AppendSelection() { commands_->AppendSelection(); }
void TFrameTextView::CopyAll() { commands_->CopyAll(); }
void TFrameTextView::CopyHtmlSource() { commands_->CopyHtmlSource(source_); }
bool TFrameTextView::FindInText(const QString& text, bool forward, bool matchCase) {
    pinnedVerse_ = 0;
    return commands_->FindInText(text, forward, matchCase);
}
void TFrameTextView::OpenFind() { commands_->OpenFind(); }
TDlgFindInDisplayedText* TFrameTextView::FindWindow() const { return commands_->FindWindow(); }
void TFrameTextView::Print() { commands_->Print(); }

int TFrameTextView::ScrollPosition() const { return kvx::ScrollPosition(*view_); }

void TFrameTextView::SetScrollPosition(int position) {
    pinnedVerse_ = 0;
    kvx::SetScrollPosition(*view_, position);
}

}  // namespace kvx
