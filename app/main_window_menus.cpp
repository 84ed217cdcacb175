// The main window's menus: the fixed commands that exist so far and the library
// items that RebuildLibraryMenus fills from the module library.
#include "app/main_window.h"
#include "app/main_window_import.h"
#include "app/main_window_user_modules.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDockWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>

#include "library/settings.h"
#include "app/startup_forms.h"
#include "library/startup_state.h"
#include "library/update_check.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/desktop_services.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/view_display.h"

namespace kvx {

namespace {

// The array index a library item carries.
constexpr const char* kModuleIndexProperty = "moduleIndex";

// Removes the items after the menu's last separator.
void ClearLibraryItems(QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    qsizetype last = -1;
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->isSeparator()) last = i;
    for (qsizetype i = last + 1; i < actions.size(); ++i) {
        menu->removeAction(actions[i]);
        delete actions[i];
    }
}

void CheckModuleItem(QMenu* menu, int shownIndex) {
    for (QAction* action : menu->actions()) {
        const QVariant index = action->property(kModuleIndexProperty);
        if (index.isValid()) action->setChecked(index.toInt() == shownIndex);
    }
}

QAction* AddAction(QMenu* menu, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace

void TMain::CreateMenus() {
    statusBar();
    CreateActions();
    new TLegacyCommands(*this, context_.Help);  // the imports and the English-Strong's indexer

    auto todaysProverb = [this] {
        bibleView_->ShowTodaysProverb(QDate::currentDate().day());
        BringForward(biblePanel_);
        bibleView_->Text()->setFocus();
    };
    // The Bible panel's Proverb command, in the Bible and Devotional menus.
    bibleMenu_ = Menu("Bible");
    QAction* proverb = AddAction(bibleMenu_, "Today's Proverb");
    connect(proverb, &QAction::triggered, this, todaysProverb);
    // The Bible view's comparison, written afresh each time the Bible menu opens.
    QMenu* compareVersion = bibleMenu_->addMenu(QStringLiteral("Compare Version"));
    compareVersion->setObjectName(QStringLiteral("CompareVersion"));
    connect(bibleMenu_, &QMenu::aboutToShow, this,
            [this, compareVersion] { bibleView_->FillCompareMenu(compareVersion, false); });
    bibleMenu_->addSeparator();
    connect(bibleMenu_, &QMenu::aboutToShow, this, &TMain::OnBibleMenuAboutToShow);

    bookMenu_ = Menu("Books");
    bookMenu_->addAction(Action("ActionViewDict"));
    bookMenu_->addSeparator();
    connect(bookMenu_, &QMenu::aboutToShow, this, &TMain::OnBookMenuAboutToShow);

    commentaryMenu_ = Menu("Commentaries");
    commentaryMenu_->addAction(Action("ActionViewComment"));
    commentaryMenu_->addSeparator();
    connect(commentaryMenu_, &QMenu::aboutToShow, this, &TMain::OnCommentaryMenuAboutToShow);

    devotionalMenu_ = Menu("Devotional");
    actionDevotionalProverb_ = new QAction(QStringLiteral("Today's Proverb"), this);
    actionDevotionalProverb_->setObjectName(QStringLiteral("ActionProverb"));
    devotionalMenu_->insertAction(devotionalMenu_->actions().value(0), actionDevotionalProverb_);
    devotionalMenu_->insertSeparator(devotionalMenu_->actions().value(1));
    connect(actionDevotionalProverb_, &QAction::triggered, this, todaysProverb);

    // The generated items of the user modules, filled by RebuildLibraryMenus.
    QMenu* userModules = Menu("User Modules");
    QAction* firstImport = Action("ActionImport3x");
    for (const char* path : {"Delete User Commentary", "Rename User Commentary", "Export User Commentary",
                             "Delete User Book", "Rename User Book", "Export User Book"}) {
        QMenu* sub = EnsureMenu(std::string("User Modules/") + path);
        userModules->removeAction(sub->menuAction());
        userModules->insertMenu(firstImport, sub);
    }
    userModules->insertSeparator(firstImport);

    // Every menu brings its commands up to date before it opens.
    for (auto& [path, menu] : menus_) connect(menu, &QMenu::aboutToShow, this, &TMain::UpdateActions);
}

void TMain::RebuildLibraryMenus() {
    ClearLibraryItems(bibleMenu_);
    const auto& bibles = library_.BibleModules();
    for (size_t i = 0; i < bibles.size(); ++i) {
        QAction* item = bibleMenu_->addAction(MenuText(bibles[i]->Abbreviation()) + QLatin1Char('\t') +
                                              MenuText(bibles[i]->ModuleName()));
        item->setCheckable(true);
        item->setProperty(kModuleIndexProperty, static_cast<int>(i));
        connect(item, &QAction::triggered, this, [this, i] { ShowBible(static_cast<int>(i)); });
    }

    struct TResourceMenu {
        QMenu* menu;
        std::vector<TZBDictionaryModule*> modules;
        QDockWidget* panel;
        void (TMain::*show)(int);
    };
    std::vector<TZBDictionaryModule*> books, commentaries;
    for (const auto& book : library_.BookModules()) books.push_back(book.get());
    for (const auto& commentary : library_.CommentaryModules()) commentaries.push_back(commentary.get());
    for (const TResourceMenu& kind : {TResourceMenu{bookMenu_, books, bookPanel_, &TMain::ShowBook},
                                      TResourceMenu{commentaryMenu_, commentaries, commentaryPanel_,
                                                    &TMain::ShowCommentary}}) {
        ClearLibraryItems(kind.menu);
        for (size_t i = 0; i < kind.modules.size(); ++i) {
            QAction* item = kind.menu->addAction(
                MenuText(Format("%s - %s", kind.modules[i]->Abbreviation().c_str(), kind.modules[i]->ModuleName().c_str())));
            item->setCheckable(true);
            item->setProperty(kModuleIndexProperty, static_cast<int>(i));
            connect(item, &QAction::triggered, this, [this, i, show = kind.show] { (this->*show)(static_cast<int>(i)); });
        }
        if (kind.modules.empty()) kind.panel->hide();
    }
    RebuildUserModuleMenus();
}

void TMain::RebuildUserModuleMenus() {
    std::vector<TZBDictionaryModule*> userBooks, userCommentaries;
    for (const auto& book : library_.BookModules())
        if (!book->ReadOnly()) userBooks.push_back(book.get());
    for (TZBCommentaryModule* commentary : library_.UserCommentaryModules()) userCommentaries.push_back(commentary);
    struct TUserMenu {
        const char* path;
        const std::vector<TZBDictionaryModule*>* modules;
        bool works;
    };
    for (const TUserMenu& m : {TUserMenu{"User Modules/Delete User Commentary", &userCommentaries, true},
                               TUserMenu{"User Modules/Rename User Commentary", &userCommentaries, true},
                               TUserMenu{"User Modules/Export User Commentary", &userCommentaries, true},
                               TUserMenu{"User Modules/Delete User Book", &userBooks, true},
                               TUserMenu{"User Modules/Rename User Book", &userBooks, true},
                               TUserMenu{"User Modules/Export User Book", &userBooks, true}}) {
        QMenu* menu = Menu(m.path);
        for (QAction* item : menu->actions()) delete item;
        for (TZBDictionaryModule* module : *m.modules) {
            QAction* item = menu->addAction(
                MenuText(Format("%s - %s", module->Abbreviation().c_str(), module->ModuleName().c_str())));
            item->setEnabled(m.works);
            const std::string_view path(m.path);
            const bool exports = path.find("Export") != std::string_view::npos;
            const bool renames = path.find("Rename") != std::string_view::npos;
            if (m.works)
                connect(item, &QAction::triggered, this, [this, module, exports, renames] {
                    if (exports) ExportUserModule(*module);
                    else if (renames) {
                        if (auto* userModules = findChild<TUserModuleCommands*>()) userModules->RenameUserModule(*module);
                    } else {
                        DeleteUserModule(module);
                    }
                });
        }
        menu->setEnabled(!m.modules->empty());
    }
}

void TMain::ShowBible(int index) {
    if (index != bibleView_->CurrentIndex()) bibleView_->SelectBibleTab(index);
    BringForward(biblePanel_);
    bibleView_->Text()->setFocus();
}

void TMain::ShowBook(int index) {
    if (index < 0 || static_cast<size_t>(index) >= library_.BookModules().size()) return;
    if (index != bookView_->CurrentIndex()) bookView_->Tabs()->setCurrentIndex(index);
    BringForward(bookPanel_);
}

void TMain::ShowCommentary(int index) {
    commentaryView_->ShowComment(index, commentaryView_->CurrentVerseIndex());
    BringForward(commentaryPanel_);
}

void TMain::OnBibleMenuAboutToShow() { CheckModuleItem(bibleMenu_, bibleView_->CurrentIndex()); }

void TMain::OnBookMenuAboutToShow() {
    if (library_.BookModules().empty()) return;
    CheckModuleItem(bookMenu_, bookView_->CurrentIndex());
}

void TMain::OnCommentaryMenuAboutToShow() {
    const auto& commentaries = library_.CommentaryModules();
    if (commentaries.empty()) return;
    CheckModuleItem(commentaryMenu_, commentaryView_->CurrentIndex());
    // Which commentaries have something to say on the verse shown.
    const QIcon hasText = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon noText = QIcon(hasText.pixmap(16, QIcon::Disabled));
    const int entry = commentaryView_->CurrentVerseIndex();
    for (QAction* action : commentaryMenu_->actions()) {
        const QVariant index = action->property(kModuleIndexProperty);
        if (!index.isValid() || index.toInt() >= static_cast<int>(commentaries.size())) continue;
        const TZBCommentaryModule& c = *commentaries[static_cast<size_t>(index.toInt())];
        action->setIcon(entry >= 0 && entry < c.EntryCount() && c.EntryHasText(entry) ? hasText : noText);
    }
}

void TMain::ShowAllTabs() {
    bibleView_->RevealAllTabs();
    bookView_->RevealAllTabs();
    commentaryView_->RevealAllTabs();
}

void TMain::ShowSelectedTabs() {
    bibleView_->ApplyTabVisibility();
    bookView_->ApplyTabVisibility();
    commentaryView_->ApplyTabVisibility();
}

}  // namespace kvx
