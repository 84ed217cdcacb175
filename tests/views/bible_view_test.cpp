// The Bible view offscreen: going to verses, history, the chapter and book commands,
// tabs, the display switches, comparison, the context menus and the keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "platform/exception.h"
#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"

namespace kvx {
namespace {

using test::kGenesis;
using test::kJohn;
using test::kProverbs;
using test::kRevelation;
using test::LibraryBible;
using test::Verse;
using test::ViewLibrary;

class BibleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        view_ = std::make_unique<TFrameBibleView>(&host_);
        view_->SetLibrary(ViewLibrary());
        view_->resize(800, 500);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
        ASSERT_EQ(view_->CurrentBible()->Abbreviation(), "KJV");
    }

    int Top() const { return view_->TextView()->TopVisibleVerse(); }
    std::string Page() const { return view_->TextView()->Source().toStdString(); }
    // The item, which must be one of the menu's own.
    QAction* Item(QMenu* menu, QAction* item) {
        if (item && menu->actions().contains(item)) return item;
        ADD_FAILURE() << "no item " << (item ? item->objectName().toStdString() : std::string("(none)"));
        static QAction missing;
        static QMenu nothing;
        missing.setMenu(&nothing);
        return &missing;
    }
    QAction* Item(QMenu* menu, QMenu* submenu) { return Item(menu, submenu ? submenu->menuAction() : nullptr); }
    const TBibleViewActions& Actions() const { return view_->Actions(); }
    const TBibleContextMenuItems& Items() const { return view_->ContextMenuItems(); }
    const TBibleTabMenuItems& TabItems() const { return view_->TabMenuItems(); }
    int TabOf(const std::string& abbreviation) {
        for (int i = 0; i < view_->BibleCount(); ++i)
            if (ViewLibrary().BibleModules()[static_cast<size_t>(i)]->Abbreviation() == abbreviation) return i;
        return -1;
    }

    test::TRecordingHost host_;
    std::unique_ptr<TFrameBibleView> view_;
};

TEST_F(BibleViewTest, GoToVerseShowsTheWholeChapterWithTheVerseAtTheTop) {
    view_->GoToVerse(Verse(kJohn, 3, 16));
    EXPECT_EQ(view_->CurrentVerse(), Verse(kJohn, 3, 16));
    EXPECT_EQ(view_->ChapterVerses().front(), Verse(kJohn, 3, 1));
    EXPECT_EQ(view_->ChapterVerses().back(), Verse(kJohn, 3, 36));
    EXPECT_EQ(view_->BookBox()->currentText(), QStringLiteral("John"));
    EXPECT_EQ(view_->ChapterBox()->count(), 21);
    EXPECT_EQ(view_->ChapterBox()->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Top(), Verse(kJohn, 3, 16));
    EXPECT_EQ(host_.Calls.front(), "panel");
    // Verse 1 of another chapter: the chapter from its top.
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    EXPECT_EQ(view_->TextView()->ScrollPosition(), 0);
    EXPECT_EQ(view_->BookBox()->currentText(), QStringLiteral("Genesis"));
    EXPECT_EQ(view_->ChapterBox()->count(), 50);
    // A verse the Bible does not number: its last verse.
    view_->GoToVerse(40000);
    EXPECT_EQ(view_->CurrentVerse(), kStandardVerseCount);
    EXPECT_EQ(view_->BookBox()->currentText(), QStringLiteral("Revelation"));
}

TEST_F(BibleViewTest, AVerseOfTheChapterShownOnlyScrollsButIsRemembered) {
    view_->GoToVerse(Verse(kGenesis, 1, 1));
    QSignalSpy rebuilt(view_->TextView(), &TFrameTextView::PageShown);
    view_->GoToVerse(Verse(kGenesis, 1, 12));
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(Top(), Verse(kGenesis, 1, 12));
    EXPECT_EQ(view_->BackList(), std::vector<int>{Verse(kGenesis, 1, 1)});
    // The top verse is not written twice.
    view_->TextView()->ScrollToVerse(Verse(kGenesis, 1, 1));
    view_->GoToVerse(Verse(kGenesis, 1, 25));
    EXPECT_EQ(view_->BackList(), std::vector<int>{Verse(kGenesis, 1, 1)});
}

