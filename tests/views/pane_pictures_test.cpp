// The commentary and book panes on the default library, as a reader meets them:
// Matthew Henry beside John 3, another commentary keeping the verse, Nave's topic
// AARON and the Hebrew lexicon's first article. Each is checked for what it must show
// and saved as a picture beside the test results (test-artefacts/views) for people to
// look at; the pictures are not compared.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QSplitter>
#include <QTest>

#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/module_tab_bar.h"
#include "views/resource_view.h"

namespace kvx {
namespace {

using test::kJohn;
using test::Verse;

class PanePictures : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = test::DefaultLibrary();
        if (!library_) GTEST_SKIP() << "no default library; build it with kvx build-library";
        test::ResetSettings();
        Settings().BookText.MainFont = Settings().CmtText.MainFont = "DejaVu Serif";
        host_.Bible = library_->KJVBible();
    }

    void Open(QWidget& window, int width, int height) {
        window.resize(width, height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void Picture(QWidget& window, const std::string& name) {
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(QString::fromStdString(test::ArtefactFolder() + name + ".png")));
    }
    int CommentaryIndex(const std::string& abbreviation) const {
        const auto& all = library_->CommentaryModules();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
        return -1;
    }
    TZBDictionaryModule* Book(const std::string& abbreviation) const {
        for (const auto& b : library_->BookModules())
            if (b->Abbreviation() == abbreviation) return b.get();
        return nullptr;
    }
    // The book pane on the library, shown at that size.
    void OpenBookPane(TFrameDictView& books, int height) {
        books.SetHost(&host_);
        books.SetLibrary(*library_);
        books.SetBooks(library_->BookModules());
        Open(books, 700, height);
    }
    static int EntryTitled(const TZBDictionaryModule& book, const std::string& title) {
        const auto& titles = book.EntryTitles();
        return static_cast<int>(std::find(titles.begin(), titles.end(), title) - titles.begin());
    }

    TModuleLibrary* library_ = nullptr;
    test::TRecordingHost host_;
};

TEST_F(PanePictures, MatthewHenryBesideJohn3KeepsTheVerseAcrossTabs) {
    QSplitter window;
    auto* bible = new TFrameBibleView(&host_);
    bible->SetLibrary(*library_);
    auto* comments = new TFrameCommentView;
    comments->SetHost(&host_);
    comments->SetLibrary(*library_);
    comments->SetCommentaries(library_->CommentaryModules());
    window.addWidget(bible);
    window.addWidget(comments);
    Open(window, 1200, 700);
    window.setSizes({600, 600});
    const int verse = Verse(kJohn, 3, 1);
    bible->GoToVerse(verse);
    const int mhcc = CommentaryIndex("MHCC"), david = CommentaryIndex("TDavid");
    ASSERT_GE(mhcc, 0);
    ASSERT_GE(david, 0);
    comments->ShowComment(mhcc, verse - 1);
    const QString page = comments->ResourceView()->Source();
    EXPECT_TRUE(page.contains(QStringLiteral("Nicodemus")));
    EXPECT_EQ(comments->EntryBox()->currentText(), QStringLiteral("Joh 3:1"));
    // Exactly the commentaries with text on the verse are marked.
    const auto& all = library_->CommentaryModules();
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(comments->Tabs()->TabCorresponding(static_cast<int>(i)) || static_cast<int>(i) == mhcc,
                  all[i]->EntryHasText(verse - 1))
            << all[i]->Abbreviation();
    EXPECT_FALSE(comments->Tabs()->TabCorresponding(david));

    // The Psalms commentary has nothing on John: it keeps the verse and points back.
    comments->Tabs()->setCurrentIndex(david);
    EXPECT_EQ(comments->CurrentVerseIndex(), verse - 1);
    const QString none = comments->Text()->toPlainText();
    EXPECT_TRUE(none.contains(QStringLiteral("Preceding in this commentary:"))) << none.toStdString();
    EXPECT_FALSE(none.contains(QStringLiteral("Next in this commentary:")));
    comments->Tabs()->setCurrentIndex(mhcc);
    EXPECT_EQ(comments->CurrentVerseIndex(), verse - 1);
    Picture(window, "mhcc-pane-beside-john-3");
}

TEST_F(PanePictures, NavesAaronInTheBookPane) {
    TFrameDictView books;
    OpenBookPane(books, 800);
    TZBDictionaryModule* nave = Book("Nave");
    ASSERT_NE(nave, nullptr);
    books.ShowBookEntry(*nave, EntryTitled(*nave, "AARON"));
    EXPECT_EQ(books.EntryBox()->currentText(), QStringLiteral("AARON"));
    EXPECT_TRUE(books.ResourceView()->Source().contains(QStringLiteral("zbbook:Nave|")));
    EXPECT_GT(books.ResourceView()->GetReferencedVerses().size(), 200u);
    Picture(books, "nave-aaron-pane");
}

TEST_F(PanePictures, TheHebrewLexiconsFirstArticleSearchesItsNumber) {
    TFrameDictView books;
    OpenBookPane(books, 450);
    TZBDictionaryModule* hebrew = Book("StrHeb");
    ASSERT_NE(hebrew, nullptr);
    books.ShowBookEntry(*hebrew, EntryTitled(*hebrew, "H00001"));
    const QString page = books.ResourceView()->Source();
    const QString search = QStringLiteral("Search for H1 in %1").arg(
        QString::fromStdString(library_->StrongsLinkBible()->Abbreviation()));
    EXPECT_TRUE(page.contains(search)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(" verses)")));
    host_.Calls.clear();
    books.ResourceView()->FollowLink(QStringLiteral("stgsrch:H1"));
    EXPECT_EQ(host_.Requests(),
              std::vector<std::string>{"search H1 " + library_->StrongsLinkBible()->Abbreviation()});
    Picture(books, "strheb-h1-pane");
}

}  // namespace
}  // namespace kvx
