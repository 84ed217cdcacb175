// Fonts, colours, text conversion and scroll positions of the panes.
#include "views/view_display.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBrowser>

#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/qt/system_colors.h"

namespace kvx {

namespace {

constexpr const char* kFollowerName = "displayFollower";

void Apply(QTextBrowser& text, const TViewDisplay& display) {
    text.setFont(PaneFont(display.FontName, display.FontSize, text.font()));
    const QWidget* pane = text.parentWidget();
    const QPalette desktop = pane ? pane->palette() : QApplication::palette(&text);
    TPropertiesResourceView stored;
    stored.BackgroundColor = display.BackgroundColor;
    stored.TextColor = display.TextColor;
    stored.LinkColor = display.LinkColor;
    TPropertiesResourceView resolved = stored;
    for (TColor* color : {&resolved.BackgroundColor, &resolved.TextColor, &resolved.LinkColor})
        *color = ResolveSystemColor(*color, desktop);
    resolved = ReadableOnBackground(stored, resolved);
    QPalette palette = text.palette();
    palette.setColor(QPalette::Base, ToQColor(resolved.BackgroundColor, desktop));
    palette.setColor(QPalette::Text, ToQColor(resolved.TextColor, desktop));
    palette.setColor(QPalette::Link, ToQColor(resolved.LinkColor, desktop));
    text.setPalette(palette);
    // Links in HTML take the application's link colour, not the widget's; a style
    // sheet is what reaches them, at a cost on pages of thousands of links, so only
    // when the colour differs.
    const QColor link = ToQColor(resolved.LinkColor, desktop);
    text.document()->setDefaultStyleSheet(
        link == QApplication::palette().link().color()
            ? QString()
            : QStringLiteral("a[href] { color: %1; }").arg(link.name()));
}

// Keeps a text's colours in step with the pane around it: the pane hears of a new
// palette before the text does, and while it is told the pane already has it.
class TDisplayFollower : public QObject {
public:
    TDisplayFollower(QTextBrowser& text, QWidget& pane) : QObject(&text), text_(text) {
        setObjectName(QString::fromUtf8(kFollowerName));
        pane.installEventFilter(this);
    }
    TViewDisplay Display;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) Apply(text_, Display);
        return QObject::eventFilter(watched, event);
    }

private:
    QTextBrowser& text_;
};

}  // namespace

QFont PaneFont(const std::string& name, int size, const QFont& current) {
    QFont font = current;
    if (!name.empty()) {
        const QString family = QString::fromStdString(AnsiToUtf8(name));
        if (IsBuiltInFontName(name) && !QFontDatabase::hasFamily(family))
            font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        else
            font.setFamily(family);
    }
    if (size > 0) font.setPointSize(size);
    return font;
}

void ApplyViewDisplay(QTextBrowser& text, const TViewDisplay& display) {
    auto* follower = dynamic_cast<TDisplayFollower*>(
        text.findChild<QObject*>(QString::fromUtf8(kFollowerName), Qt::FindDirectChildrenOnly));
    if (!follower && text.parentWidget()) follower = new TDisplayFollower(text, *text.parentWidget());
    if (follower) follower->Display = display;
    Apply(text, display);
}

QString ModuleText(const std::string& text, bool isUtf8) {
    return QString::fromStdString(isUtf8 ? text : AnsiToUtf8(text));
}

QString AnsiText(const std::string& text) { return ModuleText(text, false); }

QString MenuText(const std::string& text) { return AnsiText(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

int ScrollPosition(const QTextBrowser& text) { return text.verticalScrollBar()->value(); }

void SetScrollPosition(QTextBrowser& text, int position) {
    QScrollBar* bar = text.verticalScrollBar();
    // A position waiting from an earlier call is superseded.
    delete bar->findChild<QObject*>(QStringLiteral("pendingScroll"), Qt::FindDirectChildrenOnly);
    bar->setValue(position);
    if (bar->value() == position || position <= 0) return;
    // Not laid out at its final size yet: apply it once the range has grown, unless the
    // user scrolls first.
    auto* pending = new QObject(bar);
    pending->setObjectName(QStringLiteral("pendingScroll"));
    QObject::connect(bar, &QScrollBar::rangeChanged, pending, [bar, pending, position](int, int max) {
        bar->setValue(position);
        if (max >= position) pending->deleteLater();
    });
    QObject::connect(bar, &QScrollBar::actionTriggered, pending, [pending](int) { pending->deleteLater(); });
}

}  // namespace kvx
