// The toolbar strip: Go to Verse, Quick Bible Search and the copy, search and layout
// buttons, their places in the settings file ("ControlBar"), and the two boxes' Enter.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/main_window.h"
#include "engine/search_commands.h"
#include "library/resource_panes.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/bible_view.h"
#include "views/suggest_search_dialog.h"
#include "views/view_display.h"

namespace kvx {

namespace {

// In the order of TToolbar, with their object names (the key prefixes of "ControlBar").
struct TToolbarRow {
    const char* Name;
    const char* Title;
    const char* Switch;
};
constexpr TToolbarRow kToolbars[kToolbarCount] = {
    {"gtv", "Go To Verse", "ActionViewGoToVerse"},
    {"qbs", "Quick Bible Search", "ActionViewQuickBibleSearch"},
    {"tbl", "Layout and Tabs", "ActionViewLayoutButtons"},
    {"tbs", "Search", "ActionViewSearchButtons"},
    {"tbc", "Copy", "ActionViewCopyButtons"},
};

// Two rows, so that a window of modest width shows every box and button: Go to Verse
// and Quick Bible Search, then the copy, search and layout buttons.
TControlBar DesignedControlBar() {
    TControlBar bar;
    bar[static_cast<size_t>(TToolbar::GoToVerse)] = {0, 0, true};
    bar[static_cast<size_t>(TToolbar::QuickBibleSearch)] = {1, 0, true};
    bar[static_cast<size_t>(TToolbar::CopyButtons)] = {0, 1, true};
    bar[static_cast<size_t>(TToolbar::SearchButtons)] = {1, 1, true};
    bar[static_cast<size_t>(TToolbar::LayoutAndTabs)] = {2, 1, true};
    return bar;
}

// A label that puts the focus into its box when clicked.
class TFocusLabel : public QLabel {
public:
    TFocusLabel(const QString& text, QWidget* buddy) : QLabel(text) { setBuddy(buddy); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (buddy()) buddy()->setFocus(Qt::MouseFocusReason);
        QLabel::mousePressEvent(event);
    }
};

// Entering the box selects all of its text, by key or by click.
class TSelectOnEnter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

}  // namespace

TControlBar TMain::DesignedToolbarPlaces() { return DesignedControlBar(); }

QToolBar* TMain::Toolbar(TToolbar which) const { return toolbars_[static_cast<size_t>(which)]; }

void TMain::CreateToolbars() {
    auto* selectAll = new TSelectOnEnter(this);
    for (size_t i = 0; i < kToolbarCount; ++i) {
        auto* bar = new QToolBar(QString::fromUtf8(kToolbars[i].Title), this);
        bar->setObjectName(QString::fromUtf8(kToolbars[i].Name));
        bar->setMovable(true);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolbars_[i] = bar;
        addToolBar(Qt::TopToolBarArea, bar);
        QToolBar* toolbar = bar;
        BindAction(kToolbars[i].Switch, {[toolbar] { toolbar->setVisible(toolbar->isHidden()); }, {},
                                         [toolbar] { return !toolbar->isHidden(); }, {}});
    }

    quickJump_ = new QLineEdit;
    quickJump_->setObjectName(QStringLiteral("EditQuickJump"));
    quickJump_->setAccessibleName(QStringLiteral("Go to Verse"));
    quickJump_->setToolTip(QStringLiteral("Go to Verse (type reference + Enter)\nSet focus with F6"));
    quickJump_->setMinimumWidth(140);
    quickJump_->installEventFilter(selectAll);
    Toolbar(TToolbar::GoToVerse)->addWidget(new TFocusLabel(QStringLiteral("Go to Verse: "), quickJump_));
    Toolbar(TToolbar::GoToVerse)->addWidget(quickJump_);
    connect(quickJump_, &QLineEdit::returnPressed, this, &TMain::QuickJump);

    quickSearch_ = new QLineEdit;
    quickSearch_->setObjectName(QStringLiteral("EditQuickSearch"));
    quickSearch_->setAccessibleName(QStringLiteral("Quick Bible Search"));
    quickSearch_->setToolTip(QStringLiteral("Quick Bible Search (type word or words + Enter)\nSet focus with Shift+F2\n"
                                            "(Use F2 to perform advanced Bible search)"));
    quickSearch_->setMinimumWidth(160);
    quickSearch_->installEventFilter(selectAll);
    Toolbar(TToolbar::QuickBibleSearch)->addWidget(new TFocusLabel(QStringLiteral("Quick Search: "), quickSearch_));
    Toolbar(TToolbar::QuickBibleSearch)->addWidget(quickSearch_);
    connect(quickSearch_, &QLineEdit::returnPressed, this, &TMain::QuickSearch);

    for (const char* name : {"ActionMainCopy", "ActionMainAppend", "ActionCopyVerses", "ActionPrintVerses"})
        Toolbar(TToolbar::CopyButtons)->addAction(Action(name));
    for (const char* name : {"ActionSearchBible", "ActionSearchDictionary", "ActionSearchCommentary", "ActionBigSearch",
                             "ActionTopicGuide", "ActionTOC"})
        Toolbar(TToolbar::SearchButtons)->addAction(Action(name));
    for (const char* name : {"ActionRestoreLayout", "ActionSetLayoutClassic", "ActionSetLayoutBibleLeft",
                             "ActionSetLayoutBibleLeft_RightTabbed", "ActionLayoutCustom", "ActionTabsShowAll",
                             "ActionTabsShowFavs"})
        Toolbar(TToolbar::LayoutAndTabs)->addAction(Action(name));
    auto* tabs = new QToolButton;
    tabs->setObjectName(QStringLiteral("ButtonTabs"));
    tabs->setText(QStringLiteral("Tabs"));
    tabs->setAccessibleName(QStringLiteral("Tabs"));
    tabs->setPopupMode(QToolButton::InstantPopup);
    auto* tabMenu = new QMenu(tabs);
    for (const char* name : {"ActionTabsConfigure", "ActionNextBibleTab", "ActionNextBookTab", "ActionNextCommentTab"})
        tabMenu->addAction(Action(name));
    connect(tabMenu, &QMenu::aboutToShow, this, &TMain::UpdateActions);
    tabs->setMenu(tabMenu);
    Toolbar(TToolbar::LayoutAndTabs)->addWidget(tabs);

    BindAction("ActionFocusQuickJump", {[this] {
                                            Toolbar(TToolbar::GoToVerse)->show();
                                            quickJump_->setFocus(Qt::ShortcutFocusReason);
                                            quickJump_->selectAll();
                                        },
                                        {}, {}, {}});
    BindAction("ActionFocusQuickBibleSearch", {[this] {
                                                   Toolbar(TToolbar::QuickBibleSearch)->show();
                                                   quickSearch_->setFocus(Qt::ShortcutFocusReason);
                                                   quickSearch_->selectAll();
                                               },
                                               {}, {}, {}});
}

QMenu* TMain::createPopupMenu() {
    // The strip's menu holds the five switches, brought up to date first.
    UpdateActions();
    auto* menu = new QMenu(this);
    for (const TToolbarRow& bar : kToolbars) menu->addAction(Action(bar.Switch));
    return menu;
}

void TMain::ApplyToolbarPlaces(const TControlBar& stored) {
    // A place off the strip (a negative row or order, or a row past the last there can
    // be) sends every toolbar to its designed place: a half-designed strip would tangle.
    TControlBar bar = stored;
    for (const TToolbarPlace& place : bar)
        if (place.Top < 0 || place.Top >= static_cast<int>(kToolbarCount) || place.Left < 0) {
            bar = DesignedControlBar();
            for (size_t i = 0; i < kToolbarCount; ++i) bar[i].Visible = stored[i].Visible;
            break;
        }
    std::vector<size_t> order(kToolbarCount);
    for (size_t i = 0; i < kToolbarCount; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return bar[a].Top != bar[b].Top ? bar[a].Top < bar[b].Top : bar[a].Left < bar[b].Left;
    });
    appliedPlaces_ = bar;
    for (QToolBar* toolbar : toolbars_) removeToolBar(toolbar);
    int row = -1;
    for (size_t i : order) {
        if (row != -1 && bar[i].Top != row) addToolBarBreak(Qt::TopToolBarArea);
        row = bar[i].Top;
        addToolBar(Qt::TopToolBarArea, toolbars_[i]);
        toolbars_[i]->setVisible(bar[i].Visible);
    }
}

