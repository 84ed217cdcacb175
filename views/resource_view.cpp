// The resource view: the entry's page in the viewer, its anchors, the links it
// follows and the pop-ups it shows.
#include "views/resource_view.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include "library/resource_links.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/message_service.h"
#include "platform/qt/system_colors.h"
#include "views/hover_popup.h"
#include "views/pane_text_commands.h"
#include "views/text_view.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

namespace {

constexpr const char* kLoadingPage = "Loading...";

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString(), false); }

// The viewer of resource text: entry text comes from other people's modules, so the
// page loads nothing from outside itself (no pictures from disk, no style sheets).
// An empty answer must still be a value: for a null one the document goes and reads
// the file itself ("<img src=/dev/zero>" would never end).
class TResourceHtmlView : public THtmlView {
public:
    using THtmlView::THtmlView;
    // Where the last click let go of the mouse: the link there is the one it followed.
    QPoint ReleasePos() const { return releasePos_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        releasePos_ = event->position().toPoint();
        THtmlView::mouseReleaseEvent(event);
    }

private:
    QPoint releasePos_;
};

// The link as the page wrote it: the viewer hands links over as URLs, which encode
// "|" and decode "%20", so the written link is taken from the text where it is the
// same link; otherwise the URL's decoded form.
QString WrittenLink(const QTextBrowser& view, const QUrl& url, const QPoint& at) {
    for (const QString& written : {view.anchorAt(at), view.textCursor().charFormat().anchorHref()})
        if (!written.isEmpty() && QUrl(written) == url) return written;
    return url.toString(QUrl::FullyDecoded);
}

}  // namespace

TFrameResourceView::TFrameResourceView(QWidget* parent) : QWidget(parent) {
    auto* view = new TResourceHtmlView(this);
    view_ = view;
    view_->setObjectName(QStringLiteral("ResourceHTMLView"));
    popup_ = new THoverPopup(this, kPopupDelayMs);
    commands_ = new TPaneTextCommands(*view_, *this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    ApplyDisplay(display_);

    connect(view_, &QTextBrowser::anchorClicked, this,
            [this, view](const QUrl& url) { FollowLink(WrittenLink(*view, url, view->ReleasePos())); });
    connect(view_, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, &TFrameResourceView::OnLinkHovered);
    connect(view_, &THtmlView::SearchKeyStep, this, &TFrameResourceView::GotoSearchKey);
    connect(view_, &THtmlView::RightClicked, this, &TFrameResourceView::OnRightClicked);
    connect(view_, &THtmlView::MenuKeyPressed, this, &TFrameResourceView::OnMenuKey);
    connect(view_, &THtmlView::DoubleClicked, this, [this](const QPoint&) { OnDoubleClicked(); });
}

TFrameResourceView::~TFrameResourceView() = default;

void TFrameResourceView::SetHost(TViewHost* host) {
    host_ = host;
    commands_->SetHost(host);
}

void TFrameResourceView::SetLibrary(const TModuleLibrary& library) { library_ = &library; }

void TFrameResourceView::SetEditCommands(TCommand editEntry, TCommand editComment) {
    editEntry_ = std::move(editEntry);
    editComment_ = std::move(editComment);
}

void TFrameResourceView::SetFindCaption(const QString& caption, std::function<void()> revealPanel) {
    commands_->SetFindCaption(caption, std::move(revealPanel));
}

void TFrameResourceView::ApplyDisplay(const TPropertiesResourceView& display) {
    display_ = display;
    // The built-in colours are made readable on the page, and follow the desktop's palette.
    ApplyViewDisplay(*view_, {display.MainFont, display.MainSize, display.BackgroundColor, display.TextColor,
                              display.LinkColor});
}

void TFrameResourceView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || source_.isEmpty() || page_.Html.empty()) return;
    const int position = ScrollPosition();
    try {
        ShowEntry(shownHtml_, title_, shownHighlightEnd_, shownHighlightVerse_);
    } catch (const std::exception&) {
        // It could not be built when it was first shown either; the placeholder stays.
        return;
    }
    SetScrollPosition(position);
}