TEST_F(BibleViewTest, HistoryKeepsFifteenPlacesAndStepsBackAndForward) {
    for (int chapter = 1; chapter <= 17; ++chapter) view_->GoToVerse(Verse(kGenesis, chapter, 1));
    ASSERT_EQ(view_->BackList().size(), 15u);
    EXPECT_EQ(view_->BackList().front(), Verse(kGenesis, 16, 1));
    EXPECT_EQ(view_->BackList().back(), Verse(kGenesis, 2, 1));
    EXPECT_TRUE(Actions().Back->isEnabled());
    EXPECT_FALSE(Actions().Forward->isEnabled());

    view_->GoBack();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 16, 1));
    EXPECT_EQ(view_->ForwardList(), std::vector<int>{Verse(kGenesis, 17, 1)});
    view_->GoForward();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 17, 1));
    EXPECT_TRUE(view_->ForwardList().empty());

    // Three back at once: the places passed over go forward, nearest first.
    view_->GoBack(2);
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 14, 1));
    EXPECT_EQ(view_->ForwardList(),
              (std::vector<int>{Verse(kGenesis, 15, 1), Verse(kGenesis, 16, 1), Verse(kGenesis, 17, 1)}));
    EXPECT_EQ(view_->BackList().front(), Verse(kGenesis, 13, 1));

    // The drop-down names chapters, or verses when not at a chapter's start.
    view_->GoToVerse(Verse(kGenesis, 14, 5));
    emit view_->BackMenu()->aboutToShow();
    const QList<QAction*> items = view_->BackMenu()->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Genesis 14"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Genesis 13"));
    EXPECT_TRUE(view_->ForwardList().empty());
    items[1]->trigger();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 13, 1));
    emit view_->ForwardMenu()->aboutToShow();
    EXPECT_EQ(view_->ForwardMenu()->actions()[0]->text(), QStringLiteral("Genesis 14"));
    EXPECT_EQ(view_->ForwardMenu()->actions()[1]->text(), QStringLiteral("Genesis 14:5"));
}

TEST_F(BibleViewTest, ChapterCommandsGoRoundTheEndsOfTheBible) {
    struct Case {
        int from;
        void (TFrameBibleView::*command)();
        int current;
    };
    const Case cases[] = {
        {Verse(kRevelation, 22, 1), &TFrameBibleView::NextChapter, 1},
        {Verse(kGenesis, 1, 10), &TFrameBibleView::PreviousChapter, kStandardVerseCount},
        {Verse(kGenesis, 2, 10), &TFrameBibleView::PreviousChapter, Verse(kGenesis, 1, 31)},
        {Verse(kGenesis, 2, 10), &TFrameBibleView::NextChapter, Verse(kGenesis, 3, 1)},
        {Verse(kRevelation, 3, 2), &TFrameBibleView::NextBook, 1},
        {Verse(kGenesis, 3, 2), &TFrameBibleView::PreviousBook, Verse(kRevelation, 1, 1)},
        {Verse(kGenesis, 3, 2), &TFrameBibleView::NextBook, Verse(2, 1, 1)},
    };
    for (const Case& c : cases) {
        view_->GoToVerse(c.from);
        (view_.get()->*c.command)();
        EXPECT_EQ(view_->CurrentVerse(), c.current) << c.from;
    }
    // The previous chapter is shown at its last verse.
    view_->GoToVerse(Verse(kGenesis, 2, 10));
    view_->PreviousChapter();
    EXPECT_GT(view_->TextView()->ScrollPosition(), 0);
}

TEST_F(BibleViewTest, ScrollingByVersesStopsAtTheChapterStartAndTheBiblesEnd) {
    view_->GoToVerse(Verse(kGenesis, 1, 5));
    view_->ScrollDownOneVerse();
    EXPECT_EQ(Top(), Verse(kGenesis, 1, 6));
    view_->ScrollUpOneVerse();
    view_->ScrollUpOneVerse();
    EXPECT_EQ(Top(), Verse(kGenesis, 1, 4));
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    view_->ScrollUpOneVerse();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 2, 1));
    EXPECT_EQ(Top(), Verse(kGenesis, 2, 1));
}

