// The commentary and book panes offscreen on the test library: the verse kept across
// commentaries, coloured tabs, neighbour links, spin buttons, typed text, history
// that skips verses without comment, the passage menu of a long verse link and the
// disabled commands; the book pane's lexicon link, titles kept across books, the
// rebuild rules of OpenEntry and its history.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "library/settings.h"
#include "platform/exception.h"
#include "platform/qt/system_colors.h"
#include "tests/views/view_fixtures.h"
#include "views/comment_view.h"
#include "views/dict_view.h"

namespace kvx {
namespace {

using test::LibraryBible;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

int Index(int book, int chapter, int verse) { return Verse(book, chapter, verse) - 1; }

int CommentaryIndex(const std::string& abbreviation) {
    const auto& all = ViewLibrary().CommentaryModules();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return -1;
}

class CommentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        host_.Bible = &LibraryBible("KJV");
        view_ = std::make_unique<TFrameCommentView>();
        view_->SetHost(&host_);
        view_->SetLibrary(ViewLibrary());
        view_->SetCommentaries(ViewLibrary().CommentaryModules());
        view_->resize(600, 400);
        view_->show();
    }
    QString Page() const { return view_->Text()->toPlainText(); }
    bool Marked(const std::string& abbreviation) const {
        return view_->Tabs()->TabCorresponding(CommentaryIndex(abbreviation));
    }

    test::TRecordingHost host_;
    std::unique_ptr<TFrameCommentView> view_;
};

TEST_F(CommentViewTest, ChangingCommentaryKeepsTheVerseAndColoursTheTabsThatCommentIt) {
    const int tsk = CommentaryIndex("TSK"), mine = CommentaryIndex("MINE");
    view_->ShowComment(tsk, Index(test::kGenesis, 1, 1));
    EXPECT_TRUE(Page().contains("The beginning.")) << Page().toStdString();
    EXPECT_EQ(view_->EntryBox()->currentText(), "Ge 1:1");
    EXPECT_TRUE(Marked("TSK"));
    EXPECT_FALSE(Marked("MINE"));

    view_->Tabs()->setCurrentIndex(mine);  // as the user's click does
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kGenesis, 1, 1));
    EXPECT_EQ(view_->CurrentCommentary()->Abbreviation(), "MINE");
    EXPECT_TRUE(Page().contains("No MINE text for this verse.")) << Page().toStdString();
    EXPECT_TRUE(Page().contains("Edit this comment"));
    EXPECT_TRUE(Page().contains("Next in this commentary: Cmt. on Ge 1:2"));
    EXPECT_FALSE(Page().contains("Preceding"));
    EXPECT_EQ(view_->EntryBox()->currentIndex(), -1);
    EXPECT_TRUE(Marked("TSK"));  // the verse, not the commentary, decides
    EXPECT_EQ(view_->ResourceView()->ShownModule(), view_->CurrentCommentary());

    view_->NextHighlightedTab();
    EXPECT_EQ(view_->CurrentIndex(), tsk);
}

TEST_F(CommentViewTest, SpinsTypedReferencesAndNeighbourLinks) {
    const int tsk = CommentaryIndex("TSK");
    view_->ShowComment(tsk, Index(test::kPsalms, 3, 1));
    EXPECT_TRUE(Page().contains("Preceding in this commentary: Cmt. on Ge 1:1"));
    EXPECT_TRUE(Page().contains("Next in this commentary: Cmt. on Joh 3:16"));
    QTest::mouseClick(view_->NextButton(), Qt::LeftButton);
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kJohn, 3, 16));
    QTest::mouseClick(view_->NextButton(), Qt::LeftButton);  // round to the first
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kGenesis, 1, 1));
    QTest::mouseClick(view_->PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kJohn, 3, 16));

    view_->EntryBox()->lineEdit()->setText("nonsense");
    QTest::keyClick(view_->EntryBox()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(host_.Scripted.Messages().size(), 1u);
    EXPECT_EQ(host_.Scripted.Messages()[0].Text, "Unrecognized reference.");
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kJohn, 3, 16));
    view_->EntryBox()->lineEdit()->setText("ps 3:1");
    QTest::keyClick(view_->EntryBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kPsalms, 3, 1));
    // Following the "Next" neighbour link ("cen:") shows that comment.
    view_->ResourceView()->FollowLink("cen:$1");
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kJohn, 3, 16));
    EXPECT_TRUE(Page().contains("God's love."));
}

TEST_F(CommentViewTest, HistoryKeepsOnlyCommentedVerses) {
    const int tsk = CommentaryIndex("TSK");
    view_->ShowComment(tsk, Index(test::kGenesis, 1, 1));
    view_->ShowVerseIndex(Index(test::kGenesis, 1, 5));  // no comment here
    view_->ShowVerseIndex(Index(test::kGenesis, 1, 6));  // nor here
    view_->ShowVerseIndex(Index(test::kJohn, 3, 16));
    ASSERT_EQ(view_->History().Back().size(), 1u);
    EXPECT_EQ(view_->History().Back()[0].Entry, Index(test::kGenesis, 1, 1));
    view_->GoBack();
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kGenesis, 1, 1));
    ASSERT_EQ(view_->History().Forward().size(), 1u);
    view_->GoForward();
    EXPECT_EQ(view_->CurrentVerseIndex(), Index(test::kJohn, 3, 16));
}

