// One tab per module above the Bible pane and the book and commentary panes.
#include "views/module_tab_bar.h"

#include "views/html_view.h"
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
        setTabToolTip(index, LabelPlainText(AnsiText(tab.Hint)));
        if (!tab.Shown) setTabVisible(index, false);
    }
    quiet_ = false;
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

}  // namespace kvx
