// The main window's commands as a user meets them: every key bound once, the command
// table with its states after the first idle pass, and the daily commands (copying,
// exporting and printing verses, font sizing, finding) on the view tests' library.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <filesystem>
#include <map>
#include <set>

#include "app/action_table.h"
#include "library/settings.h"
#include "library/startup_files.h"
#include "platform/file_util.h"
#include "tests/app/main_window_harness.h"
#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/export_verses_dialog.h"
#include "views/info_window.h"
#include "views/resource_view.h"
#include "views/suggest_search_dialog.h"
#include "views/toc_window.h"
#include "platform/qt/global_hot_key.h"
#include "modules/module_export_file.h"
#include <QListWidget>
#include <QToolBar>
#include <QTreeView>
#include "views/text_view.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;
using test::TProgramRun;

void Install(const test::TInstallation& install) { test::InstallViewLibrary(install); }

// A started program on the view tests' library, its first idle moment passed.
struct TStarted {
    test::TInstallation install;
    std::unique_ptr<TProgramRun> run;
    TStarted() {
        Install(install);
        run = std::make_unique<TProgramRun>(install);
        EXPECT_TRUE(run->Main().StartupSucceeded());
        EXPECT_TRUE(run->ShowAndWaitForIdle());
    }
    TMain& Main() { return run->Main(); }
};

// Every key Qt would act on in the window: the actions of the window, of its menu bar's
// menus and of every widget inside it (context menus that are not open bind nothing),
// and the shortcuts.
std::map<QString, QStringList> BoundKeys(TMain& main) {
    std::map<QString, QStringList> keys;
    std::set<QAction*> seen;
    auto take = [&](QAction* action) {
        if (!seen.insert(action).second) return;
        for (const QKeySequence& key : action->shortcuts())
            keys[key.toString(QKeySequence::PortableText)] << action->objectName() + "/" + action->text();
    };
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
        for (QAction* action : m->actions()) {
            if (action->menu()) menu(action->menu());
            else take(action);
        }
    };
    for (QAction* action : main.actions()) take(action);
    for (QAction* action : main.menuBar()->actions())
        if (action->menu()) menu(action->menu());
    for (QWidget* widget : main.findChildren<QWidget*>()) {
        // Windows of their own (the indexer, the editor) bind keys in their own window.
        if (qobject_cast<QMenu*>(widget) || widget->window() != &main) continue;
        for (QAction* action : widget->actions()) take(action);
    }
    for (QShortcut* shortcut : main.findChildren<QShortcut*>())
        keys[shortcut->key().toString(QKeySequence::PortableText)] << shortcut->objectName();
    return keys;
}

TEST(MainWindowCommands, NoKeyIsBoundTwiceInTheWindow) {
    TStarted started;
    const auto keys = BoundKeys(started.Main());
    for (const auto& [key, owners] : keys) EXPECT_EQ(owners.size(), 1) << key.toStdString() << ": " << owners.join(", ").toStdString();
    // The keys the window owns for the focused pane are among them, once each.
    for (const char* key : {"Ctrl+C", "Ctrl+Shift+C", "Ctrl+F", "F3", "F4", "F5", "Ctrl+]", "Ctrl+="})
        EXPECT_EQ(keys.count(QString::fromUtf8(key)), 1u) << key;
}

TEST(MainWindowCommands, EveryTableRowIsOneActionWithItsCaptionKeysAndMenu) {
    TStarted started;
    TMain& main = started.Main();
    std::set<std::string> names;
    for (const TActionRow& row : MainActionTable()) {
        if (std::string(row.Name) == "-") continue;
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        QAction* action = main.Action(row.Name);
        ASSERT_NE(action, nullptr) << row.Name;
        if (*row.Menu) {
            QMenu* menu = main.Menu(row.Menu);
            ASSERT_NE(menu, nullptr) << row.Menu;
            EXPECT_TRUE(menu->actions().contains(action)) << row.Name;
        }
    }
}

