// The main window's commands: each row of the command table that this window can carry
// out is bound here to its work and its enabling rule. Commands of other windows bind
// their rows in their own files the same way.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStatusBar>
#include <QTextBrowser>

#include "app/main_window.h"
#include "app/startup_forms.h"
#include "library/main_commands.h"
#include "library/settings.h"
#include "library/startup_state.h"
#include "library/update_check.h"
#include "platform/qt/desktop_services.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/pane_text_commands.h"
#include "views/resource_view.h"
#include "views/text_view.h"

namespace kvx {

TMain::TFocusedDisplay TMain::FocusedDisplay() const {
    TFocusedDisplay display;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this) return display;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* text = qobject_cast<TFrameTextView*>(w)) {
            display.Commands = &text->Commands();
            break;
        }
        if (auto* resource = qobject_cast<TFrameResourceView*>(w)) {
            display.Commands = &resource->Commands();
            break;
        }
    }
    if (!display.Commands) return display;
    if (bibleView_->isAncestorOf(focus)) display.Kind = "Bible";
    else if (bookView_->isAncestorOf(focus)) display.Kind = "Book";
    else if (commentaryView_->isAncestorOf(focus)) display.Kind = "Commentary";
    else display.Kind = "Verse List";
    return display;
}

namespace {

// The edit box with the focus, or the edit box of the combo box with the focus.
QLineEdit* FocusedEdit() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->lineEdit();
    return nullptr;
}

}  // namespace

void TMain::StepFonts(bool larger) {
    if (!StepFontSizes(Settings(), larger)) return;
    bibleView_->Refresh();
    if (!library_.BookModules().empty()) bookView_->ApplyDisplaySettings();
    if (!library_.CommentaryModules().empty()) commentaryView_->ApplyDisplaySettings();
    emit FontSizesChanged();
}