TEST_F(BibleViewTest, ScrollingByVersesKeepsTheTrailOfPlaces) {
    view_->GoToVerse(Verse(kJohn, 1, 1));
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    view_->GoToVerse(Verse(kGenesis, 3, 1));
    view_->GoBack();
    const std::vector<int> back = view_->BackList(), forward = view_->ForwardList();
    ASSERT_EQ(back, std::vector<int>{Verse(kJohn, 1, 1)});
    ASSERT_EQ(forward, std::vector<int>{Verse(kGenesis, 3, 1)});
    // Down by key verse by verse, and on into the next chapter once its end is in sight.
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    view_->Text()->setFocus();
    int presses = 0;
    for (; presses < 40 && view_->ChapterVerses().front() != Verse(kGenesis, 3, 1); ++presses) {
        const int top = Top();
        QTest::keyClick(view_->Text(), Qt::Key_Down, Qt::ControlModifier);
        if (view_->ChapterVerses().front() == Verse(kGenesis, 2, 1)) {
            ASSERT_EQ(Top(), top + 1) << "stuck at " << top;
        }
    }
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 3, 1));
    EXPECT_GT(presses, 5);
    view_->ScrollUpOneVerse();  // at a chapter's first verse: stays
    view_->ScrollDownOneVerse();
    view_->ScrollDownOneVerse();
    view_->ScrollUpOneVerse();
    EXPECT_EQ(Top(), Verse(kGenesis, 3, 2));
    EXPECT_EQ(view_->BackList(), back);
    EXPECT_EQ(view_->ForwardList(), forward);
    EXPECT_TRUE(Actions().Back->isEnabled());
    EXPECT_TRUE(Actions().Forward->isEnabled());
    // The place left by the next move is where the scrolling stopped.
    view_->GoToVerse(Verse(kRevelation, 1, 1));
    EXPECT_EQ(view_->BackList(), (std::vector<int>{Verse(kGenesis, 3, 2), Verse(kJohn, 1, 1)}));
}

TEST_F(BibleViewTest, TodaysProverbIsTheChapterOfTheDay) {
    view_->ShowTodaysProverb(31);
    EXPECT_EQ(view_->CurrentVerse(), Verse(kProverbs, 31, 1));
    EXPECT_EQ(view_->BookBox()->currentText(), QStringLiteral("Proverbs"));
    EXPECT_EQ(view_->ChapterBox()->currentText(), QStringLiteral("31"));
}

TEST_F(BibleViewTest, TheDropDownsGoToTheChosenBookAndChapter) {
    view_->GoToVerse(Verse(kJohn, 3, 16));
    emit view_->BookBox()->activated(0);
    EXPECT_EQ(view_->CurrentVerse(), 1);
    emit view_->ChapterBox()->activated(2);
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 3, 1));
}

TEST_F(BibleViewTest, ParagraphReadingPutsTheFourSwitchesAsideAndBack) {
    TPropertiesBibleView& p = Settings().BibleText;
    p.ShowFootnotes = true;
    p.LinkCommentaries = true;
    p.LinkDictionaries = false;
    p.ShowEditLinks = true;
    view_->GoToVerse(Verse(kGenesis, 1, 1));
    Actions().ToggleParaMode->trigger();
    EXPECT_TRUE(p.ParaMode);
    EXPECT_FALSE(p.ShowFootnotes || p.LinkCommentaries || p.LinkDictionaries || p.ShowEditLinks);
    EXPECT_NE(Page().find("<sup>1</sup>"), std::string::npos);
    EXPECT_EQ(Page().find("lc:"), std::string::npos);
    Actions().ToggleParaMode->trigger();
    EXPECT_FALSE(p.ParaMode);
    EXPECT_TRUE(p.ShowFootnotes && p.LinkCommentaries && !p.LinkDictionaries && p.ShowEditLinks);
    EXPECT_NE(Page().find("lc:1,0"), std::string::npos);

    // A switch turned on in paragraph reading ends it and restores nothing else.
    Actions().ToggleParaMode->trigger();
    Actions().ToggleCommentaryLinks->trigger();
    EXPECT_FALSE(p.ParaMode);
    EXPECT_TRUE(p.LinkCommentaries);
    EXPECT_FALSE(p.ShowFootnotes || p.ShowEditLinks);
    EXPECT_TRUE(Actions().ToggleCommentaryLinks->isChecked());
    EXPECT_FALSE(Actions().ToggleParaMode->isChecked());

    Actions().ToggleParaMode->trigger();
    Actions().ToggleColumnMode->trigger();
    EXPECT_FALSE(p.ParaMode);
    EXPECT_FALSE(p.ColumnMode);
    EXPECT_EQ(Page().find("<table"), std::string::npos);
}

