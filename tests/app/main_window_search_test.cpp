// The main window's search commands as a user runs them, the user's answers given in
// advance: F2 opens the search dialog and a miss shows its message and the dialog
// again with the text kept; a result link reaches the Bible view with its hits
// marked; F3 searches the shown book into a results panel; the Verse Guide panel is
// one panel; reference sets and the search history are in the settings file after
// an orderly exit and read back identical.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QInputDialog>
#include <QTreeWidgetItem>

#include "app/main_window_search.h"
#include "engine/search_commands.h"
#include "library/settings_windows.h"
#include "modules/search_result_store.h"
#include "platform/profile_file.h"
#include "tests/app/main_window_harness.h"
#include "views/bible_view.h"
#include "views/search_dialogs.h"
#include "views/search_results_tree.h"
#include "views/text_view.h"
#include "views/user_sets.h"

namespace kvx {
namespace {

using test::TInstallation;
using test::TProgramRun;

TEST(MainWindowSearch, F2SearchesAndAMissShowsTheMessageAndTheDialogAgain) {
    TInstallation install;
    install.Full();
    TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    std::vector<std::string> textsSeen;
    run.Messages.DialogAnswer = [&](QDialog& d) {
        auto* dialog = qobject_cast<TFormSearchBible2Dlg*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        textsSeen.push_back(dialog->SearchText());
        if (textsSeen.size() == 1) dialog->SetSearchText("zebra");
        else if (textsSeen.size() == 2) dialog->SetSearchText("Text & Ge");
        else return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    };
    QAction* f2 = run.Main().SearchPanels().SearchBible;
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->shortcut(), QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(f2->text(), "Search &Bible...");
    run.Main().UpdateActions();
    ASSERT_TRUE(f2->isEnabled());
    f2->trigger();
    // The miss: the message, then the dialog again with the text kept; then the search.
    ASSERT_EQ(textsSeen.size(), 2u);
    EXPECT_EQ(textsSeen[1], "zebra");
    ASSERT_EQ(run.Messages.Messages().size(), 1u);
    EXPECT_EQ(run.Messages.Messages()[0].Text, kNoVersesFoundMessage);
    // Both texts are in the history, the last first.
    EXPECT_EQ(History(*run.Main().SearchPanels().Dialog->TextBox()), (std::vector<std::string>{"Text & Ge", "zebra"}));

    run.Close();
    const TProfileFile saved = TProfileFile::Load(install.SettingsFile());
    EXPECT_EQ(ReadHistoryList(saved, kHistorySearchBible), (std::vector<std::string>{"Text & Ge", "zebra"}));
    TSettings settings;
    LoadSettings(settings, install.SettingsFile());
    EXPECT_EQ(settings.LastSearchedVersion, "KJV");
}

TEST(MainWindowSearch, AResultLinkReachesTheBibleViewWithItsHitsMarked) {
    TInstallation install;
    install.Full();
    TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    TMain& main = run.Main();
    auto store = std::make_unique<TSearchResultStore>("beginning");
    ConfigureStoreSearch(*store, {});
    store->Add(*main.Library().KJVBible());
    SearchStoreEntry(*store, 0);
    TFrameSearchResultsTree* tree = main.OpenResultsPanel("Library Search: beginning", std::move(store));
    ASSERT_NE(tree, nullptr);
    // A panel of its own beside the verse list's.
    auto* first = qobject_cast<QDockWidget*>(tree->parentWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, main.ResultsPanel());
    EXPECT_EQ(first->windowTitle(), "Library Search: beginning");
    main.BibleView()->GoToVerse(31102);
    tree->FollowLink("loadentry:1");
    EXPECT_EQ(main.BibleView()->CurrentVerse(), 1);
    EXPECT_EQ(main.BibleView()->TextView()->SearchKeyCount(), 1);
    // The keys were dropped again: the next chapter marks nothing.
    main.BibleView()->GoToVerse(100);
    EXPECT_EQ(main.BibleView()->TextView()->SearchKeyCount(), 0);

    // A second store gets another panel.
    auto second = std::make_unique<TSearchResultStore>("God");
    second->Add(*main.Library().KJVBible());
    second->Boolean = true;
    SearchStoreEntry(*second, 0);
    TFrameSearchResultsTree* other = main.OpenResultsPanel("Library Search: God", std::move(second));
    EXPECT_NE(other, tree);
    auto* panel = qobject_cast<QDockWidget*>(other->parentWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), "Library Search: God");
    EXPECT_TRUE(panel->testAttribute(Qt::WA_DeleteOnClose));
}

TEST(MainWindowSearch, QuickSearchOfTheShownBookAndTheVerseGuidePanel) {
    TInstallation install;
    install.Full();
    TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    TMain& main = run.Main();
    run.Messages.DialogAnswer = [](QDialog& d) {
        auto* dialog = qobject_cast<TDlgSearchResource*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        dialog->TextBox()->setEditText(QStringLiteral("brother"));
        return int(QDialog::Accepted);
    };
    TZBDictionaryModule* easton = main.Library().BooksByAbbreviation().Lookup("Easton");
    ASSERT_NE(easton, nullptr);
    main.QuickSearchResource(easton, "");
    ASSERT_TRUE(run.Messages.Messages().empty());
    EXPECT_EQ(main.SearchPanels().LastResults->windowTitle(), "Easton Search: brother");
    // Nothing found: the message, no panel.
    run.Messages.DialogAnswer = [](QDialog& d) {
        auto* dialog = qobject_cast<TDlgSearchResource*>(&d);
        if (!dialog) return int(QDialog::Rejected);
        dialog->TextBox()->setEditText(QStringLiteral("zebra"));
        return int(QDialog::Accepted);
    };
    main.QuickSearchResource(easton, "");
    ASSERT_EQ(run.Messages.Messages().size(), 1u);
    EXPECT_EQ(run.Messages.Messages()[0].Text,
              "No matching entries found in Easton for your search phrase.\nTry the Full Library Search function to "
              "widen your search.");
    EXPECT_EQ(main.SearchPanels().LastResults->windowTitle(), "Easton Search: brother");

    ASSERT_TRUE(main.VerseGuideAvailable());
    main.ShowVerseGuide(1, 1);
    QDockWidget* guide = main.SearchPanels().VerseGuidePanel;
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->windowTitle(), "Verse Guide: Ge 1:1");
    main.ShowVerseGuide(2, 2);
    EXPECT_EQ(main.SearchPanels().VerseGuidePanel, guide);
    EXPECT_EQ(guide->windowTitle(), "Verse Guide: Ge 1:2");
}