void TMain::BindActions() {
    auto always = std::function<bool()>();
    auto hasBooks = [this] { return !library_.BookModules().empty(); };
    auto hasCommentaries = [this] { return !library_.CommentaryModules().empty(); };

    // File
    BindAction("ActionExit", {[this] { close(); }, always, {}, {}});
    BindAction("ActionExitNoLayoutSave", {[this] {
                                              StartupState().ExitWithoutLayoutSave = true;
                                              close();
                                          },
                                          always, {}, {}});

    // Edit: the focused display's selection, or the focused edit box's.
    BindAction("ActionMainCopy", {[this] {
                                      if (QLineEdit* edit = FocusedEdit()) edit->copy();
                                      else if (TPaneTextCommands* c = FocusedDisplay().Commands) c->CopySelection();
                                  },
                                  [this] {
                                      if (QLineEdit* edit = FocusedEdit()) return edit->hasSelectedText();
                                      const TPaneTextCommands* c = FocusedDisplay().Commands;
                                      return c && c->HasSelection();
                                  },
                                  {}, {}});
    BindAction("ActionMainAppend", {[this] {
                                        if (TPaneTextCommands* c = FocusedDisplay().Commands) c->AppendSelection();
                                    },
                                    [this] {
                                        const TPaneTextCommands* c = FocusedDisplay().Commands;
                                        return c && c->HasSelection();
                                    },
                                    {}, {}});

    // View: the panels.
    BindAction("ActionViewVerseList", {[this] { resultsPanel_->toggleViewAction()->trigger(); }, always, {},
                                       [this] {
                                           return (resultsPanel_->isVisible() ? QStringLiteral("Close ")
                                                                              : QStringLiteral("Show ")) +
                                                  resultsPanel_->windowTitle();
                                       }});
    struct TPanelSwitch {
        const char* name;
        QDockWidget* panel;
        std::function<bool()> enabled;
    };
    for (const TPanelSwitch& p : {TPanelSwitch{"ActionViewBible", biblePanel_, always},
                                  TPanelSwitch{"ActionViewDict", bookPanel_, hasBooks},
                                  TPanelSwitch{"ActionViewComment", commentaryPanel_, hasCommentaries}}) {
        QDockWidget* panel = p.panel;
        BindAction(p.name, {[panel] { panel->toggleViewAction()->trigger(); }, p.enabled,
                            [panel] { return panel->toggleViewAction()->isChecked(); }, {}});
    }
    BindAction("ActionFontPlus", {[this] { StepFonts(true); }, [] { return CanStepFontSizes(Settings(), true); }, {}, {}});
    BindAction("ActionFontMinus",
               {[this] { StepFonts(false); }, [] { return CanStepFontSizes(Settings(), false); }, {}, {}});
    BindAction("ActionRestoreLayout", {[this] { ApplyNamedLayout(Settings().LastSetLayout); }, always, {}, {}});
    BindAction("ActionSetLayoutClassic", {[this] { ApplyNamedLayout(LayoutClassic); }, always, {}, {}});
    BindAction("ActionSetLayoutBibleLeft", {[this] { ApplyNamedLayout(LayoutBibleLeft); }, always, {}, {}});
    BindAction("ActionSetLayoutBibleLeft_RightTabbed",
               {[this] { ApplyNamedLayout(LayoutBibleLeftResultsRight); }, always, {}, {}});
    BindAction("ActionTabsShowAll", {[this] { ShowAllTabs(); }, always, {}, {}});
    BindAction("ActionTabsShowFavs", {[this] { ShowSelectedTabs(); }, always, {}, {}});
    BindAction("ActionNextBibleTab", {[this] { bibleView_->NextTab(); }, always, {}, {}});
    BindAction("ActionNextBookTab", {[this] { bookView_->NextHighlightedTab(); }, hasBooks, {}, {}});
    BindAction("ActionNextCommentTab", {[this] { commentaryView_->NextHighlightedTab(); }, hasCommentaries, {}, {}});

    // Search: find in the focused display, named after it.
    BindAction("ActionFindInText", {[this] {
                                        if (TPaneTextCommands* c = FocusedDisplay().Commands) c->OpenFind();
                                    },
                                    [this] { return FocusedDisplay().Commands != nullptr; }, {},
                                    [this] {
                                        const TFocusedDisplay d = FocusedDisplay();
                                        return QStringLiteral("Find in focused panel text (%1)...")
                                            .arg(d.Commands ? QString::fromUtf8(d.Kind) : QStringLiteral("N/A"));
                                    }});

    // Focus and switching.
    BindAction("ActionFocusBible", {[this] {
                                        BringForward(biblePanel_);
                                        bibleView_->Text()->setFocus();
                                    },
                                    always, {}, {}});
    BindAction("ActionFocusBook", {[this] {
                                       BringForward(bookPanel_);
                                       bookView_->Text()->setFocus();
                                   },
                                   hasBooks, {}, {}});
    BindAction("ActionFocusComment", {[this] {
                                          BringForward(commentaryPanel_);
                                          commentaryView_->Text()->setFocus();
                                      },
                                      hasCommentaries, {}, {}});
    BindAction("ActionFocusVL", {[this] {
                                     BringForward(resultsPanel_);
                                     if (QWidget* content = resultsPanel_->widget()) content->setFocus();
                                 },
                                 always, {}, {}});
    auto stepBible = [this](int step) {
        const int count = static_cast<int>(library_.BibleModules().size());
        if (count < 2) return;
        ShowBible(((std::max(bibleView_->CurrentIndex(), 0) + step) % count + count) % count);
    };
    auto twoBibles = [this] { return library_.BibleModules().size() >= 2; };
    BindAction("ActionNextBible", {[stepBible] { stepBible(1); }, twoBibles, {}, {}});
    BindAction("ActionPrevBible", {[stepBible] { stepBible(-1); }, twoBibles, {}, {}});

    // Help
    BindAction("ActionOpenHelp", {[this] {
                                      if (context_.Help) context_.Help->ShowContents();
                                  },
                                  always, {}, {}});
    BindAction("ActionQuickStart", {[this] {
                                        if (context_.Help) context_.Help->ShowTopic(kQuickStartHelpTopic);
                                    },
                                    always, {}, {}});
    BindAction("ActionCheckUpdates", {[this] { OpenUpdatePage(); }, always, {}, {}});

    BindVerseActions();
    BindWindowActions();
}

void TMain::RunIdleSteps() {
    // The docking site is the window itself, always shown; the custom scroll bar and
    // the build-progress window have no counterpart here.
    if (focusVerseListPending_) {
        focusVerseListPending_ = false;
        if (QAction* focus = Action("ActionFocusVL")) focus->trigger();
    }
    // The verse-list commands join when verse lists have commands of their own; the
    // four rows stay unbound until then.
    // The book view's entry drop-down fits the tab area it opens over.
    auto fitDropDown = [](TFrameEntryPane* pane, bool width) {
        QComboBox* box = pane->EntryBox();
        if (!box) return;
        const int tabArea = pane->ResourceView()->height();
        const int rows = std::max(tabArea / (std::abs(box->fontMetrics().height()) + 12), 8);
        box->setMaxVisibleItems(rows);
        if (width) box->view()->setMinimumWidth(std::min(pane->width() - box->x() - 10, 400));
    };
    if (bookView_->CurrentBook()) fitDropDown(bookView_, true);
    if (commentaryView_->CurrentCommentary()) fitDropDown(commentaryView_, false);
}

}  // namespace kvx