TEST_F(BibleViewTest, SwitchesAreOnlyOfferedWhereTheyCanShowSomething) {
    EXPECT_TRUE(Actions().ToggleFootnotes->isEnabled());
    EXPECT_TRUE(Actions().ToggleCommentaryLinks->isEnabled());
    EXPECT_TRUE(Actions().ToggleDictionaryLinks->isEnabled());
    EXPECT_TRUE(Actions().ToggleEditLinks->isEnabled());
    view_->SelectBibleTab(TabOf("ABC"));
    EXPECT_FALSE(Actions().ToggleFootnotes->isEnabled());
    EXPECT_FALSE(Actions().SearchSelected->isEnabled());
}

TEST_F(BibleViewTest, RefreshKeepsThePlaceAndTheForwardHistory) {
    view_->GoToVerse(Verse(kGenesis, 1, 1));
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    view_->GoToVerse(Verse(kGenesis, 3, 7));
    view_->GoBack();
    ASSERT_EQ(view_->ForwardList().size(), 1u);
    view_->TextView()->ScrollToVerse(Verse(kGenesis, 2, 9));
    Actions().ToggleFootnotes->trigger();
    EXPECT_EQ(Top(), Verse(kGenesis, 2, 9));
    EXPECT_EQ(view_->ForwardList().size(), 1u);
    EXPECT_EQ(view_->BackList(), std::vector<int>{Verse(kGenesis, 1, 1)});
}

TEST_F(BibleViewTest, AnotherTabShowsTheSamePlaceWithoutAStepOfHistory) {
    view_->GoToVerse(Verse(kGenesis, 1, 1));
    view_->GoToVerse(Verse(kGenesis, 1, 12));
    const std::vector<int> back = view_->BackList();
    view_->SelectBibleTab(TabOf("ABC"));
    EXPECT_EQ(view_->CurrentBible()->Abbreviation(), "ABC");
    EXPECT_NE(Page().find("Text of Ge 1:12."), std::string::npos);
    EXPECT_EQ(Top(), Verse(kGenesis, 1, 12));
    EXPECT_EQ(view_->BackList(), back);
    EXPECT_TRUE(view_->ForwardList().empty());
    view_->NextTab();
    EXPECT_EQ(view_->CurrentBible()->Abbreviation(), "UTF");
    view_->NextTab();
    EXPECT_EQ(view_->CurrentBible()->Abbreviation(), "KJV");
}