// The program run with --list-actions on an installation; the file's lines by name.
std::map<std::string, std::vector<std::string>> ListActions(const test::TInstallation& install, std::string& err) {
    const std::string out = install.ConfigFolder() + "actions.txt";
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "KARVELINDORAX_HOME"}) env.remove(name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(install.ConfigFolder()));
    env.insert("HOME", QString::fromStdString(install.DocumentsFolder()));
    process.setProcessEnvironment(env);
    process.start(KVX_KARVELINDORAX, {"--program-folder", QString::fromStdString(install.ProgramFolder()),
                                      "--list-actions", QString::fromStdString(out)});
    std::map<std::string, std::vector<std::string>> rows;
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        err = process.readAllStandardError().toStdString();
        return rows;
    }
    for (const QString& line : QString::fromStdString(ReadWholeFile(out)).split('\n', Qt::SkipEmptyParts)) {
        std::vector<std::string> fields;
        for (const QString& field : line.split('\t')) fields.push_back(field.toStdString());
        rows[fields.front()] = fields;
    }
    return rows;
}

TEST(MainWindowCommands, ListActionsWritesEveryCommandAfterTheFirstIdlePassAndCloses) {
    test::TInstallation install;
    Install(install);
    std::string err;
    const auto rows = ListActions(install, err);
    ASSERT_FALSE(rows.empty()) << err;
    size_t count = 0;
    for (const TActionRow& row : MainActionTable()) count += std::string(row.Name) != "-";
    EXPECT_EQ(rows.size(), count);
    struct TExpected {
        const char* name;
        const char* caption;
        const char* keys;
        const char* enabled;
        const char* checked;
        const char* menu;
    };
    const TExpected expected[] = {
        {"ActionCopyVerses", "Copy Verse(s)...", "F5", "enabled", "unchecked", "Edit"},
        {"ActionExportVerses", "Export Verses to File...", "", "enabled", "unchecked", "File"},
        {"ActionPrintVerses", "Print Verse(s)...", "", "enabled", "unchecked", "File"},
        {"ActionExitNoLayoutSave", "Exit without saving layout", "Ctrl+Alt+F4", "enabled", "unchecked", "File"},
        {"ActionViewBible", "Bible Panel", "F10", "enabled", "checked", "View"},
        {"ActionViewVerseList", "Close Search Results", "F9", "enabled", "unchecked", "View"},
        {"ActionFontPlus", "Increase Font Sizes", "Ctrl+]; Ctrl+=", "enabled", "unchecked", "View"},
        {"ActionFontMinus", "Decrease Font Sizes", "Ctrl+[; Ctrl+-", "enabled", "unchecked", "View"},
        {"ActionNextBookTab", "Next Highlighted Book Tab", "Ctrl+Shift+F11", "enabled", "unchecked", "View"},
        {"ActionBigSearch", "Full Library Search...", "Alt+L; Alt+R", "disabled", "unchecked", "Search"},
        {"ActionTOC", "Library Table of Contents Tool", "Alt+Shift+T", "enabled", "unchecked", "Search"},
        {"ActionNextBible", "Next Bible", "Alt+Right", "enabled", "unchecked", ""},
        {"ActionShowInstalledModules", "Installed Modules", "", "enabled", "unchecked", "Help"},
        {"ActionViewGoToVerse", "Show Go To Verse Toolbar", "", "enabled", "checked", "View/Toolbars"},
        {"ActionClearAllBookmarks", "Clear &All Bookmarks", "", "disabled", "unchecked", "Bookmarks/Clear Bookmarks"},
    };
    for (const TExpected& e : expected) {
        const auto row = rows.find(e.name);
        ASSERT_NE(row, rows.end()) << e.name;
        EXPECT_EQ(row->second, (std::vector<std::string>{e.name, e.caption, e.keys, e.enabled, e.checked, e.menu}));
    }
    // Visible and disabled until the windows they open exist.
    for (const char* name :
         {"ActionBigSearch", "ActionTopicGuide",
          "ActionPrefs", "ActionTabsConfigure", "ActionMaxBible", "ActionMaxBooks", "ActionMaxCommentary",
          "ActionLayoutCustom", "ActionGoBookmark1", "ActionSetBookmark0", "ActionClearBookmark5", "ActionSetTitles",
          "ActionMornDevotion", "ActionEveDevotion", "ActionPickDevotion",
          "ActionImageViewer", "ActionConfigureFormat",
          "ActionCopyCommentRange", "ActionCopyBookRange", "ActionPrintCommentary", "ActionPrintDict",
          "ActionExportVerseListVerses", "ActionCopyVerseListVerses", "ActionCopyVerseListReferences",
          "ActionPrintVerseListVerses"}) {
        const auto row = rows.find(name);
        ASSERT_NE(row, rows.end()) << name;
        EXPECT_EQ(row->second[3], "disabled") << name;
    }
    // The search dialog and the reference-set editor exist.
    for (const char* name : {"ActionSearchBible", "ActionDefineSets"}) {
        const auto row = rows.find(name);
        ASSERT_NE(row, rows.end()) << name;
        EXPECT_EQ(row->second[3], "enabled") << name;
    }
    // The close was the orderly one: the settings were written.
    EXPECT_TRUE(FileExists(install.SettingsFile()));
}

