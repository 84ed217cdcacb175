// The preferences dialog: eight pages of controls over a TPreferences (library/
// preferences.h). It fills the controls, reads them back and hands them to whoever
// applies them; what applying does is decided below the window.
#pragma once

#include <QDialog>
#include <QToolButton>
#include <functional>

#include "library/preferences.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace kvx {

// A colour choice: a button showing the colour, whose menu offers "Default" (the box's
// own default, a desktop colour staying a desktop colour), basic colours and "Custom...".
class TColorBox : public QToolButton {
    Q_OBJECT
public:
    TColorBox(const QString& accessibleName, TColor defaultColor, QWidget* parent = nullptr);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

signals:
    void ColorChanged();

private:
    void Redraw();
    TColor color_;
    TColor default_;
};

class TDlgPrefs : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPrefs(QWidget* parent = nullptr);

    void Load(const TPreferences& values);
    // The controls as values; the module lists keep the loaded modules' order.
    TPreferences Values() const;
    // Called with the values by OK and "&Apply".
    void SetApply(std::function<void(const TPreferences&)> apply) { apply_ = std::move(apply); }
    void SetHelp(std::function<void()> help) { help_ = std::move(help); }
    // The "Set individual panel properties..." link.
    void SetPanelProperties(std::function<void()> open) { panelProperties_ = std::move(open); }
    void ShowPage(TPreferencesPage page);

    QTabWidget* Pages() const { return pages_; }
    QTreeWidget* VisibleTabs() const { return visibleTabs_; }
    QTreeWidget* MarginLinks() const { return marginLinks_; }

private:
    QWidget* FontsPage();
    QWidget* TabsPage();
    QWidget* VisibleTabsPage();
    QWidget* MarginLinksPage();
    QWidget* TextDisplayPage();
    QWidget* MiscPage();
    QWidget* LayoutPage();
    QWidget* SyncPage();
    void Applied();

    TPreferences loaded_;
    QTabWidget* pages_;
    // Fonts and Colors
    QFontComboBox* font_;
    QSpinBox* fontSize_;
    TColorBox *text_, *background_, *footnotes_, *bookLink_, *commentaryLink_, *strongsLink_, *highlight_;
    QFontComboBox* popupFont_;
    QSpinBox* popupSize_;
    TColorBox *popupText_, *popupBackground_;
    QLabel* panelLink_;
    // Library Tabs Appearance
    QFontComboBox* tabFont_;
    QSpinBox* tabSize_;
    TColorBox *tabText_, *tabActive_, *tabInactive_, *tabCorresponding_;
    QComboBox* tabStyle_;
    QCheckBox* tabAlign_;
    // Visible Library Tabs, Bible Margin Links
    QTreeWidget* visibleTabs_;
    QRadioButton *startupSelected_, *startupAll_;
    QTreeWidget* marginLinks_;
    // Text Display Options
    QComboBox* linkStyle_;
    QComboBox* startupVerse_;
    QCheckBox *incChPrev_, *incChNext_, *listFootnotes_, *listCommentaryLinks_, *listBookLinks_, *listEditLinks_;
    // Misc. Options
    QComboBox* searchDefault_;
    QCheckBox *editorOnTop_, *editorRaw_, *clearMRUs_, *hotKey_, *plainCopy_, *updateReminder_;
    QSpinBox* updateInterval_;
    // Layout Options
    QCheckBox *autoHide_, *reuseLists_, *reuseTrees_;
    // Sync Options
    QCheckBox* syncCommentary_;
    QRadioButton *activeCommentary_, *favoriteCommentary_;
    QComboBox* commentaries_;
    QCheckBox* syncGuide_;
    QButtonGroup* wordAction_;
    QComboBox* books_;
    QCheckBox *tagGoToVerse_, *resourceTopicGuide_;

    std::function<void(const TPreferences&)> apply_;
    std::function<void()> help_;
    std::function<void()> panelProperties_;
};

// "Set Individual Panel Fonts and Colors": the four panels' fonts and colours, each
// group off while it follows the defaults.
class TDlgPrefsPanelProps : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPrefsPanelProps(QWidget* parent = nullptr);
    void Load(const TPanelPropertiesSet& panels);
    TPanelPropertiesSet Values() const;
    // Called with the values by OK and "Apply".
    void SetApply(std::function<void(const TPanelPropertiesSet&)> apply) { apply_ = std::move(apply); }
    QCheckBox* UseDefaults(TPanelKind panel) const { return groups_[static_cast<size_t>(panel)].useDefaults; }
    QFontComboBox* Font(TPanelKind panel) const { return groups_[static_cast<size_t>(panel)].font; }

private:
    struct TGroup {
        QFontComboBox* font = nullptr;
        QSpinBox* size = nullptr;
        TColorBox* text = nullptr;
        TColorBox* background = nullptr;
        QCheckBox* useDefaults = nullptr;
    };
    std::array<TGroup, kPanelKindCount> groups_;
    std::function<void(const TPanelPropertiesSet&)> apply_;
};

}  // namespace kvx
