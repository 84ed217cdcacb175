// The import commands and the English-Strong's indexer window, used as a person would
// through the main window: the warning, the open dialog, the name dialog, the progress
// window's Stop, the messages, and the indexer's Go, buttons, history and keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>

#include "app/main_window_import.h"
#include "library/settings_windows.h"
#include "platform/profile_file.h"
#include "tests/app/main_window_harness.h"
#include "tests/support/legacy_fixtures.h"
#include "views/bible_view.h"
#include "views/english_strongs_window.h"
#include "views/legacy_import_windows.h"
#include "views/resource_view.h"

namespace kvx::test {
namespace {
namespace fs = std::filesystem;

// A key as the keyboard gives it: pressed and released on the widget.
void PressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LegacyCommands : public ::testing::Test {
protected:
    void SetUp() override {
        install_.Full();
        SkipWelcome(install_);
        run_ = std::make_unique<TProgramRun>(install_);
        ASSERT_TRUE(run_->ShowAndWaitForIdle());
        commands_ = TLegacyCommands::Of(run_->Main());
        ASSERT_NE(commands_, nullptr);
        commands_->ChooseFile = [this](const QString& caption, const QString&, const QString& filter) {
            captions_.push_back(caption.toStdString() + " | " + filter.toStdString());
            return QString::fromStdString(chosen_);
        };
        run_->Messages.Clear();
    }
    void TearDown() override {
        if (run_) run_->Close();
    }
    // Accepts the warning and the name dialog with the given names.
    void Answer(const std::string& title, const std::string& abbreviation, bool stop = false) {
        run_->Messages.DialogAnswer = [=, this](QDialog& dialog) {
            if (auto* names = qobject_cast<TImportNameDialog*>(&dialog)) {
                if (!title.empty()) names->TitleEdit()->setText(QString::fromStdString(title));
                if (!abbreviation.empty()) names->AbbreviationEdit()->setText(QString::fromStdString(abbreviation));
                if (stop) {
                    // The click arrives while the import runs, through the progress window.
                    QTimer::singleShot(0, &run_->Main(), [this] {
                        if (auto* p = run_->Main().findChild<TFormImportProgress*>()) p->StopButton()->click();
                    });
                }
            }
            return int(QDialog::Accepted);
        };
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : run_->Messages.Messages()) texts.push_back(m.Text);
        return texts;
    }

    TInstallation install_;
    std::unique_ptr<TProgramRun> run_;
    TLegacyCommands* commands_ = nullptr;
    TempDir src_;
    std::string chosen_;
    std::vector<std::string> captions_;
};

TEST_F(LegacyCommands, ImportsANoteSetIntoTheLibrary) {
    chosen_ = WriteNoteSet(src_.Path(), "Genesis Notes", {{1, "First note, see #Ge 1:2."}, {31102, "Last"}});
    Answer("", "");
    commands_->Import3xAction()->trigger();
    EXPECT_EQ(run_->Messages.Dialogs(), (std::vector<std::string>{"FormWarnInfo", "ImportNameDlg"}));
    EXPECT_EQ(captions_, std::vector<std::string>{"Import Karvelindorax 3.x Note Set | Karvelindorax 3.x Note Sets "
                                                  "(*.NMI *.nmi)"});
    EXPECT_EQ(Texts(), std::vector<std::string>{"Conversion successful. The imported Note Set has been placed in \n" +
                                                install_.UserModuleFolder() +
                                                "\nas a user-created commentary and is now available for use."});
    EXPECT_EQ(Listing(install_.UserModuleFolder()), (std::vector<std::string>{"GN.zb5cmty", "MINE.zb5cmty"}));
    auto* imported = run_->Main().Library().CommentariesByAbbreviation().Lookup("GN");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->ModuleCode(), "USER");
    EXPECT_FALSE(imported->ReadOnly());

    // The same names again: the dialog refuses them and stays open; the test then cancels.
    std::string refusal;
    run_->Messages.Clear();
    run_->Messages.DialogAnswer = [&](QDialog& dialog) {
        if (auto* names = qobject_cast<TImportNameDialog*>(&dialog)) {
            names->TitleEdit()->setText("Another");
            names->AbbreviationEdit()->setText(" gn ");
            names->accept();
            refusal = names->isVisible() || names->result() != QDialog::Accepted ? "open" : "closed";
            return int(QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    };
    commands_->Import3xAction()->trigger();
    EXPECT_EQ(refusal, "open");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0],
              "A module with the title or abbreviation gn already exists. Please specify a different abbreviation.");
    EXPECT_EQ(Listing(install_.UserModuleFolder()), (std::vector<std::string>{"GN.zb5cmty", "MINE.zb5cmty"}));
}

TEST_F(LegacyCommands, StopCreatesNothing) {
    std::map<int, std::string> notes;
    for (int v = 1; v <= 3000; ++v) notes[v] = "note " + std::to_string(v);
    chosen_ = WriteNoteSet(src_.Path(), "Many", notes);
    Answer("Many", "MNY", true);
    commands_->Import3xAction()->trigger();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Import stopped. Nothing was created."});
    EXPECT_EQ(Listing(install_.UserModuleFolder()), std::vector<std::string>{"MINE.zb5cmty"});  // no Temp/ either
    EXPECT_EQ(run_->Main().Library().CommentariesByAbbreviation().Lookup("MNY"), nullptr);
}