TEST(MainWindowCommands, FindAndCopyFollowTheFocusedPane) {
    TStarted started;
    TMain& main = started.Main();
    QAction* find = main.Action("ActionFindInText");
    QAction* copy = main.Action("ActionMainCopy");
    struct TCase {
        QWidget* focus;
        const char* caption;
    };
    main.activateWindow();
    for (const TCase& c : {TCase{main.BibleView()->Text(), "Find in focused panel text (Bible)..."},
                           TCase{main.BookView()->Text(), "Find in focused panel text (Book)..."},
                           TCase{main.CommentaryView()->Text(), "Find in focused panel text (Commentary)..."}}) {
        c.focus->setFocus();
        QApplication::setActiveWindow(&main);
        c.focus->setFocus();
        TProgramRun::Spin(20);
        main.UpdateActions();
        EXPECT_EQ(find->text().toStdString(), c.caption);
        EXPECT_TRUE(find->isEnabled());
        auto* text = qobject_cast<QTextBrowser*>(c.focus);
        text->selectAll();
        main.UpdateActions();
        EXPECT_TRUE(copy->isEnabled()) << c.caption;
        QApplication::clipboard()->clear();
        copy->trigger();
        EXPECT_FALSE(QApplication::clipboard()->text().isEmpty()) << c.caption;
        text->moveCursor(QTextCursor::Start);
        main.UpdateActions();
        EXPECT_FALSE(copy->isEnabled()) << c.caption;
    }
}

// Answers the verse dialog with a reference and a Bible, then lets next answer the rest.
std::function<int(QDialog&)> AnswerVerses(const QString& reference, int bible,
                                          std::function<int(QDialog&)> next = {}) {
    return [=](QDialog& dialog) {
        if (auto* verses = qobject_cast<TDLGExportVerses*>(&dialog)) {
            verses->BibleBox()->setCurrentIndex(bible);
            verses->ReferenceBox()->setEditText(reference);
            verses->OkButton()->click();
            return verses->result();
        }
        return next ? next(dialog) : int(QDialog::Rejected);
    };
}