TEST_F(BibleViewTest, AComparisonBibleIsChosenFromTheMenusAndNeverTheTabsOwn) {
    view_->GoToVerse(Verse(kGenesis, 1, 2));
    QMenu* menu = view_->PrepareContextMenu("", Verse(kGenesis, 1, 2), "", "");
    QMenu* compare = Item(menu, Items().CompareVersion)->menu();
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(compare->isEnabled());
    const QList<QAction*> choices = compare->actions();
    ASSERT_EQ(choices.size(), 1 + view_->BibleCount());
    EXPECT_EQ(choices[0]->text(), QStringLiteral("None"));
    EXPECT_EQ(choices[1 + TabOf("ABC")]->text(), QStringLiteral("ABC\tABC Test Bible"));
    choices[1 + TabOf("ABC")]->trigger();
    EXPECT_NE(Page().find("Text of Ge 1:2.  (ABC)"), std::string::npos);

    QMenu* tabMenu = view_->PrepareTabMenu(TabOf("ABC"));
    QAction* tabCompare = Item(tabMenu, TabItems().CompareVersion);
    EXPECT_EQ(tabCompare->text(), QStringLiteral("Show ABC as Compare Version"));
    EXPECT_TRUE(tabCompare->isChecked());
    // The tab of the comparison Bible shows no comparison with itself.
    view_->SelectBibleTab(TabOf("ABC"));
    EXPECT_EQ(Page().find("(ABC)"), std::string::npos);
    view_->SelectBibleTab(TabOf("KJV"));
    EXPECT_NE(Page().find("(ABC)"), std::string::npos);
    tabCompare->trigger();  // the same Bible again: off
    EXPECT_EQ(Page().find("(ABC)"), std::string::npos);
    EXPECT_EQ(view_->TextView()->CompareBible(), nullptr);

    Settings().BibleText.ParaMode = true;
    menu = view_->PrepareContextMenu("", Verse(kGenesis, 1, 2), "", "");
    EXPECT_FALSE(Item(menu, Items().CompareVersion)->isEnabled());
}

TEST_F(BibleViewTest, SelectedTextIsSearchedInTheBibleShown) {
    view_->GoToVerse(Verse(kJohn, 3, 16));
    ASSERT_TRUE(view_->TextView()->FindInText(QStringLiteral("Text of"), true, false));
    QMenu* menu = view_->PrepareContextMenu("", Verse(kJohn, 3, 16), "", "");
    QAction* search = Item(menu, Actions().SearchSelected);
    ASSERT_TRUE(search->isEnabled());
    host_.Calls.clear();
    search->trigger();
    EXPECT_EQ(host_.Requests(), std::vector<std::string>{"search Text of KJV"});
}

