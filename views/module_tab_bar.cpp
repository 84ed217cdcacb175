// One tab per module above the Bible pane and the book and commentary panes.
#include "views/module_tab_bar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

#include "views/view_display.h"

namespace kvx {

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
    for (const TTab& tab : tabs) {
        const int index = addTab(AnsiText(tab.Caption));
        setTabToolTip(index, AnsiText(tab.Hint));
        if (!tab.Shown) setTabVisible(index, false);
    }
    quiet_ = false;
    colours_.clear();
    // A tab bar that is not shown yet does not tell its layout that it has grown.
    updateGeometry();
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

void TModuleTabBar::SetTabColours(const std::vector<bool>& corresponding, const QColor& correspondingColour,
                                  const QColor& inactiveColour) {
    colours_.assign(static_cast<size_t>(count()), inactiveColour);
    for (size_t i = 0; i < colours_.size() && i < corresponding.size(); ++i)
        if (corresponding[i]) colours_[i] = correspondingColour;
    update();
}

QColor TModuleTabBar::TabColour(int index) const {
    return index >= 0 && static_cast<size_t>(index) < colours_.size() ? colours_[static_cast<size_t>(index)] : QColor();
}

void TModuleTabBar::paintEvent(QPaintEvent* event) {
    if (colours_.size() != static_cast<size_t>(count())) {
        QTabBar::paintEvent(event);
        return;
    }
    // The style's own tab shapes ignore a per-tab colour, so each tab is filled first
    // and only its label and a frame for the selected one are drawn over it.
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QRect r = tabRect(i).adjusted(1, 1, -1, 0);
        painter.fillRect(r, colours_[static_cast<size_t>(i)]);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (i == currentIndex()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            QFont bold = font();
            bold.setBold(true);
            painter.setFont(bold);
        } else {
            painter.setFont(font());
        }
        option.palette.setColor(QPalette::WindowText, Qt::black);
        option.palette.setColor(QPalette::ButtonText, Qt::black);
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    }
}

}  // namespace kvx