TEST_F(CommentViewTest, ContextMenuGroupsALongVerseLinkAndShowsLaterCommandsDisabled) {
    view_->ShowComment(CommentaryIndex("TSK"), Index(test::kGenesis, 1, 1));
    std::string link = "vrl:";
    for (int v = 1; v <= 30; ++v) link += Format("%s%X", v == 1 ? "" : ",", v);
    QMenu* menu = view_->PrepareContextMenu(link, "");
    QMenu* go = menu->findChild<QMenu*>("PUGoBible");
    ASSERT_NE(go, nullptr);
    int items = 0, subMenus = 0;
    for (QAction* a : go->actions()) a->menu() ? ++subMenus : ++items;
    EXPECT_EQ(items, 25);
    ASSERT_EQ(subMenus, 1);
    EXPECT_EQ(go->actions().back()->text(), "Ge 1:26 - Ge 1:30");
    go->actions().front()->trigger();
    EXPECT_EQ(host_.Requests().back(), "verse 1 select");
    for (const char* name : {"PUCopyLinkedVerse", "PUTopicText", "ActionTopicGuideCmt", "ActionEditComment",
                             "PUSendLinkToEditor"}) {
        QAction* item = view_->ContextItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
    EXPECT_EQ(view_->ContextItem("ActionTopicGuideCmt")->text(), "Verse Guide for Ge 1:1");
    EXPECT_EQ(view_->PrepareContextMenu("h:1", "")->findChild<QMenu*>("PUGoBible"), nullptr);
    for (const char* name : {"ActionQuickSearch", "ActionEditComment", "ActionClearComment"})
        EXPECT_FALSE(view_->findChild<QToolButton*>(name)->isEnabled()) << name;
}

class DictViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        host_.Bible = &LibraryBible("KJV");
        view_ = std::make_unique<TFrameDictView>();
        view_->SetHost(&host_);
        view_->SetLibrary(ViewLibrary());
        view_->SetBooks(ViewLibrary().BookModules());
        view_->resize(600, 400);
        view_->show();
    }
    QString Page() const { return view_->Text()->toPlainText(); }
    int TabOf(const std::string& abbreviation) { return ViewLibrary().IndexOfBook(&LibraryBook(abbreviation)); }

    test::TRecordingHost host_;
    std::unique_ptr<TFrameDictView> view_;
};

TEST_F(DictViewTest, TheHebrewLexiconSearchesItsNumberAndCountsTheVerses) {
    view_->ShowBookEntry(*ViewLibrary().StrHebModule(), 0);
    const std::string subtitle = view_->ResourceView()->Subtitle();
    EXPECT_EQ(subtitle, "<a href=\"stgsrch:H1\">Search for H1 in " +
                            ViewLibrary().StrongsLinkBible()->Abbreviation() + "</a> (1 verses)");
    EXPECT_TRUE(Page().contains("father"));
}

TEST_F(DictViewTest, ChangingBooksKeepsASharedTitle) {
    view_->ShowBookEntry(LibraryBook("Easton"), 2);  // "Light"
    EXPECT_TRUE(view_->Tabs()->TabCorresponding(TabOf("WebKZ")));
    view_->Tabs()->setCurrentIndex(TabOf("WebKZ"));
    EXPECT_EQ(view_->CurrentEntry(), 0);
    EXPECT_EQ(view_->EntryBox()->currentText(), "light");
    EXPECT_TRUE(Page().contains("Brightness."));
    view_->Tabs()->setCurrentIndex(TabOf("WebAJ"));  // no "light" there: its first entry
    EXPECT_EQ(view_->CurrentEntry(), 0);
    EXPECT_TRUE(Page().contains("To stay."));
    view_->GoBack();
    EXPECT_EQ(view_->CurrentBook(), &LibraryBook("WebKZ"));
    view_->GoBack();
    EXPECT_EQ(view_->CurrentBook(), &LibraryBook("Easton"));
    EXPECT_EQ(view_->CurrentEntry(), 2);
}

TEST_F(DictViewTest, OpenEntryRebuildsOnlyWhenSomethingChanged) {
    view_->ShowBookEntry(LibraryBook("Easton"), 1);
    int pages = 0;
    QObject::connect(view_->ResourceView(), &TFrameResourceView::PageShown, [&pages] { ++pages; });
    view_->OpenEntry(1, 0, 0);
    EXPECT_EQ(pages, 0);
    view_->OpenEntry(1, kNoHighlightVerse, kNoHighlightVerse);
    EXPECT_EQ(pages, 1);
    view_->OpenEntry(7, 0, 0);  // no such entry: cleared
    EXPECT_EQ(view_->CurrentEntry(), 1);
    // Typed titles and spin buttons.
    view_->EntryBox()->lineEdit()->setText("Lig");
    QTest::keyClick(view_->EntryBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(view_->CurrentEntry(), 2);
    QTest::mouseClick(view_->NextButton(), Qt::LeftButton);
    EXPECT_EQ(view_->CurrentEntry(), 0);
    QTest::mouseClick(view_->PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(view_->CurrentEntry(), 2);
    EXPECT_TRUE(view_->SelectBookByName("webkz"));
    EXPECT_EQ(view_->CurrentBook(), &LibraryBook("WebKZ"));
    EXPECT_FALSE(view_->SelectBookByName("nothing"));
}

}  // namespace
}  // namespace kvx
