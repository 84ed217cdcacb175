// The strip of module tabs above a pane's text: one tab per module, named by its
// abbreviation with the full name as the hint; tabs the user chose to hide stay out of
// sight. Filling it and choosing a tab from code are not reported as the user's choice.
// The tabs are drawn as the "Tab Appearance" settings say: font, text colour, the
// colours of the current tab, of the others and of those with an entry for the place
// shown, the shape, and whether they are spread over the strip; the current tab's
// caption is bold.
#pragma once

#include <QColor>
#include <QTabBar>
#include <string>
#include <vector>

#include "render/display_options.h"

namespace kvx {

class TModuleTabBar : public QTabBar {
    Q_OBJECT
public:
    struct TTab {
        std::string Caption;  // Windows-1252
        std::string Hint;     // Windows-1252
        bool Shown = true;
    };
    // The tab shapes of the "RzTabsStyle" setting.
    enum class TShape { SingleSlant = 0, DoubleSlant = 1, CutCorner = 2, RoundCorners = 3 };

    explicit TModuleTabBar(QWidget* parent = nullptr);

    // Replaces the tabs, drawn as the settings say at that moment.
    void SetTabs(const std::vector<TTab>& tabs);
    // Each tab shown as the flag says; when none would show, the first one does.
    void SetTabVisibility(const std::vector<bool>& shown);
    void RevealAllTabs();
    // Makes the tab visible and selects it without reporting the change.
    void SelectQuietly(int index);
    // The next visible tab after the selected one, round to the first; -1 when there
    // is no other.
    int NextVisibleTab() const;
    // Takes the look of the tabs from the "Tab Appearance" settings again.
    void ApplyAppearance();
    // A tab that is not the current one is drawn in the corresponding colour when its
    // module has an entry for what the panels show.
    void SetTabCorresponding(int index, bool corresponding);
    // The same for every tab at once (books and commentaries mark the modules that
    // have what is shown).
    void SetTabsCorresponding(const std::vector<bool>& corresponding);
    bool TabCorresponding(int index) const;
    // The caption colour of a tab as it is drawn.
    QColor TabTextColor(int index) const;
    // What a tab is drawn with: its fill colour and its caption's font.
    QColor TabColor(int index) const;
    QFont TabFont(int index) const;
    TShape Shape() const { return shape_; }

signals:
    // The selected tab changed other than by SetTabs or SelectQuietly.
    void TabChosen(int index);
    // The menu of a tab was asked for (with the custom context menu policy).
    void TabMenuRequested(int index, const QPoint& globalPos);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // How far a slanted or cut edge reaches into a tab.
    int EdgeInset() const;

    bool quiet_ = false;
    TColor textColor_ = kColorBtnText;
    TColor activeColor_ = kColorBtnFace;
    TColor inactiveColor_ = kColorBtnHighlight;
    TColor correspondingColor_ = kColorYellow;
    bool boldText_ = false;
    TShape shape_ = TShape::SingleSlant;
    std::vector<bool> corresponding_;
};

}  // namespace kvx
