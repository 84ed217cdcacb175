// The link pop-up window.
#include "views/hover_popup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "library/settings.h"
#include "platform/qt/system_colors.h"
#include "views/view_display.h"

namespace kvx {

namespace {

// Wide enough for a lexicon article to read as a paragraph, narrow enough to stay
// beside the text it explains.
constexpr int kMaxWidth = 460;
// Away from the pointer, so that the pop-up never covers the link it belongs to.
constexpr int kPointerOffset = 16;
constexpr int kTextMargin = 6;

// Articles are written as paragraphs; a pop-up wants them close together.
const char* const kPageStart =
    "<html><head><style>p { margin-top: 0px; margin-bottom: 4px; }</style></head><body>";
const char* const kPageEnd = "</body></html>";

}  // namespace

QFont PopupFont(const std::string& name, int pointSize) {
    // The panes' rule; a pop-up has no font of its own to keep, so without a name it
    // takes the desktop's.
    const QFont base = name.empty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QApplication::font();
    return PaneFont(name, pointSize, base);
}

THoverPopup::THoverPopup(QWidget* parent, int showDelayMs) : THtmlBrowser(parent), showDelayMs_(showDelayMs) {
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("HoverPopup"));
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    document()->setDocumentMargin(kTextMargin);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { ShowNow(pendingText_, pendingPos_); });
}

void THoverPopup::ShowLater(const QString& html, const QPoint& globalPos) {
    if (html.isEmpty()) {
        Cancel();
        return;
    }
    pendingText_ = html;
    pendingPos_ = globalPos;
    timer_.start(showDelayMs_);
}

void THoverPopup::ShowNow(const QString& html, const QPoint& globalPos) {
    timer_.stop();
    if (html.isEmpty()) {
        Cancel();
        return;
    }
    ApplyLook();
    shownText_ = html;
    setHtml(QLatin1String(kPageStart) + html + QLatin1String(kPageEnd));
    FitToText();
    Place(globalPos);
    show();
    raise();
}

void THoverPopup::Cancel() {
    timer_.stop();
    pendingText_.clear();
    shownText_.clear();
    hide();
}

void THoverPopup::ApplyLook() {
    const TSettings& s = Settings();
    setFont(PopupFont(s.ToolTipFontName, s.ToolTipFontSize));
    // The settings' system colours are the desktop's tool-tip colours.
    const QPalette desktop = QToolTip::palette();
    const QColor text = ToQColor(s.ToolTipTextColor, desktop);
    const QColor background = ToQColor(s.ToolTipBGColor, desktop);
    QPalette look = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) look.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) look.setColor(role, text);
    setPalette(look);
}

void THoverPopup::FitToText() {
    // As wide as the text needs up to the limit, then as high as it wraps to; measured
    // afresh for every text, so a short one never keeps a long one's size.
    QTextDocument* text = document();
    text->setTextWidth(kMaxWidth);
    const int width = static_cast<int>(std::ceil(std::min<qreal>(kMaxWidth, text->idealWidth())));
    text->setTextWidth(width);
    const int height = static_cast<int>(std::ceil(text->size().height()));
    const int frame = 2 * frameWidth();
    setFixedSize(width + frame, height + frame);
}

void THoverPopup::Place(const QPoint& globalPos) {
    QPoint at = globalPos + QPoint(kPointerOffset, kPointerOffset);
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Above or to the left of the pointer where the screen ends.
        if (at.x() + width() > area.right()) at.setX(std::max(area.left(), globalPos.x() - kPointerOffset - width()));
        if (at.y() + height() > area.bottom()) at.setY(std::max(area.top(), globalPos.y() - kPointerOffset - height()));
    }
    move(at);
}

}  // namespace kvx
