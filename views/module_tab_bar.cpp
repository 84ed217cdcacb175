// One tab per module above the Bible pane and the book and commentary panes, drawn as
// the "Tab Appearance" settings say.
#include "views/module_tab_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

#include "library/settings.h"
#include "platform/qt/system_colors.h"
#include "views/html_view.h"
#include "views/view_display.h"

namespace kvx {

namespace {

// The tabs that are not current stand this much lower than the current one.
constexpr int kInactiveDrop = 2;
// The widest slant or cut of a tab's edge, and the radius of round corners.
constexpr int kMaxEdgeInset = 8;
constexpr int kCornerRadius = 4;

}  // namespace

TModuleTabBar::TModuleTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDocumentMode(true);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!quiet_) emit TabChosen(index);
    });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int tab = tabAt(pos);
        if (tab >= 0) emit TabMenuRequested(tab, mapToGlobal(pos));
    });
}

void TModuleTabBar::SetTabs(const std::vector<TTab>& tabs) {
    quiet_ = true;
    while (count() > 0) removeTab(0);
    corresponding_.assign(tabs.size(), false);
    // The settings have been read by now, which they are not when the bar is made.
    ApplyAppearance();
    for (const TTab& tab : tabs) {
        const int index = addTab(AnsiText(tab.Caption));
        setTabToolTip(index, LabelPlainText(AnsiText(tab.Hint)));
        if (!tab.Shown) setTabVisible(index, false);
    }
    quiet_ = false;
    corresponding_.assign(tabs.size(), false);
    // A tab bar that is not shown yet does not tell its layout that it has grown.
    updateGeometry();
}

void TModuleTabBar::ApplyAppearance() {
    const TSettings& s = Settings();
    setFont(PaneFont(s.RzTabsFont, s.RzTabsFontSize, font()));
    textColor_ = s.RzTabsTextColor;
    activeColor_ = s.RzTabsActiveColor;
    inactiveColor_ = s.RzTabsInactiveColor;
    correspondingColor_ = s.RzTabsCorrespondingColor;
    boldText_ = s.RzTabsTextBold;
    shape_ = static_cast<TShape>(std::clamp(s.RzTabsStyle, 0, static_cast<int>(TShape::RoundCorners)));
    setExpanding(s.RzTabsAlign);
    update();
}

void TModuleTabBar::SetTabCorresponding(int index, bool corresponding) {
    if (index < 0 || index >= count()) return;
    if (corresponding_.size() < static_cast<size_t>(count()))
        corresponding_.resize(static_cast<size_t>(count()), false);
    corresponding_[static_cast<size_t>(index)] = corresponding;
    update();
}

QColor TModuleTabBar::TabColor(int index) const {
    TColor color = inactiveColor_;
    if (index == currentIndex()) color = activeColor_;
    else if (index >= 0 && static_cast<size_t>(index) < corresponding_.size() &&
             corresponding_[static_cast<size_t>(index)])
        color = correspondingColor_;
    return ToQColor(color, palette());
}

QColor TModuleTabBar::TabTextColor(int index) const {
    // A caption colour the user chose is drawn as chosen. The desktop's button text is
    // made readable on the tab: a dark theme's light text on the yellow of a tab that
    // comments the verse would hardly show.
    if (!IsSystemColor(textColor_)) return ToQColor(textColor_, palette());
    const QColor fill = TabColor(index);
    const TColor background = fill.red() | fill.green() << 8 | fill.blue() << 16;
    return ToQColor(ReadableColor(ResolveSystemColor(textColor_, palette()), background), palette());
}

QFont TModuleTabBar::TabFont(int index) const {
    QFont caption = font();
    caption.setBold(boldText_ || index == currentIndex());
    return caption;
}

int TModuleTabBar::EdgeInset() const { return std::min(kMaxEdgeInset, fontMetrics().height() / 2); }

