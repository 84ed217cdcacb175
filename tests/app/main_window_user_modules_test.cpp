// User modules in the main window: a user commentary created from the File menu,
// opened in the editor from the text view's edit link, and the main window's close
// waiting for the editor's answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <filesystem>

#include "app/main_window.h"
#include "app/main_window_user_modules.h"
#include "app/program_entry.h"
#include "library/settings_windows.h"
#include "platform/exception.h"
#include "tests/app/main_window_harness.h"
#include "views/editor_form.h"
#include "views/import_name_dialog.h"

namespace kvx {
namespace {

TEST(MainWindowUserModules, CreateEditAndCloseOnlyWhenTheEditorAgrees) {
    test::TInstallation install;
    install.Complete();
    test::SkipWelcome(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    TMain& main = run.Main();
    ASSERT_TRUE(run.ShowAndWaitForIdle());

    // Create New User Commentary...: the name dialog, then the new module in the library.
    QAction* create = main.findChild<QAction*>("ActionNewCommentary");
    ASSERT_NE(create, nullptr);
    run.Messages.DialogAnswer = [](QDialog& dialog) {
        auto& names = static_cast<TImportNameDlg&>(dialog);
        names.TitleEdit()->setText("My Notes");
        names.AbbreviationEdit()->setText("kjv");
        EXPECT_FALSE(names.TryAccept());
        names.AbbreviationEdit()->setText("MyCmt");
        return names.TryAccept() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    create->trigger();
    EXPECT_TRUE(std::filesystem::exists(install.UserModuleFolder() + "MyCmt.zb5cmty"));
    ASSERT_EQ(main.Library().UserCommentaryModules().size(), 1u);
    EXPECT_EQ(main.Library().UserCommentaryModules()[0]->Abbreviation(), "MyCmt");
    bool clashShown = false;
    for (const auto& m : run.Messages.Messages())
        clashShown |= m.Text == "A module with the title or abbreviation kjv already exists. Please specify a "
                                "different abbreviation.";
    EXPECT_TRUE(clashShown);

    // The text view's edit link opens the editor.
    main.EditUserCommentary(0, 0);
    auto* userModules = main.findChild<TUserModuleCommands*>();
    ASSERT_NE(userModules, nullptr);
    TEditorForm* editor = userModules->ExistingEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle().toStdString(), "Editing MyCmt on Ge 1:1");
    if (editor->RawMode())
        editor->Raw()->insertPlainText("unsaved");
    else
        editor->Visual()->insertPlainText("unsaved");

    // Cancel keeps both windows and the changes.
    run.Messages.DialogAnswer = [](QDialog&) { return int(QMessageBox::Cancel); };
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->Modified());
    // Where the user put the editor is kept for the next run.
    editor->move(editor->x() + 37, editor->y() + 23);
    const QRect placed = editor->normalGeometry().isValid() ? editor->normalGeometry() : editor->geometry();
    // No closes the editor, then the main window.
    run.Messages.DialogAnswer = [](QDialog&) { return int(QMessageBox::No); };
    run.Close();
    EXPECT_FALSE(editor->isVisible());
    const std::optional<TWindowPlacement> kept =
        ReadWindowPlacement(TProfileFile::Load(install.SettingsFile()), kEditorFormSection);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Left, placed.left());
    EXPECT_EQ(kept->Top, placed.top());
}

TEST(MainWindowUserModules, EditOptionTakesAModuleAndAnEntry) {
    const TProgramOptions options = ParseProgramOptions({"--edit", "MyCmt", "Joh 3:16", "--screenshot", "/tmp/s.png"});
    EXPECT_EQ(options.EditModule, "MyCmt");
    EXPECT_EQ(options.EditKey, "Joh 3:16");
    EXPECT_EQ(options.Screenshot, "/tmp/s.png");
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--edit"}, {"--edit", "MyCmt"}, {"--edit", "", "Ge 1:1"}})
        EXPECT_THROW(ParseProgramOptions(bad), Exception);
}

}  // namespace
}  // namespace kvx