TEST(MainWindowCommands, CopyVersesPutsPlainTextAndHtmlOnTheClipboard) {
    TStarted started;
    TMain& main = started.Main();
    Settings().ForcePlainTextCopy = false;
    Settings().VerseExportStyle = 0;
    Settings().IncludeVersionTag = true;
    started.run->Messages.DialogAnswer = AnswerVerses(QStringLiteral("Ge 1:1-2; Joh 3:16"), 0);
    main.Action("ActionCopyVerses")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const std::string plain = data->text().toStdString();
    EXPECT_EQ(plain.rfind("Genesis 1:1-2 (KJV)  In the beginning", 0), 0u) << plain;
    EXPECT_NE(plain.find("\n\nJohn 3:16 (KJV)  For God"), std::string::npos) << plain;
    EXPECT_EQ(plain.find('\r'), std::string::npos);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_NE(data->html().indexOf(QStringLiteral("<b>John 3:16 (KJV)  </b>")), -1) << data->html().toStdString();
    // The history of the reference field keeps what was typed.
    started.run->Messages.DialogAnswer = [](QDialog& dialog) {
        auto* verses = qobject_cast<TDLGExportVerses*>(&dialog);
        EXPECT_NE(verses, nullptr);
        if (verses) {
            EXPECT_EQ(verses->ReferenceBox()->itemText(0), QStringLiteral("Ge 1:1-2; Joh 3:16"));
        }
        return int(QDialog::Rejected);
    };
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    main.Action("ActionCopyVerses")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("unchanged"));

    // Plain text only when the user asks for it.
    Settings().ForcePlainTextCopy = true;
    started.run->Messages.DialogAnswer = AnswerVerses(QStringLiteral("Joh 3:16"), 0);
    main.Action("ActionCopyVerses")->trigger();
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
}

TEST(MainWindowCommands, AnUnrecognizedReferenceKeepsTheDialogOpenWithTheMessage) {
    TStarted started;
    TMain& main = started.Main();
    for (const QString& text : {QString(), QStringLiteral("\"\x01 nothing"), QString(1 << 20, QLatin1Char('x'))}) {
        started.run->Messages.Clear();
        bool open = false;
        started.run->Messages.DialogAnswer = [&](QDialog& dialog) {
            auto* verses = qobject_cast<TDLGExportVerses*>(&dialog);
            verses->ReferenceBox()->setEditText(text);
            verses->OkButton()->click();
            open = verses->result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        };
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        main.Action("ActionCopyVerses")->trigger();
        EXPECT_TRUE(open);
        ASSERT_EQ(started.run->Messages.Messages().size(), 1u);
        EXPECT_EQ(started.run->Messages.Messages()[0].Text, "Unrecognized verse reference.");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    }
}

TEST(MainWindowCommands, ExportVersesWritesPlainTextOrAnHtmlPageAndKeepsTheOldFileWhenItCannot) {
    TStarted started;
    TMain& main = started.Main();
    Settings().VerseExportStyle = 6;  // G: one line per verse
    Settings().IncludeVersionTag = false;
    const std::string folder = started.install.DocumentsFolder();
    struct TCase {
        const char* file;
        const char* filter;
        const char* expected;
    };
    for (const TCase& c : {TCase{"verses.txt", "Text files (*.txt)", "Genesis 1:1 In the beginning"},
                           TCase{"verses.html", "HTML files (*.html *.htm)", "<b>Genesis 1:1</b> In the beginning"}}) {
        const std::string path = folder + c.file;
        started.run->Messages.DialogAnswer =
            AnswerVerses(QStringLiteral("Ge 1:1-2"), 0, [&](QDialog& dialog) {
                auto* save = qobject_cast<QFileDialog*>(&dialog);
                EXPECT_NE(save, nullptr);
                if (!save) return int(QDialog::Rejected);
                EXPECT_EQ(save->windowTitle(), QStringLiteral("Export Verse(s) to Text File"));
                save->selectNameFilter(QString::fromUtf8(c.filter));
                save->selectFile(QString::fromStdString(path));
                return int(QDialog::Accepted);
            });
        main.Action("ActionExportVerses")->trigger();
        const std::string written = ReadWholeFile(path);
        EXPECT_NE(written.find(c.expected), std::string::npos) << written;
        EXPECT_NE(written.find("Genesis 1:2"), std::string::npos) << written;
        EXPECT_EQ(written.find('\r'), std::string::npos);
    }
    EXPECT_NE(ReadWholeFile(folder + "verses.html").find("charset=\"utf-8\""), std::string::npos);

    // A name that cannot be written (a folder is in its place): a message naming it,
    // the folder and what it holds left alone.
    const std::string taken = folder + "taken";
    fs::create_directories(taken);
    WriteFileAtomically(taken + "/inside.txt", "old");
    started.run->Messages.Clear();
    TMain::TChosenVerses chosen{main.Library().BibleModules()[0].get(), {{1, 1}}};
    EXPECT_FALSE(main.ExportVersesTo(chosen, taken, false));
    ASSERT_EQ(started.run->Messages.Messages().size(), 1u);
    EXPECT_NE(started.run->Messages.Messages()[0].Text.find(taken), std::string::npos);
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_EQ(ReadWholeFile(taken + "/inside.txt"), "old");
}