TEST_F(BibleViewTest, TheContextMenuIsWrittenForTheVerseTheLinkAndTheWord) {
    const int ge1v1 = Verse(kGenesis, 1, 1);
    view_->GoToVerse(ge1v1);
    QMenu* menu = view_->PrepareContextMenu("h:1", ge1v1, "", "firmament");
    EXPECT_EQ(Item(menu, Items().CopyVerse)->text(), QStringLiteral("Copy Ge 1:1"));
    QMenu* copyFrom = Item(menu, Items().CopyFrom)->menu();
    EXPECT_EQ(copyFrom->title(), QStringLiteral("Copy from Ge 1:1 through verse"));
    EXPECT_EQ(copyFrom->actions().size(), 21);  // verses 2 to 21, then a sub-menu of 22 to 31
    EXPECT_EQ(copyFrom->actions().front()->text(), QStringLiteral("2"));
    QAction* hebrew = Item(menu, Items().SearchStrongsH);
    EXPECT_TRUE(hebrew->isVisible());
    EXPECT_EQ(hebrew->text(), QStringLiteral("Search Bible for H1"));
    EXPECT_FALSE(Item(menu, Items().SearchStrongsG)->isVisible());
    EXPECT_TRUE(Item(menu, Items().EngStrIndexer)->isVisible());
    EXPECT_EQ(Item(menu, Items().EngStrIndexer)->text(), QStringLiteral("Open English-Strong's Indexer for \"firmament\""));
    EXPECT_FALSE(Item(menu, Items().WebstersLookup)->isVisible());
    EXPECT_FALSE(Item(menu, Items().TopicVerse)->isVisible());
    EXPECT_FALSE(Item(menu, Items().SendLinkToEditor)->isEnabled());
    EXPECT_EQ(Item(menu, Items().GoComment)->text(), QStringLiteral("Go to Ge 1:1 in Active Commentary"));
    QMenu* commentaries = Item(menu, Items().Commentaries)->menu();
    EXPECT_EQ(commentaries->title(), QStringLiteral("Commentaries on Ge 1:1"));
    ASSERT_EQ(commentaries->actions().size(), 2);
    EXPECT_FALSE(commentaries->actions()[0]->isChecked());  // MINE: nothing on Ge 1:1
    EXPECT_TRUE(commentaries->actions()[1]->isChecked());   // TSK
    QMenu* books = Item(menu, Items().BookReferences)->menu();
    EXPECT_EQ(books->title(), QStringLiteral("Book References to Ge 1:1"));
    ASSERT_EQ(books->actions().size(), 1);
    EXPECT_TRUE(books->isEnabled());
    EXPECT_EQ(Item(menu, Actions().ShowAuthorDetail)->text(), QStringLiteral("KJV module information..."));

    host_.Calls.clear();
    Item(menu, Items().GoComment)->trigger();
    commentaries->actions()[1]->trigger();
    books->actions()[0]->trigger();
    Item(menu, Actions().ShowAuthorDetail)->trigger();
    EXPECT_TRUE(hebrew->isEnabled());
    hebrew->trigger();
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"commentary -1 0", "commentary 1 0",
                                                          "references Easton 1 0,1", "info KJV",
                                                          "search H1 KJVSL"}));

    // The last verse of a chapter has nothing to copy on to; a dictionary word looks itself up.
    const int ge1v31 = Verse(kGenesis, 1, 31);
    menu = view_->PrepareContextMenu("g:7", ge1v31, "some text", "light");
    EXPECT_FALSE(Item(menu, Items().CopyFrom)->isEnabled());
    EXPECT_FALSE(Item(menu, Items().SearchStrongsH)->isVisible());
    EXPECT_EQ(Item(menu, Items().SearchStrongsG)->text(), QStringLiteral("Search Bible for G7"));
    EXPECT_FALSE(Item(menu, Items().EngStrIndexer)->isVisible());
    QAction* webster = Item(menu, Items().WebstersLookup);
    EXPECT_TRUE(webster->isVisible());
    EXPECT_EQ(webster->text(), QStringLiteral("Webster's Definition for \"light\""));
    EXPECT_FALSE(Item(menu, Items().BookReferences)->isEnabled());
    host_.Calls.clear();
    webster->trigger();
    Item(menu, Items().SearchStrongsG)->trigger();
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"book WebKZ 0 0", "search G7 KJVSL"}));
}

TEST_F(BibleViewTest, TheCopyFromMenuOfALongChapterComesInGroupsOfTwenty) {
    using test::kPsalms;
    struct Case {
        int book, chapter, number;
        std::vector<std::string> items;  // the menu's own: verse numbers, then groups "first - last"
    };
    auto numbers = [](int first, int last) {
        std::vector<std::string> items;
        for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
        return items;
    };
    auto with = [](std::vector<std::string> items, std::vector<std::string> groups) {
        items.insert(items.end(), groups.begin(), groups.end());
        return items;
    };
    const Case cases[] = {
        {kPsalms, 119, 1, with(numbers(2, 21), {"22 - 41", "42 - 61", "62 - 81", "82 - 101", "102 - 121",
                                                 "122 - 141", "142 - 161", "162 - 176"})},
        {kPsalms, 119, 150, with(numbers(151, 170), {"171 - 176"})},
        {kPsalms, 119, 156, numbers(157, 176)},
        {kGenesis, 1, 12, numbers(13, 31)},
    };
    for (const Case& c : cases) {
        const int verse = Verse(c.book, c.chapter, c.number);
        view_->GoToVerse(verse);
        QMenu* menu = view_->PrepareContextMenu("", verse, "", "");
        QMenu* copyFrom = Item(menu, Items().CopyFrom)->menu();
        std::vector<std::string> items;
        int next = c.number + 1;  // every later verse of the chapter, once, in order
        for (QAction* item : copyFrom->actions()) {
            items.push_back(item->text().toStdString());
            for (QAction* each : item->menu() ? item->menu()->actions() : QList<QAction*>{item})
                EXPECT_EQ(each->text().toStdString(), std::to_string(next++)) << c.number;
        }
        EXPECT_EQ(items, c.items) << c.number;
        EXPECT_EQ(Verse(c.book, c.chapter, next - 1), view_->ChapterVerses().back()) << c.number;
    }
    // A verse in a group copies as one in the menu itself does.
    view_->GoToVerse(Verse(kPsalms, 119, 1));
    QMenu* menu = view_->PrepareContextMenu("", Verse(kPsalms, 119, 1), "", "");
    QMenu* copyFrom = Item(menu, Items().CopyFrom)->menu();
    QMenu* last = copyFrom->actions().back()->menu();
    ASSERT_NE(last, nullptr);
    last->actions().back()->trigger();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Psalms 119:1-176 ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Text of Ps 119:176."))) << text.right(80).toStdString();
}