TControlBar TMain::ToolbarPlaces() const {
    // Rows by their height on the strip and the order within each row, of the toolbars
    // shown; a hidden toolbar keeps the place it was given.
    std::vector<int> rows;
    for (QToolBar* toolbar : toolbars_)
        if (!toolbar->isHidden()) rows.push_back(toolbar->geometry().top());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    TControlBar bar = appliedPlaces_;
    for (size_t i = 0; i < kToolbarCount; ++i) {
        bar[i].Visible = !toolbars_[i]->isHidden();
        if (!bar[i].Visible) continue;
        const QRect place = toolbars_[i]->geometry();
        bar[i].Top = static_cast<int32_t>(std::find(rows.begin(), rows.end(), place.top()) - rows.begin());
        int left = 0;
        for (QToolBar* other : toolbars_)
            if (other != toolbars_[i] && !other->isHidden() && other->geometry().top() == place.top() &&
                other->geometry().left() < place.left())
                ++left;
        bar[i].Left = left;
    }
    return bar;
}

void TMain::QuickJump() {
    const TZBBibleModule* kjv = library_.KJVBible();
    if (!kjv) return;
    // Go to Verse's Enter goes to the first verse the reference names.
    const TTypedReference reference = ReadTypedReference(Utf8ToAnsi(quickJump_->text().toStdString(), false), *kjv);
    if (!reference.Message.empty()) {
        Messages().Show(TMessageKind::Information, "", reference.Message);
        return;
    }
    ShowBibleVerse(reference.VerseIndex + 1, false);
}