TEST(MainWindowCommands, PrintVersesPrintsTheChosenVersesToAPdfPrinter) {
    TStarted started;
    TMain& main = started.Main();
    const std::string pdf = started.install.DocumentsFolder() + "printed.pdf";
    Settings().VerseExportStyle = 6;  // G: a line per verse
    int pagesOffered = 0;
    started.run->Messages.DialogAnswer = AnswerVerses(QStringLiteral("Ps 119"), 0, [&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(print, nullptr);
        if (!print) return int(QDialog::Rejected);
        pagesOffered = print->maxPage();
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(QString::fromStdString(pdf));
        return int(QDialog::Accepted);
    });
    main.Action("ActionPrintVerses")->trigger();
    EXPECT_GT(pagesOffered, 1);  // 176 verses do not fit one page
    const std::string written = ReadWholeFile(pdf);
    EXPECT_EQ(written.rfind("%PDF", 0), 0u);
    EXPECT_GT(written.size(), 1000u);
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
}

TEST(MainWindowCommands, FontSizingMovesEveryPanelWithinItsBoundsAndRepaints) {
    TStarted started;
    TMain& main = started.Main();
    TSettings& s = Settings();
    s.BibleText.MainSize = 12;
    s.VerseListText.MainSize = 19;
    s.BookText.MainSize = 20;
    s.CmtText.MainSize = 6;
    main.UpdateActions();
    EXPECT_TRUE(main.Action("ActionFontPlus")->isEnabled());
    main.Action("ActionFontPlus")->trigger();
    EXPECT_EQ(s.BibleText.MainSize, 13);
    EXPECT_EQ(s.VerseListText.MainSize, 20);
    EXPECT_EQ(s.BookText.MainSize, 20);
    EXPECT_EQ(s.CmtText.MainSize, 7);
    // The panes were given their new sizes.
    EXPECT_EQ(main.BibleView()->TextView()->Properties().MainSize, 13);
    EXPECT_EQ(main.BibleView()->TextView()->Viewer()->font().pointSize(), 13);
    s.BibleText.MainSize = s.VerseListText.MainSize = s.BookText.MainSize = s.CmtText.MainSize = 20;
    main.UpdateActions();
    EXPECT_FALSE(main.Action("ActionFontPlus")->isEnabled());
    EXPECT_TRUE(main.Action("ActionFontMinus")->isEnabled());
    // A key pressed before the idle pass caught up does nothing either.
    main.Action("ActionFontPlus")->setEnabled(true);
    main.Action("ActionFontPlus")->trigger();
    EXPECT_EQ(s.BibleText.MainSize, 20);
}

TEST(MainWindowCommands, InformationWindowsShowTheInstalledModulesAndAModulesDetails) {
    TStarted started;
    TMain& main = started.Main();
    std::vector<std::pair<QString, QString>> shown;  // caption, page
    started.run->Messages.DialogAnswer = [&](QDialog& dialog) {
        auto* info = qobject_cast<TFormInfoWindow*>(&dialog);
        EXPECT_NE(info, nullptr);
        if (info) shown.emplace_back(info->windowTitle(), info->View()->Source());
        return int(QDialog::Accepted);
    };
    main.Action("ActionShowInstalledModules")->trigger();
    main.ShowModuleInformation(*main.Library().BibleModules()[0]);
    main.BookView()->ResourceView();  // the book pane's information goes the same way
    ASSERT_TRUE(main.ShowResourceInformation(*main.Library().BookModules()[0]));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, QStringLiteral("Installed Modules"));
    EXPECT_TRUE(shown[0].second.contains(QStringLiteral("User-Editable Modules"))) << shown[0].second.toStdString();
    EXPECT_TRUE(shown[0].second.contains(QStringLiteral("[MINE] My Notes")));
    EXPECT_TRUE(shown[1].first.startsWith(QStringLiteral("[KJV] ")));
    EXPECT_TRUE(shown[1].second.contains(QStringLiteral("third party")));
    EXPECT_TRUE(shown[2].first.startsWith(QStringLiteral("[")));
    EXPECT_TRUE(started.run->Messages.Messages().empty());
}