TEST_F(BibleViewTest, BookmarksAndCopiesComeFromTheContextMenu) {
    const int ge1v2 = Verse(kGenesis, 1, 2);
    view_->GoToVerse(ge1v2);
    QMenu* menu = view_->PrepareContextMenu("", ge1v2, "", "");
    QMenu* bookmarks = Item(menu, Items().SetBookmark)->menu();
    EXPECT_EQ(bookmarks->title(), QStringLiteral("Set &Bookmark to Ge 1:2"));
    ASSERT_EQ(bookmarks->actions().size(), 10);
    EXPECT_EQ(bookmarks->actions()[0]->text(), QStringLiteral("&1, not currently used"));
    EXPECT_EQ(bookmarks->actions()[9]->text(), QStringLiteral("1&0, not currently used"));
    bookmarks->actions()[2]->trigger();
    const TBookmark& mark = Settings().Bookmarks[3];
    EXPECT_EQ(mark, (TBookmark{kBookmarkPassage, "KJV", ge1v2, "Genesis 1:2", 0}));
    Settings().BookmarkTitles[3] = "Start";
    Settings().Bookmarks[4] = {kBookmarkCommentary, "TSK", 0, "Ge 1:1", 0};
    view_->UpdateActions();
    EXPECT_EQ(Actions().SetBookmark[3]->text(), QStringLiteral("&3 (Start): currently \"Genesis 1:2\""));
    EXPECT_EQ(Actions().SetBookmark[4]->text(), QStringLiteral("&4: currently \"TSK: Ge 1:1\""));

    QClipboard* clipboard = QApplication::clipboard();
    Item(menu, Items().CopyVerse)->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("Genesis 1:2  And the earth was without form; and darkness was upon the face of the deep."));
    Item(menu, Items().CopyFrom)->menu()->actions()[1]->trigger();  // through verse 4
    EXPECT_EQ(clipboard->text(), QStringLiteral("Genesis 1:2-4  And the earth was without form; and darkness was upon "
                                                "the face of the deep. Text of Ge 1:3. Text of Ge 1:4."));
    view_->CopyAllVerses();
    const QString all = clipboard->text();
    EXPECT_TRUE(all.startsWith(QStringLiteral("Genesis 1:1 In the beginning God created the heaven and the earth.\r\n\r\n"
                                              "2 And the earth")))
        << all.left(200).toStdString();
    EXPECT_TRUE(all.endsWith(QStringLiteral("\r\n\r\n31 Text of Ge 1:31.")));
}

TEST_F(BibleViewTest, TheMenuKeyOpensTheVerseMenuAtTheVerseRead) {
    view_->GoToVerse(Verse(kGenesis, 1, 12));
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), view_->Text()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(view_->Text(), &key);
    QMenu* menu = view_->ContextMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(Item(menu, Items().CopyVerse)->text(), QStringLiteral("Copy Ge 1:12"));
    EXPECT_EQ(Top(), Verse(kGenesis, 1, 12));  // the text stays where it is
    const QRect text(view_->Text()->mapToGlobal(QPoint(0, 0)), view_->Text()->size());
    EXPECT_TRUE(text.contains(view_->TextView()->MenuPosition()));
    EXPECT_EQ(menu->pos(), view_->TextView()->MenuPosition());
    menu->hide();
}