QSize TModuleTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    // Room for the caption in bold, which it is whenever the tab is the current one,
    // and for the slanted or cut edges.
    QFont bold = font();
    bold.setBold(true);
    const QString caption = tabText(index);
    size.rwidth() += QFontMetrics(bold).horizontalAdvance(caption) - fontMetrics().horizontalAdvance(caption);
    const int edges = shape_ == TShape::DoubleSlant ? 2 : (shape_ == TShape::RoundCorners ? 0 : 1);
    size.rwidth() += edges * EdgeInset();
    return size;
}

void TModuleTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline = palette().color(QPalette::Mid);
    // The line the tabs stand on; the current tab opens into the text below.
    painter.setPen(outline);
    painter.drawLine(0, height() - 1, width(), height() - 1);

    auto outlineOf = [this](const QRectF& r) {
        const qreal inset = EdgeInset();
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        switch (shape_) {
            case TShape::SingleSlant:
                path.lineTo(r.left(), r.top());
                path.lineTo(r.right() - inset, r.top());
                break;
            case TShape::DoubleSlant:
                path.lineTo(r.left() + inset, r.top());
                path.lineTo(r.right() - inset, r.top());
                break;
            case TShape::CutCorner:
                path.lineTo(r.left(), r.top());
                path.lineTo(r.right() - inset, r.top());
                path.lineTo(r.right(), r.top() + inset);
                break;
            case TShape::RoundCorners:
                path.lineTo(r.left(), r.top() + kCornerRadius);
                path.quadTo(r.left(), r.top(), r.left() + kCornerRadius, r.top());
                path.lineTo(r.right() - kCornerRadius, r.top());
                path.quadTo(r.right(), r.top(), r.right(), r.top() + kCornerRadius);
                break;
        }
        path.lineTo(r.right(), r.bottom());
        return path;
    };

    // The others first, so that the current tab lies over its neighbours' edges.
    std::vector<int> order;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && i != currentIndex()) order.push_back(i);
    if (currentIndex() >= 0 && isTabVisible(currentIndex())) order.push_back(currentIndex());
    for (int i : order) {
        const bool current = i == currentIndex();
        const QRectF shape =
            QRectF(tabRect(i)).adjusted(0.5, current ? 0.5 : kInactiveDrop + 0.5, -0.5, current ? 0.5 : -0.5);
        const QPainterPath path = outlineOf(shape);
        painter.fillPath(path, TabColor(i));
        painter.setPen(outline);
        painter.drawPath(path);

        QStyleOptionTab option;
        initStyleOption(&option, i);
        if (!current) option.rect.translate(0, kInactiveDrop / 2);
        const QColor text = TabTextColor(i);
        option.palette.setColor(QPalette::WindowText, text);
        option.palette.setColor(QPalette::ButtonText, text);
        painter.setFont(TabFont(i));
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    }
}

void TModuleTabBar::SetTabVisibility(const std::vector<bool>& shown) {
    bool any = false;
    for (int i = 0; i < count() && static_cast<size_t>(i) < shown.size(); ++i) {
        setTabVisible(i, shown[static_cast<size_t>(i)]);
        any = any || shown[static_cast<size_t>(i)];
    }
    if (!any && count() > 0) setTabVisible(0, true);
    updateGeometry();
}

void TModuleTabBar::RevealAllTabs() {
    for (int i = 0; i < count(); ++i) setTabVisible(i, true);
    updateGeometry();
}

void TModuleTabBar::SelectQuietly(int index) {
    quiet_ = true;
    setTabVisible(index, true);
    setCurrentIndex(index);
    quiet_ = false;
    updateGeometry();
}

int TModuleTabBar::NextVisibleTab() const {
    const int tabs = count();
    for (int step = 1; step < tabs; ++step) {
        const int index = (currentIndex() + step) % tabs;
        if (isTabVisible(index)) return index;
    }
    return -1;
}

void TModuleTabBar::SetTabsCorresponding(const std::vector<bool>& corresponding) {
    corresponding_ = corresponding;
    corresponding_.resize(static_cast<size_t>(count()), false);
    update();
}

bool TModuleTabBar::TabCorresponding(int index) const {
    return index >= 0 && static_cast<size_t>(index) < corresponding_.size() && corresponding_[static_cast<size_t>(index)];
}

}  // namespace kvx
