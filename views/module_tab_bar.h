// The strip of module tabs above a pane's text: one tab per module, named by its
// abbreviation with the full name as the hint; tabs the user chose to hide stay out of
// sight. Filling it and choosing a tab from code are not reported as the user's choice.
#pragma once

#include <QColor>
#include <QTabBar>
#include <string>
#include <vector>

namespace kvx {

class TModuleTabBar : public QTabBar {
    Q_OBJECT
public:
    struct TTab {
        std::string Caption;  // Windows-1252
        std::string Hint;     // Windows-1252
        bool Shown = true;
    };

    explicit TModuleTabBar(QWidget* parent = nullptr);

    // Replaces the tabs.
    void SetTabs(const std::vector<TTab>& tabs);
    // Each tab shown as the flag says; when none would show, the first one does.
    void SetTabVisibility(const std::vector<bool>& shown);
    void RevealAllTabs();
    // Makes the tab visible and selects it without reporting the change.
    void SelectQuietly(int index);
    // The next visible tab after the selected one, round to the first; -1 when there
    // is no other.
    int NextVisibleTab() const;
    // Each tab's background: the corresponding colour where the flag is set, the
    // inactive colour elsewhere (books and commentaries mark the modules that have
    // what is shown). Without colours the style draws the tabs as it likes.
    void SetTabColours(const std::vector<bool>& corresponding, const QColor& correspondingColour,
                       const QColor& inactiveColour);
    // The background a tab is painted in; invalid when tabs are not coloured.
    QColor TabColour(int index) const;

signals:
    // The selected tab changed other than by SetTabs or SelectQuietly.
    void TabChosen(int index);
    // The menu of a tab was asked for (with the custom context menu policy).
    void TabMenuRequested(int index, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool quiet_ = false;
    std::vector<QColor> colours_;
};

}  // namespace kvx