void TMain::QuickSearch() {
    TZBBibleModule* bible = CurrentBible();
    if (!bible) return;
    const std::string text = Utf8ToAnsi(quickSearch_->text().toStdString(), false);
    TDlgSuggestSearch* suggest = suggestDialog_;
    if (!suggest) suggest = suggestDialog_ = new TDlgSuggestSearch(this);
    auto choose = [this, suggest](const std::string& explanation, const std::vector<std::string>& words) {
        QApplication::restoreOverrideCursor();
        suggest->SetSuggestions(explanation, words);
        const bool chosen = Messages().Exec(*suggest) == QDialog::Accepted;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return chosen ? suggest->ChosenWords() : std::string();
    };
    ShowStatus("Searching...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TQuickSearchOutcome outcome;
    try {
        outcome = QuickBibleSearch(*bible, text, choose);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        ShowStatus("");
        throw;
    }
    QApplication::restoreOverrideCursor();
    ShowStatus("");
    using TKind = TQuickSearchOutcome::TKind;
    if (outcome.Kind == TKind::Ignored) return;
    quickSearch_->setText(AnsiText(outcome.BoxText));
    if (outcome.Kind == TKind::NotFound) Messages().Show(TMessageKind::Information, "", AnsiToUtf8(outcome.Message));
    if (outcome.Kind != TKind::Found) return;
    lastSearchKeys_ = outcome.Results.Keys;
    ShowVerseList(outcome.Results.Caption, bible, outcome.Results.Verses, outcome.Results.Keys);
    focusVerseListPending_ = true;
}

}  // namespace kvx