TEST_F(LegacyCommands, UserModulesAndRefusals) {
    TOldModule book;
    book.Title = "Old Topics";
    book.Abbreviation = "OT4";
    book.Entries = {std::string("text"), std::string("more")};
    book.Titles = {"B", "A"};
    chosen_ = WriteOldModule(src_.File("topics.zbk"), book);
    Answer("", "");
    commands_->Import4xAction()->trigger();
    EXPECT_EQ(captions_.back(),
              "Import Karvelindorax 4.x User Module | Karvelindorax 4.x User Modules (*.zbk *.zbc *.ZBK *.ZBC)");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Conversion successful. The imported module has been placed in \n" +
                                                install_.UserModuleFolder() + "\n and is now available for use."});
    EXPECT_NE(run_->Main().Library().BooksByAbbreviation().Lookup("OT4"), nullptr);

    run_->Messages.Clear();
    book.UserFlag = 0;
    book.Abbreviation = "PUB";
    chosen_ = WriteOldModule(src_.File("pub.zbk"), book);
    commands_->Import4xAction()->trigger();
    EXPECT_EQ(Texts(), std::vector<std::string>{"PUB is not a user module. Only user modules can be converted."});

    // The warning's Cancel ends the command; its box turns the warning off.
    run_->Messages.Clear();
    run_->Messages.DialogAnswer = [](QDialog& dialog) {
        if (auto* warn = qobject_cast<TFormWarnInfo*>(&dialog)) warn->findChild<QCheckBox*>()->setChecked(true);
        return int(QDialog::Rejected);
    };
    const size_t asked = captions_.size();
    commands_->Import4xAction()->trigger();
    EXPECT_EQ(captions_.size(), asked);
    EXPECT_FALSE(Settings().WarnImport4x);
    EXPECT_TRUE(Settings().WarnImport3x);
}

TEST_F(LegacyCommands, IndexerWindow) {
    commands_->IndexerAction()->trigger();
    TFormEnglishStrongs* esi = commands_->Indexer();
    ASSERT_TRUE(esi->isVisible());
    EXPECT_EQ(esi->windowTitle(), "English-Strong's Indexer");
    EXPECT_FALSE(esi->LoadVersesAction()->isEnabled());

    esi->WordBox()->setEditText("two words");
    esi->findChild<QPushButton*>("ButtonGoESI")->click();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Please enter a single word to index."});
    EXPECT_TRUE(esi->LastIndexedWord().empty());

    run_->Messages.Clear();
    esi->WordBox()->setEditText("  Beginning ");
    PressKey(esi->WordBox()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(Texts().empty()) << Texts().front();
    EXPECT_EQ(esi->LastIndexedWord(), "beginning");
    EXPECT_EQ(esi->View()->Title(), "English-Strong's Index: beginning");
    EXPECT_TRUE(esi->View()->Source().contains("IN THE BEGINNING (1)"));
    EXPECT_TRUE(esi->View()->Source().contains("H7225"));
    EXPECT_EQ(esi->History().front(), "  Beginning ");
    EXPECT_TRUE(esi->LoadVersesAction()->isEnabled());
    EXPECT_TRUE(esi->SelectAllAction()->isEnabled());

    // New Testament only: the last word runs again.
    esi->findChild<QRadioButton*>("RadioButtonNT")->click();
    EXPECT_EQ(Settings().EngStrBooks, 2);
    EXPECT_TRUE(esi->View()->Source().contains("No results found in the New Testament."));
    esi->findChild<QRadioButton*>("RadioButtonBoth")->click();
    EXPECT_EQ(Settings().EngStrBooks, 0);

    esi->LoadVersesAction()->trigger();
    // A failed run keeps the page and the last word.
    run_->Messages.Clear();
    esi->WordBox()->setEditText("qqqq");
    esi->Go();
    EXPECT_EQ(Texts(), std::vector<std::string>{"\"qqqq\" not found in the KJV."});
    EXPECT_EQ(esi->LastIndexedWord(), "beginning");

    // Esc closes the window (the shortcut of its Close action).
    QAction* close = esi->findChild<QAction*>("ActionClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->shortcut(), QKeySequence(Qt::Key_Escape));
    close->trigger();
    EXPECT_FALSE(esi->isVisible());
}

TEST_F(LegacyCommands, TheBibleViewsWordMenuOpensTheIndexer) {
    TFrameBibleView* bible = run_->Main().BibleView();
    bible->PrepareContextMenu("", 1, "", "Beginning");
    QAction* item = bible->ContextMenuItems().EngStrIndexer;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    TFormEnglishStrongs* esi = commands_->Indexer();
    EXPECT_TRUE(esi->isVisible());
    EXPECT_EQ(esi->WordBox()->currentText(), "beginning");
    EXPECT_EQ(esi->LastIndexedWord(), "beginning");
    EXPECT_EQ(esi->History().front(), "beginning");
    EXPECT_TRUE(esi->View()->Source().contains("IN THE BEGINNING"));
}

TEST_F(LegacyCommands, TheIndexersHistoryAndPlacementOutliveTheRun) {
    commands_->OpenIndexerForWord("Wept");
    commands_->OpenIndexerForWord("Beginning");
    run_->Close();
    run_.reset();
    const TProfileFile file = TProfileFile::Load(install_.SettingsFile());
    EXPECT_EQ(ReadHistoryList(file, kHistoryEnglishStrongs), (std::vector<std::string>{"beginning", "wept"}));
    EXPECT_TRUE(ReadWindowPlacement(file, "FormESI").has_value()) << file.Text();
    // The next run's box offers them.
    run_ = std::make_unique<TProgramRun>(install_);
    ASSERT_TRUE(run_->ShowAndWaitForIdle());
    commands_ = TLegacyCommands::Of(run_->Main());
    commands_->IndexerAction()->trigger();
    EXPECT_EQ(commands_->Indexer()->History(), (std::vector<std::string>{"beginning", "wept"}));
    EXPECT_EQ(commands_->Indexer()->WordBox()->count(), 2);
}

}  // namespace
}  // namespace kvx::test