void TFrameResourceView::ShowEntry(const std::string& html, const std::string& title, int highlightEnd,
                                   int highlightVerse) {
    title_ = title;
    if (&html != &shownHtml_) shownHtml_ = html;
    shownHighlightEnd_ = highlightEnd;
    shownHighlightVerse_ = highlightVerse;
    searchKeyIndex_ = -1;
    popup_->Cancel();
    // The pane's palette: the viewer's holds the colours set for the page before.
    const QPalette& palette = this->palette();
    TResourcePageInput input;
    input.Html = html;
    input.Title = title;
    input.Subtitle = subtitle_;
    input.HighlightVerse = highlightVerse;
    input.HighlightEnd = highlightEnd;
    input.ReferenceBible = library_ ? library_->KJVBible() : nullptr;
    input.LinkMultipleVerses = Settings().LinkMultipleVerses;
    input.HighlightColor = ResolveSystemColor(Settings().KeyHilightColor, palette);
    input.HighlightTextColor = TextColorOn(input.HighlightColor);
    input.Background = ResolveSystemColor(display_.BackgroundColor, palette);
    input.SearchKeys = &searchKeys_;
    try {
        page_ = BuildResourcePage(input);
    } catch (...) {
        // The user sees that nothing came, not the entry before.
        page_ = TResourcePage{};
        LoadPage(QString::fromLatin1(kLoadingPage));
        throw;
    }
    LoadPage(AnsiText(page_.Html));
    if (!page_.ScrollAnchor.empty()) ScrollToAnchor(QString::fromStdString(page_.ScrollAnchor));
}

void TFrameResourceView::ShowModuleEntry(const TZBDictionaryModule& module, int entry, const std::string& title,
                                         int highlightEnd, int highlightVerse) {
    std::string text;
    try {
        text = module.GetEntryText(entry);
    } catch (const std::exception& e) {
        text = "<p><i>" + HtmlEscape(e.what()) + "</i></p>";
    }
    ShowEntry(text, title, highlightEnd, highlightVerse);
}

void TFrameResourceView::Clear() {
    title_.clear();
    page_ = TResourcePage{};
    searchKeyIndex_ = -1;
    popup_->Cancel();
    LoadPage(QString());
}

void TFrameResourceView::LoadPage(const QString& html) {
    source_ = html;
    view_->setHtml(source_);
    IndexAnchors();
    emit PageShown();
}

void TFrameResourceView::IndexAnchors() {
    anchors_.clear();
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next()) {
        // A name is carried by the first character of its anchor only; a highlighted
        // word's anchor runs on as far as its highlight does.
        std::vector<std::string> open;
        QBrush highlight;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const int end = fragment.position() + fragment.length();
            const QStringList names = format.anchorNames();
            if (names.isEmpty()) {
                if (!open.empty() && highlight.style() != Qt::NoBrush && format.background() == highlight)
                    for (const std::string& name : open) anchors_[name].second = end;
                else open.clear();
                continue;
            }
            open.clear();
            highlight = format.background();
            for (const QString& name : names) {
                const std::string key = name.toLower().toStdString();
                if (anchors_.try_emplace(key, fragment.position(), end).second) open.push_back(key);
            }
        }
    }
}

int TFrameResourceView::DocumentY(int position) const {
    QTextCursor cursor(view_->document());
    cursor.setPosition(std::clamp(position, 0, view_->document()->characterCount() - 1));
    return view_->cursorRect(cursor).top() + view_->verticalScrollBar()->value();
}

bool TFrameResourceView::ScrollToAnchor(const QString& name) {
    auto it = anchors_.find(name.toLower().toStdString());
    if (it == anchors_.end()) return false;
    kvx::SetScrollPosition(*view_, DocumentY(it->second.first));
    return true;
}

void TFrameResourceView::GotoSearchKey(bool forward) {
    const int count = page_.SearchKeyCount;
    if (count == 0) return;
    searchKeyIndex_ = StepSearchKey(searchKeyIndex_, count, forward);
    auto it = anchors_.find(Format("skey%d", searchKeyIndex_));
    if (it == anchors_.end()) return;
    ScrollToAnchor(QString::fromStdString(it->first));
    // The anchor holds the highlighted word and nothing else.
    QTextCursor selection(view_->document());
    selection.setPosition(it->second.first);
    selection.setPosition(it->second.second, QTextCursor::KeepAnchor);
    view_->setTextCursor(selection);
}