TEST_F(BibleViewTest, TheTabMenuListsTheBiblesAndTheirInformation) {
    QMenu* menu = view_->PrepareTabMenu(TabOf("ABC"));
    EXPECT_EQ(Item(menu, TabItems().ModuleInformation)->text(), QStringLiteral("ABC Module Information..."));
    EXPECT_FALSE(Item(menu, TabItems().TabsConfigure)->isEnabled());
    QMenu* all = Item(menu, TabItems().AllTabs)->menu();
    ASSERT_EQ(all->actions().size(), view_->BibleCount());
    EXPECT_EQ(all->actions()[0]->text(), QStringLiteral("[KJV] King James Version"));
    EXPECT_TRUE(all->actions()[0]->isChecked());
    host_.Calls.clear();
    all->actions()[2]->trigger();
    Item(menu, TabItems().ModuleInformation)->trigger();
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"bible 2", "info ABC"}));
}

TEST_F(BibleViewTest, KeysMoveThroughTheBibleFromTheText) {
    view_->GoToVerse(Verse(kGenesis, 2, 5));
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    view_->Text()->setFocus();
    struct Case {
        Qt::Key key;
        int current;
    };
    const Case cases[] = {
        {Qt::Key_PageDown, Verse(kGenesis, 3, 1)}, {Qt::Key_PageUp, Verse(kGenesis, 2, 25)},
        {Qt::Key_End, Verse(2, 1, 1)},             {Qt::Key_Home, 1},
        {Qt::Key_Down, 2},
    };
    for (const Case& c : cases) {
        QTest::keyClick(view_->Text(), c.key, Qt::ControlModifier);
        EXPECT_EQ(view_->CurrentVerse(), c.current) << c.key;
    }
    QTest::keyClick(view_->Text(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Top(), 1);
}

TEST_F(BibleViewTest, ToolbarButtonsAreNamedInWordsAndLargeEnoughToHit) {
    struct Case {
        const char* name;
        const char* accessibleName;
        const char* toolTip;
        const char* statusTip;  // null: not looked at
    };
    const Case cases[] = {
        {"ToolButton9", "Back", "Back", nullptr},
        {"ToolButton10", "Forward", "Forward", nullptr},
        {"SpinUp", "Previous Chapter", "Previous/Next chapter", "Go to the previous or next Bible chapter."},
        {"SpinDown", "Next Chapter", "Previous/Next chapter", "Go to the previous or next Bible chapter."},
        {"RzSpinButtons1", nullptr, "Previous/Next chapter", "Go to the previous or next Bible chapter."},
    };
    for (const Case& c : cases) {
        auto* widget = view_->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        if (c.accessibleName) {
            EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(c.accessibleName)) << c.name;
        }
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.toolTip)) << c.name;
        if (c.statusTip) {
            EXPECT_EQ(widget->statusTip(), QString::fromUtf8(c.statusTip)) << c.name;
        }
        EXPECT_GE(widget->width(), 16) << c.name;
        EXPECT_GE(widget->height(), 16) << c.name;
    }
    // The spin buttons still go to the previous and next chapter.
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    view_->findChild<QAbstractButton*>(QStringLiteral("SpinDown"))->click();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 3, 1));
    view_->findChild<QAbstractButton*>(QStringLiteral("SpinUp"))->click();
    EXPECT_EQ(view_->CurrentVerse(), Verse(kGenesis, 2, 25));
}

TEST_F(BibleViewTest, TheChapterLinksOfThePageGoOn) {
    Settings().IncChPrev = true;
    view_->Refresh();
    view_->GoToVerse(Verse(kGenesis, 2, 1));
    EXPECT_NE(Page().find(Format("<a href=\"lp:%d\">Previous Chapter</a>", Verse(kGenesis, 1, 31))), std::string::npos);
    EXPECT_NE(Page().find(Format("<a href=\"lp:%d\">Next Chapter</a>", Verse(kGenesis, 3, 1))), std::string::npos);
    host_.Calls.clear();
    view_->TextView()->FollowLink(QStringLiteral("lp:%1").arg(Verse(kGenesis, 3, 1)));
    EXPECT_EQ(host_.Requests(), std::vector<std::string>{Format("verse %d -", Verse(kGenesis, 3, 1))});
}

}  // namespace
}  // namespace kvx