TEST(MainWindowSearch, ReferenceSetsAreSavedAtAnOrderlyExitAndReadBackIdentical) {
    TInstallation install;
    install.Full();
    TReferenceSets made;
    {
        TProgramRun run(install);
        ASSERT_TRUE(run.Main().StartupSucceeded());
        // Hostile names go through unchanged.
        const std::vector<QString> names = {"Gospels", "Commas, \"and\" quotes"};
        size_t next = 0;
        run.Messages.DialogAnswer = [&](QDialog& d) {
            if (auto* ask = qobject_cast<QInputDialog*>(&d)) {
                ask->setTextValue(names[next++]);
                return int(QDialog::Accepted);
            }
            auto* form = qobject_cast<TFormUserSets*>(&d);
            if (!form) return int(QDialog::Rejected);
            form->NewSet();
            form->NodeOf("?BOOKS")->setCheckState(0, Qt::Checked);
            form->NewSet();
            form->NodeOf("Treasury of Scripture Knowledge")->setCheckState(0, Qt::Checked);
            form->accept();
            return int(QDialog::Accepted);
        };
        run.Main().EditReferenceSets();
        made = Settings().ReferenceSets;
        ASSERT_EQ(made.Count(), 2u);
        run.Close();
    }
    TSettings saved;
    LoadSettings(saved, install.SettingsFile());
    EXPECT_EQ(saved.ReferenceSets, made);
    ASSERT_NE(saved.ReferenceSets.Find("Commas, \"and\" quotes"), nullptr);
    EXPECT_EQ(saved.ReferenceSets.Find("Commas, \"and\" quotes")->Members.Items(),
              std::vector<std::string>{"Treasury of Scripture Knowledge"});
}

}  // namespace
}  // namespace kvx
