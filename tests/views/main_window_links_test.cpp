// The program with its Bible panel: where it opens, and every link of the chapter
// page reaching the panel it names.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "library/startup_files.h"
#include "tests/app/main_window_harness.h"
#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/find_window.h"
#include "views/info_window.h"
#include "views/pane_text_commands.h"
#include "views/resource_view.h"

namespace kvx {
namespace {

namespace fs = std::filesystem;
using test::kGenesis;
using test::Verse;

void Install(const test::TInstallation& install) { test::InstallViewLibrary(install); }

std::string Module(const TFrameDictView& view) {
    return view.CurrentBook() ? view.CurrentBook()->Abbreviation() : std::string();
}
std::string Module(const TFrameCommentView& view) {
    return view.CurrentCommentary() ? view.CurrentCommentary()->Abbreviation() : std::string();
}

TEST(MainWindowLinks, TheProgramOpensAtJohn1v1InTheConfiguredMode) {
    for (const bool paragraphs : {false, true}) {
        test::TInstallation install;
        Install(install);
        test::WriteSettings(install, [&](TSettings& s) { s.BibleText.ParaMode = paragraphs; });
        test::TProgramRun run(install);
        ASSERT_TRUE(run.Main().StartupSucceeded());
        ASSERT_TRUE(run.ShowAndWaitForIdle());
        TFrameBibleView& bible = *run.Main().BibleView();
        EXPECT_EQ(bible.CurrentVerse(), kJohn1v1);
        EXPECT_EQ(bible.TextView()->TopVisibleVerse(), kJohn1v1);
        const QString page = bible.TextView()->Source();
        EXPECT_EQ(page.contains(QStringLiteral("<table")), !paragraphs);
        EXPECT_EQ(page.contains(QStringLiteral("<sup>1</sup>")), paragraphs);
        run.Close();
    }
}

TEST(MainWindowLinks, TheBibleMenuChoosesTheComparisonBible) {
    test::TInstallation install;
    Install(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    TFrameBibleView& bible = *run.Main().BibleView();
    bible.GoToVerse(Verse(kGenesis, 1, 2));
    QMenu* menu = run.Main().BibleMenu();
    auto* compare = menu->findChild<QMenu*>(QStringLiteral("CompareVersion"));
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(menu->actions().contains(compare->menuAction()));
    // Opening the Bible menu writes it: "None", then the Bibles, the comparison checked.
    auto open = [&] {
        emit menu->aboutToShow();
        QStringList texts, checked;
        for (QAction* action : compare->actions()) {
            texts << action->text();
            if (action->isChecked()) checked << action->text();
        }
        EXPECT_EQ(texts, (QStringList{QStringLiteral("None"), QStringLiteral("KJV\tKing James Version"),
                                      QStringLiteral("KJVSL\tKing James Version with Strong's Links"),
                                      QStringLiteral("ABC\tABC Test Bible"), QStringLiteral("UTF\tUTF Test Bible")}));
        return checked;
    };
    EXPECT_TRUE(open().isEmpty());
    EXPECT_TRUE(compare->isEnabled());
    compare->actions()[3]->trigger();
    ASSERT_NE(bible.CompareBible(), nullptr);
    EXPECT_EQ(bible.CompareBible()->Abbreviation(), "ABC");
    EXPECT_TRUE(bible.TextView()->Source().contains(QStringLiteral("Text of Ge 1:2.  (ABC)")));
    EXPECT_EQ(open(), QStringList{QStringLiteral("ABC\tABC Test Bible")});
    // From this menu a choice sets the comparison, also when it is the one shown.
    compare->actions()[3]->trigger();
    ASSERT_NE(bible.CompareBible(), nullptr);
    EXPECT_EQ(bible.CompareBible()->Abbreviation(), "ABC");
    open();
    compare->actions()[0]->trigger();
    EXPECT_EQ(bible.CompareBible(), nullptr);
    EXPECT_FALSE(bible.TextView()->Source().contains(QStringLiteral("(ABC)")));
    // Paragraph reading shows no comparison: nothing to choose.
    bible.Actions().ToggleParaMode->trigger();
    open();
    EXPECT_FALSE(compare->isEnabled());
    run.Close();
}

TEST(MainWindowLinks, EveryLinkOfTheChapterReachesItsPanel) {
    test::TInstallation install;
    Install(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    TFrameBibleView& bible = *main.BibleView();
    const TFrameDictView& books = *main.BookView();
    const TFrameCommentView& commentaries = *main.CommentaryView();
    main.ShowBible(1);  // the Strong's-links twin
    ASSERT_EQ(bible.CurrentBible()->Abbreviation(), "KJVSL");
    bible.GoToVerse(Verse(kGenesis, 1, 1));
    TFrameTextView& text = *bible.TextView();

    // A real click on the commentary link of Genesis 1:1.
    const QTextCursor tsk = text.Viewer()->document()->find(QStringLiteral("TSK"));
    ASSERT_FALSE(tsk.isNull());
    QTextCursor inside(text.Viewer()->document());
    inside.setPosition(tsk.selectionStart() + 1);
    const QRect r = text.Viewer()->cursorRect(inside);
    QTest::mouseClick(text.Viewer()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(Module(commentaries), "TSK");
    EXPECT_EQ(commentaries.CurrentVerseIndex(), 0);

    struct Case {
        std::string link, module;
        int entry;
        bool book;
    };
    const Case cases[] = {
        {"h:2", "hebrew", 1, true},
        {"g:1", "Greek", 0, true},
        {"ld:0,3", "Easton", 2, true},
        {"ec:0,5", "MINE", 5, false},
        {"lc:1,30", "TSK", 30, false},
    };
    for (const Case& c : cases) {
        text.FollowLink(QString::fromStdString(c.link));
        EXPECT_EQ(c.book ? Module(books) : Module(commentaries), c.module) << c.link;
        EXPECT_EQ(c.book ? books.CurrentEntry() : commentaries.CurrentVerseIndex(), c.entry) << c.link;
    }
    EXPECT_TRUE(main.BookPanel()->isVisible());

    // Two entries refer to the verse: a list of them beside the pointer.
    text.FollowLink(QStringLiteral("ld:0,1"));
    QMenu* list = main.BookReferenceMenu();
    ASSERT_NE(list, nullptr);
    QStringList titles;
    for (QAction* action : list->actions())
        if (action->isEnabled() && !action->isSeparator()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Creation"), QStringLiteral("Heaven")}));
    list->actions().last()->trigger();
    EXPECT_EQ(Module(books), "Easton");
    EXPECT_EQ(books.CurrentEntry(), 1);

    // The chapter links move the Bible itself.
    text.FollowLink(QStringLiteral("lp:%1").arg(Verse(kGenesis, 2, 1)));
    EXPECT_EQ(bible.CurrentVerse(), Verse(kGenesis, 2, 1));
    EXPECT_TRUE(bible.Text()->hasFocus() || !main.isActiveWindow());

    // Double clicks: the verse tag follows the commentary; a word opens the dictionary.
    main.VerseTagDoubleClicked(Verse(kGenesis, 1, 3));
    EXPECT_EQ(commentaries.CurrentVerseIndex(), Verse(kGenesis, 1, 3) - 1);
    Settings().DblClickBibleWordAction = 1;
    main.BibleWordDoubleClicked(" Light ");
    EXPECT_EQ(Module(books), "WebKZ");
    EXPECT_EQ(books.CurrentEntry(), 0);

    // Module information comes in the information window.
    main.ShowModuleInformation(*bible.CurrentBible());
    ASSERT_FALSE(run.Messages.Dialogs().empty());
    EXPECT_EQ(run.Messages.Dialogs().back(), "FormInfoWindow");
    EXPECT_EQ(main.InfoWindow()->windowTitle().toStdString(), "[KJVSL] King James Version with Strong's Links");
    run.Close();
}

// A tabbed panel behind another tab is still "visible" to Qt, but nothing of it shows.
bool InSight(const QDockWidget& panel) { return panel.isVisible() && !panel.visibleRegion().isEmpty(); }

// A panel that shares a tab strip with another is not in sight until its tab is
// chosen: a link into it must bring it to the front and give its text the keys.
TEST(MainWindowLinks, LinksBringATabbedPanelToTheFront) {
    test::TInstallation install;
    Install(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    main.ApplyNamedLayout(LayoutBibleLeftResultsRight);
    ASSERT_EQ(main.tabifiedDockWidgets(main.BookPanel()), QList<QDockWidget*>{main.CommentaryPanel()});
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.ShowBible(1);  // the Strong's-links twin
    main.BibleView()->GoToVerse(Verse(kGenesis, 1, 1));
    TFrameTextView& text = *main.BibleView()->TextView();

    struct Case {
        const char* link;
        QDockWidget* panel;
        QDockWidget* behind;
        const QTextBrowser* text;
    };
    const Case cases[] = {
        {"lc:1,30", main.CommentaryPanel(), main.BookPanel(), main.CommentaryView()->Text()},
        {"h:2", main.BookPanel(), main.CommentaryPanel(), main.BookView()->Text()},
        {"ec:0,5", main.CommentaryPanel(), main.BookPanel(), main.CommentaryView()->Text()},
        {"g:1", main.BookPanel(), main.CommentaryPanel(), main.BookView()->Text()},
        {"lc:1,31", main.CommentaryPanel(), main.BookPanel(), main.CommentaryView()->Text()},
        {"ld:0,3", main.BookPanel(), main.CommentaryPanel(), main.BookView()->Text()},
    };
    for (const Case& c : cases) {
        text.Viewer()->setFocus();
        text.FollowLink(QString::fromUtf8(c.link));
        test::TProgramRun::Spin(20);
        EXPECT_TRUE(InSight(*c.panel)) << c.link;
        EXPECT_FALSE(InSight(*c.behind)) << c.link;
        EXPECT_TRUE(c.text->hasFocus()) << c.link;
    }
    // A module chosen from the Books or Commentaries menu comes to the front as well.
    main.ShowCommentary(0);
    test::TProgramRun::Spin(20);
    EXPECT_TRUE(InSight(*main.CommentaryPanel()));
    EXPECT_FALSE(InSight(*main.BookPanel()));
    main.ShowBook(0);
    test::TProgramRun::Spin(20);
    EXPECT_TRUE(InSight(*main.BookPanel()));
    EXPECT_FALSE(InSight(*main.CommentaryPanel()));

    // So does a search of the find window: the commentary pane's, from behind the books...
    ASSERT_FALSE(InSight(*main.CommentaryPanel()));
    TPaneTextCommands& commentary = main.CommentaryView()->ResourceView()->Commands();
    commentary.OpenFind();
    commentary.FindWindow()->SetFindText(QStringLiteral("the"));
    commentary.FindWindow()->FindNext();
    test::TProgramRun::Spin(20);
    EXPECT_TRUE(InSight(*main.CommentaryPanel()));
    EXPECT_FALSE(InSight(*main.BookPanel()));
    commentary.FindWindow()->close();

    // ...and the Bible pane's, from behind the search results.
    main.tabifyDockWidget(main.ResultsPanel(), main.BiblePanel());
    main.ResultsPanel()->raise();
    test::TProgramRun::Spin(20);
    ASSERT_FALSE(InSight(*main.BiblePanel()));
    text.OpenFind();
    text.FindWindow()->SetFindText(QStringLiteral("God"));
    text.FindWindow()->FindNext();
    test::TProgramRun::Spin(20);
    EXPECT_TRUE(InSight(*main.BiblePanel()));
    EXPECT_FALSE(InSight(*main.ResultsPanel()));
    run.Close();
}

TEST(MainWindowLinks, ResourceLinksReachTheirPanelsOrSayWhyNot) {
    test::TInstallation install;
    Install(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.Main().StartupSucceeded());
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    const TFrameDictView& books = *main.BookView();
    const TFrameCommentView& commentaries = *main.CommentaryView();

    // A resource view of the main window, as the book and commentary panes hold one.
    TFrameResourceView view;
    view.SetHost(&main);
    view.SetLibrary(main.Library());
    EXPECT_EQ(main.CurrentBible(), main.BibleView()->CurrentBible());

    view.FollowLink(QStringLiteral("zbbook:Easton|Heaven"));
    EXPECT_EQ(Module(books), "Easton");
    EXPECT_EQ(books.CurrentEntry(), 1);
    view.FollowLink(QStringLiteral("zbbook:|light#top"));  // the book shown
    EXPECT_EQ(books.CurrentEntry(), 2);
    view.FollowLink(QStringLiteral("zbcmt:TSK|Joh%203:16"));
    EXPECT_EQ(Module(commentaries), "TSK");
    EXPECT_EQ(commentaries.CurrentVerseIndex(), Verse(test::kJohn, 3, 16) - 1);
    view.FollowLink(QStringLiteral("h:2"));
    EXPECT_EQ(Module(books), "hebrew");
    EXPECT_EQ(books.CurrentEntry(), 1);

    run.Messages.Clear();
    for (const char* link : {"zbbook:Nave|AARON", "zbbook:Easton|Moon", "zbcmt:TSK|nonsense", "zbbook:Easton|",
                             "zbimage:map.png"})
        view.FollowLink(QString::fromLatin1(link));
    std::vector<std::string> texts;
    for (const TShownMessage& m : run.Messages.Messages()) texts.push_back(m.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Error: \"nave\" book not available.",
                                               "Error: \"moon\" not found in \"Easton\"",
                                               "Error: \"nonsense\" not a valid reference.",
                                               "Error: badly formed link: zbbook:Easton|", "Error: Image not found."}));
    // Nothing moved.
    EXPECT_EQ(Module(books), "hebrew");
    EXPECT_EQ(Module(commentaries), "TSK");
    run.Close();
}

}  // namespace
}  // namespace kvx