TEST(MainWindowCommands, TheTableOfContentsOpensNodesWhenExpandedAndShowsTheirPlace) {
    TStarted started;
    TMain& main = started.Main();
    main.Action("ActionTOC")->trigger();
    TFormTOC* toc = main.TocWindow();
    ASSERT_TRUE(toc->isVisible());
    EXPECT_EQ(toc->windowTitle(), QStringLiteral("Library Table of Contents Tool"));
    TTocModel& model = *toc->Model();
    ASSERT_EQ(model.rowCount(), 3);
    const QModelIndex bibles = model.index(0, 0);
    EXPECT_EQ(model.data(bibles, Qt::DisplayRole).toString(), QStringLiteral("Bibles (4)"));
    // Nothing below a node is read before it opens.
    EXPECT_EQ(model.rowCount(bibles), 0);
    EXPECT_TRUE(model.hasChildren(bibles));
    toc->Tree()->expand(bibles);
    ASSERT_EQ(model.rowCount(bibles), 4);
    const QModelIndex kjv = model.index(0, 0, bibles);
    toc->Tree()->expand(kjv);
    const QModelIndex john = model.index(test::kJohn - 1, 0, kjv);
    EXPECT_EQ(model.data(john, Qt::DisplayRole).toString(), QStringLiteral("John"));
    toc->Tree()->expand(john);
    const QModelIndex chapter3 = model.index(2, 0, john);
    EXPECT_EQ(model.data(chapter3, Qt::DisplayRole).toString(), QStringLiteral("Chapter 3"));
    // Enter on a chapter shows it in the Bible view.
    toc->Tree()->setCurrentIndex(chapter3);
    emit toc->Tree()->activated(chapter3);
    EXPECT_EQ(main.BibleView()->CurrentVerse(), test::Verse(test::kJohn, 3, 1));
    // The copy commands: the node, or the node and what lies below it.
    toc->Tree()->setCurrentIndex(john);
    toc->CopySelected(false);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("John"));
    toc->Tree()->setCurrentIndex(model.index(2, 0));
    toc->CopySelected(true);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\n\t[TSK] Treasury of Scripture Knowledge (2)\n\t\tGenesis\n")))
        << QApplication::clipboard()->text().toStdString();
}