void TFrameResourceView::FollowLink(const QString& href) {
    if (!host_) return;
    TResourceClickContext context;
    context.CurrentBible = host_->CurrentBible();
    if (library_) {
        context.HebrewLexicon = library_->StrHebModule();
        context.GreekLexicon = library_->StrGrkModule();
        context.StrongsLinkBible = library_->StrongsLinkBible();
    }
    if (shownModule_) context.EntryLinkCount = static_cast<int>(shownModule_->EntryTitles().size());
    const TResourceClick click = ResourceLinkClick(ToAnsi(href), context);
    using K = TResourceClickKind;
    switch (click.Kind) {
        case K::None: break;
        case K::Anchor: ScrollToAnchor(AnsiText(click.Text)); break;
        case K::EditEntry:
            if (editEntry_) editEntry_();
            break;
        case K::EditComment:
            if (editComment_) editComment_();
            break;
        case K::StrongsSearch: host_->SearchBible(click.Text, context.StrongsLinkBible); break;
        case K::LexiconEntry: host_->ShowBookEntry(*click.Lexicon, click.Number, 0); break;
        case K::EntryLink:
            if (entryLink_) entryLink_(click.Number);
            break;
        case K::ResourceLink: host_->FollowResourceLink(click.Text); break;
        case K::GoToVerse: host_->ShowBibleVerse(click.Number, true); break;
        case K::VerseList:
            host_->ShowVerseList(kReferencesListTitle, host_->CurrentBible(), click.Verses);
            if (click.Truncated)
                host_->ShowStatus(Format("Only the first %zu verses of the link are listed.", click.Verses.size()));
            break;
        case K::OpenUrl:
        case K::OpenFile: {
            TDesktop* desktop = host_->Desktop();
            const bool opened =
                desktop && (click.Kind == K::OpenUrl ? desktop->OpenUrl(click.Text) : desktop->OpenFile(click.Text));
            if (!opened) host_->ShowStatus("Cannot open " + click.Text + ".");
            break;
        }
        case K::Refused: host_->Messages().Show(TMessageKind::Warning, "", click.Text); break;
    }
}

QString TFrameResourceView::PopupText(const QString& href) const {
    TResourcePopupContext context;
    context.CurrentBible = host_ ? host_->CurrentBible() : nullptr;
    context.PreviewWithKJV = previewWithKJV_;
    if (library_) {
        context.KJVBible = library_->KJVBible();
        context.HebrewLexicon = library_->StrHebModule();
        context.GreekLexicon = library_->StrGrkModule();
    }
    return QString::fromStdString(ResourcePopupText(ToAnsi(href), context));
}

void TFrameResourceView::OnLinkHovered(const QUrl& url) {
    const QString link = url.isEmpty() ? QString() : WrittenLink(*view_, url, view_->PointerPos());
    if (link.isEmpty()) {
        popup_->Cancel();
        return;
    }
    popup_->ShowLater(PopupText(link), QCursor::pos());
}

void TFrameResourceView::OnRightClicked(const QPoint& pos) {
    if (!onRightClick_) return;
    menuPosition_ = view_->viewport()->mapToGlobal(pos);
    QTextCursor word = view_->cursorForPosition(pos);
    word.select(QTextCursor::WordUnderCursor);
    onRightClick_(ToAnsi(view_->anchorAt(pos)), std::string(), ToAnsi(commands_->SelectedText()),
                  ToAnsi(word.selectedText()));
}

void TFrameResourceView::OnMenuKey() {
    if (!onRightClick_) return;
    // The link and word at the caret when it is in sight, otherwise none at the top.
    const QRect caret = view_->cursorRect();
    const bool inSight = view_->viewport()->rect().intersects(caret);
    const QPoint at = inSight ? QPoint(caret.left() + 1, caret.center().y()) : QPoint(0, 0);
    QTextCursor word = view_->textCursor();
    word.clearSelection();
    word.select(QTextCursor::WordUnderCursor);
    QTextCursor after(view_->document());
    after.setPosition(std::min(view_->textCursor().position() + 1, view_->document()->characterCount() - 1));
    menuPosition_ = view_->viewport()->mapToGlobal(inSight ? caret.bottomLeft() : at);
    onRightClick_(inSight ? ToAnsi(after.charFormat().anchorHref()) : std::string(), std::string(),
                  ToAnsi(commands_->SelectedText()), inSight ? ToAnsi(word.selectedText()) : std::string());
}

void TFrameResourceView::OnDoubleClicked() {
    // Trimmed of blanks and control characters, as a word to look up.
    const QString selected = commands_->SelectedText();
    qsizetype first = 0, last = selected.size();
    while (first < last && selected[first].unicode() < 33) ++first;
    while (last > first && selected[last - 1].unicode() < 33) --last;
    if (first < last && host_) host_->ResourceWordDoubleClicked(ToAnsi(selected.mid(first, last - first)));
}

void TFrameResourceView::CopyHtmlSource() { commands_->CopyHtmlSource(source_); }

int TFrameResourceView::ScrollPosition() const { return kvx::ScrollPosition(*view_); }

void TFrameResourceView::SetScrollPosition(int position) { kvx::SetScrollPosition(*view_, position); }

}  // namespace kvx
