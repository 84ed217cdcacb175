// Module tabs above a read-only text.
#include "views/tabbed_text_pane.h"

#include <QVBoxLayout>

namespace kvx {

TTabbedTextPane::TTabbedTextPane(QWidget* parent) : QWidget(parent) {
    tabs_ = new TModuleTabBar(this);
    text_ = new THtmlBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(text_, 1);
    connect(tabs_, &TModuleTabBar::TabChosen, this, [this](int index) { TabSelected(index); });
}

int TTabbedTextPane::TabCount() const { return tabs_->count(); }

bool TTabbedTextPane::TabVisible(int index) const { return tabs_->isTabVisible(index); }

void TTabbedTextPane::SetTabs(const std::vector<TTab>& tabs) {
    tabs_->SetTabs(tabs);
    text_->clear();
}

void TTabbedTextPane::SetTabVisibility(const std::vector<bool>& shown) { tabs_->SetTabVisibility(shown); }

void TTabbedTextPane::RevealAllTabs() { tabs_->RevealAllTabs(); }

void TTabbedTextPane::SelectTab(int index) { tabs_->SelectQuietly(index); }

int TTabbedTextPane::SelectedTab() const { return tabs_->currentIndex(); }

int TTabbedTextPane::ScrollPosition() const { return kvx::ScrollPosition(*text_); }

void TTabbedTextPane::SetScrollPosition(int position) { kvx::SetScrollPosition(*text_, position); }

void TTabbedTextPane::SetDisplay(const TViewDisplay& display) { ApplyViewDisplay(*text_, display); }

}  // namespace kvx