TEST(MainWindowCommands, TheToolbarsKeepTheirPlacesInTheSettingsAndFallBackToTheDesignedOnes) {
    test::TInstallation install;
    Install(install);
    {
        TProgramRun run(install);
        ASSERT_TRUE(run.ShowAndWaitForIdle());
        for (size_t i = 0; i < kToolbarCount; ++i) EXPECT_TRUE(run.Main().Toolbar(static_cast<TToolbar>(i))->isVisible());
        // The strip's menu holds the five switches.
        std::unique_ptr<QMenu> strip(static_cast<QMainWindow&>(run.Main()).createPopupMenu());
        QStringList switches;
        for (QAction* action : strip->actions()) switches << action->objectName();
        EXPECT_EQ(switches, (QStringList{"ActionViewGoToVerse", "ActionViewQuickBibleSearch", "ActionViewLayoutButtons",
                                         "ActionViewSearchButtons", "ActionViewCopyButtons"}));
        run.Main().Action("ActionViewSearchButtons")->trigger();
        run.Main().UpdateActions();
        EXPECT_FALSE(run.Main().Action("ActionViewSearchButtons")->isChecked());
        run.Close();
    }
    TProfileFile file = TProfileFile::Load(install.SettingsFile());
    auto stored = ReadControlBar(file, TMain::DesignedToolbarPlaces());
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE((*stored)[static_cast<size_t>(TToolbar::SearchButtons)].Visible);
    EXPECT_TRUE((*stored)[static_cast<size_t>(TToolbar::CopyButtons)].Visible);
    // Places off the strip: the designed places, the switches kept.
    TControlBar odd = *stored;
    odd[0].Top = 99;
    odd[1].Left = -5;
    WriteControlBar(file, odd);
    file.Save(install.SettingsFile());
    TProgramRun run(install);
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    const TControlBar places = run.Main().ToolbarPlaces();
    EXPECT_FALSE(run.Main().Toolbar(TToolbar::SearchButtons)->isVisible());
    EXPECT_EQ(places[static_cast<size_t>(TToolbar::GoToVerse)].Top, 0);
    EXPECT_LT(places[static_cast<size_t>(TToolbar::GoToVerse)].Left,
              places[static_cast<size_t>(TToolbar::QuickBibleSearch)].Left);
}

TEST(MainWindowCommands, TheGoToVerseAndQuickSearchBoxesAnswerEnter) {
    TStarted started;
    TMain& main = started.Main();
    main.QuickJumpBox()->setText(QStringLiteral("Ge 1:3"));
    emit main.QuickJumpBox()->returnPressed();
    EXPECT_EQ(main.BibleView()->CurrentVerse(), test::Verse(test::kGenesis, 1, 3));
    main.QuickJumpBox()->setText(QStringLiteral("no such place"));
    emit main.QuickJumpBox()->returnPressed();
    ASSERT_EQ(started.run->Messages.Messages().size(), 1u);
    EXPECT_EQ(started.run->Messages.Messages()[0].Text, "Unrecognized reference.");

    // A word the Bible has: its verses go to a verse list, focused at the next idle moment.
    main.QuickSearchBox()->setText(QStringLiteral("loved"));
    emit main.QuickSearchBox()->returnPressed();
    EXPECT_TRUE(main.FocusVerseListPending());
    EXPECT_FALSE(main.LastSearchKeys().Nodes.empty());
    // A word it lacks: the suggestions, and the chosen word searched instead.
    QStringList offered;
    started.run->Messages.DialogAnswer = [&](QDialog& dialog) {
        auto* suggest = qobject_cast<TDlgSuggestSearch*>(&dialog);
        EXPECT_NE(suggest, nullptr);
        if (!suggest) return int(QDialog::Rejected);
        for (int i = 0; i < suggest->List()->count(); ++i) offered << suggest->List()->item(i)->text();
        const auto found = suggest->List()->findItems(QStringLiteral("loved"), Qt::MatchExactly);
        if (found.isEmpty()) return int(QDialog::Rejected);
        suggest->List()->clearSelection();
        found.front()->setSelected(true);
        return int(QDialog::Accepted);
    };
    main.QuickSearchBox()->setText(QStringLiteral("lovedd"));
    emit main.QuickSearchBox()->returnPressed();
    EXPECT_TRUE(offered.contains(QStringLiteral("loved"))) << offered.join(',').toStdString();
    EXPECT_EQ(main.QuickSearchBox()->text(), QStringLiteral("loved"));
    // Any box text ends in results or a message.
    for (const QString& text : {QString(1 << 20, QLatin1Char('z')), QStringLiteral("\"\x01&|")}) {
        started.run->Messages.Clear();
        started.run->Messages.DialogAnswer = {};
        main.QuickSearchBox()->setText(text);
        emit main.QuickSearchBox()->returnPressed();
    }
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty() || !main.statusBar()->currentMessage().startsWith("Searching"));
}

TEST(MainWindowCommands, AUserModuleExportsToAFileThatBuildsBackToItsEntries) {
    TStarted started;
    TMain& main = started.Main();
    const auto& users = main.Library().UserCommentaryModules();
    ASSERT_FALSE(users.empty());
    const std::string file = started.install.DocumentsFolder() + "MINE.txt";
    ASSERT_TRUE(main.ExportUserModuleTo(*users.front(), file));
    const TModuleExportFile back = ReadModuleExportFile(file);
    EXPECT_EQ(back.Abbreviation, "MINE");
    ASSERT_EQ(back.Entries.size(), 1u);
    EXPECT_EQ(back.Entries[0].Title, "Ge 1:2");
    // The Export menu holds the module; a book without user entries is not offered.
    QMenu* exports = main.Menu("User Modules/Export User Commentary");
    ASSERT_NE(exports, nullptr);
    ASSERT_EQ(exports->actions().size(), 1);
    EXPECT_TRUE(exports->actions()[0]->isEnabled());
    EXPECT_FALSE(main.Menu("User Modules/Export User Book")->isEnabled());
}

TEST(MainWindowCommands, DeletingTheOnlyCommentaryEmptiesItsPanelAndItsCommandsAndTrashesTheFile) {
    test::TInstallation install;
    // The trash of a user of its own, so that the test leaves nothing in a real one.
    const std::string data = install.ConfigFolder() + "data";
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    install.Complete().Add("MINE.zb5cmty", "documents");
    test::SkipWelcome(install);
    TProgramRun run(install);
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    ASSERT_EQ(main.Library().CommentaryModules().size(), 1u);
    const TZBCommentaryModule* mine = main.Library().CommentaryModules()[0].get();
    const std::string file = mine->FileName();
    main.Action("ActionTOC")->trigger();
    // "No" leaves everything as it was.
    run.Messages.AskAnswer = false;
    main.DeleteUserModule(mine);
    ASSERT_EQ(main.Library().CommentaryModules().size(), 1u);
    EXPECT_TRUE(fs::exists(file));
    QMenu* deletes = main.Menu("User Modules/Delete User Commentary");
    ASSERT_EQ(deletes->actions().size(), 1);
    run.Messages.AskAnswer = true;
    deletes->actions()[0]->trigger();
    EXPECT_TRUE(main.Library().CommentaryModules().empty());
    EXPECT_TRUE(main.Library().UserCommentaryModules().empty());
    EXPECT_FALSE(main.Library().CommentariesByAbbreviation().Contains("MINE"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(data + "/Trash/files/" + fs::path(file).filename().string()));
    if (saved) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(main.CommentaryPanel()->isVisible());
    EXPECT_EQ(main.CommentaryView()->CurrentCommentary(), nullptr);
    main.UpdateActions();
    for (const char* name : {"ActionViewComment", "ActionFocusComment", "ActionNextCommentTab"})
        EXPECT_FALSE(main.Action(name)->isEnabled()) << name;
    EXPECT_TRUE(deletes->actions().isEmpty());
    EXPECT_EQ(main.TocWindow()->Model()->data(main.TocWindow()->Model()->index(2, 0), Qt::DisplayRole).toString(),
              QStringLiteral("Commentaries (0)"));
    // The program goes on and closes in the orderly way.
    main.BibleView()->GoToVerse(test::Verse(test::kGenesis, 1, 2));
    run.Close();
    EXPECT_TRUE(FileExists(install.SettingsFile()));
}

TEST(MainWindowCommands, WithoutX11TheHotKeySaysOnceWhyItIsNotThere) {
    TStarted started;
    TGlobalHotKey key;
    EXPECT_FALSE(key.Register());
    EXPECT_EQ(key.Unavailable(), "the display is not an X11 display");
    ASSERT_NE(started.Main().HotKey(), nullptr);
    EXPECT_FALSE(started.Main().HotKey()->Registered());
    // Pressing it is still safe: without verses chosen nothing is pasted anywhere.
    started.Main().VersePasteHotKey(12345);
    EXPECT_EQ(started.run->Messages.Dialogs().back(), "DLGExportVerses");
}

}  // namespace
}  // namespace kvx
