// The resource view on the default library, in a window of its own as the commentary
// and book panes will hold it: Matthew Henry beside John 3 in the Bible view, Nave's
// topic AARON, the Hebrew lexicon's first entry and a verse pop-up. Each is checked for
// what the page must hold and saved as a picture beside the test results
// (test-artefacts/views), for people to look at; the pictures are not compared.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QRegularExpression>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "render/resource_page.h"
#include "tests/views/view_fixtures.h"
#include "views/bible_view.h"
#include "views/hover_popup.h"
#include "views/resource_view.h"
#include "views/text_view.h"

namespace kvx {
namespace {

using test::kJohn;
using test::Verse;

const TZBDictionaryModule* Module(const TModuleLibrary& library, const std::string& abbreviation) {
    for (const auto& c : library.CommentaryModules())
        if (c->Abbreviation() == abbreviation) return c.get();
    for (const auto& b : library.BookModules())
        if (b->Abbreviation() == abbreviation) return b.get();
    return nullptr;
}

class ResourcePictures : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = test::DefaultLibrary();
        if (!library_) GTEST_SKIP() << "no default library; build it with kvx build-library";
        test::ResetSettings();
        Settings().BookText.MainFont = Settings().CmtText.MainFont = "DejaVu Serif";
        Settings().BookText.MainSize = Settings().CmtText.MainSize = 11;
        window_.setWindowTitle(QStringLiteral("Resource view"));
        auto* layout = new QHBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new TFrameResourceView;
        view_->SetHost(&host_);
        view_->SetLibrary(*library_);
        layout->addWidget(view_);
        host_.Bible = library_->KJVBible();
    }

    // Shows a module's entry as the book and commentary panes will: heading, text, module.
    void ShowBookEntry(const std::string& abbreviation, const std::string& title, TLexiconKind lexicon) {
        const TZBDictionaryModule* book = Module(*library_, abbreviation);
        ASSERT_NE(book, nullptr) << abbreviation;
        const auto& titles = book->EntryTitles();
        const auto it = std::find(titles.begin(), titles.end(), title);
        ASSERT_NE(it, titles.end()) << title;
        const int entry = static_cast<int>(it - titles.begin());
        const TEntryHeading heading = BookHeading(*book, entry, lexicon, library_->StrongsLinkBible());
        view_->ApplyDisplay(Settings().BookText);
        view_->SetSubtitle(heading.Subtitle);
        view_->ShowModuleEntry(*book, entry, heading.Title, 0, 0);
        view_->SetShownModule(book);
    }

    void Open(int width, int height) {
        window_.resize(width, height);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QString Page() const { return view_->Source(); }
    int Count(const QString& pattern) const { return static_cast<int>(Page().count(QRegularExpression(pattern))); }

    // Saves the window and checks that the entry is drawn: a good share of the
    // resource view's pixels differ from its background.
    void Picture(const std::string& name) {
        QTest::qWait(50);
        const QImage image = window_.grab().toImage();
        ASSERT_TRUE(image.save(QString::fromStdString(test::ArtefactFolder() + name + ".png")));
        const QWidget* viewport = view_->Viewer()->viewport();
        const QRect area(viewport->mapTo(&window_, QPoint(0, 0)), viewport->size());
        const QRgb background = image.pixel(area.right() - 2, area.bottom() - 2);
        int drawn = 0, total = 0;
        for (int y = area.top(); y < area.bottom(); y += 2)
            for (int x = area.left(); x < area.right(); x += 2, ++total)
                if (image.pixel(x, y) != background) ++drawn;
        EXPECT_GT(drawn, total / 50) << name << ": " << drawn << " of " << total;
    }

    TModuleLibrary* library_ = nullptr;
    test::TRecordingHost host_;
    QWidget window_;
    TFrameResourceView* view_ = nullptr;
};

TEST_F(ResourcePictures, MatthewHenryBesideJohn3) {
    // The Bible view on the left, the commentary on the right, as in the program.
    auto* bible = new TFrameBibleView(&host_);
    bible->SetLibrary(*library_);
    window_.layout()->removeWidget(view_);
    auto* splitter = new QSplitter(&window_);
    splitter->addWidget(bible);
    splitter->addWidget(view_);
    window_.layout()->addWidget(splitter);
    Open(1200, 700);
    splitter->setSizes({600, 600});
    const int verse = Verse(kJohn, 3, 1);
    bible->GoToVerse(verse);

    const auto* mhcc = dynamic_cast<const TZBCommentaryModule*>(Module(*library_, "MHCC"));
    ASSERT_NE(mhcc, nullptr);
    const TEntryHeading heading = CommentaryHeading(*mhcc, *library_->KJVBible(), verse - 1);
    view_->ApplyDisplay(Settings().CmtText);
    view_->SetSubtitle(heading.Subtitle);
    view_->ShowModuleEntry(*mhcc, verse - 1, heading.Title, verse, verse);
    view_->SetShownModule(mhcc);
    EXPECT_TRUE(Page().contains(QStringLiteral("<b>Matthew Henry's Concise Commentary<br><a href=\"vr:660A\">"
                                               "Joh 3:1</a></b>")));
    EXPECT_TRUE(Page().contains(QStringLiteral("Nicodemus")));
    // The comment's own verse link is the highlighted one, and the page is at it.
    EXPECT_TRUE(view_->HighlightAnchorPlaced());
    EXPECT_TRUE(Page().contains(QStringLiteral("<a name=\"v%1\"></a>").arg(verse)));
    EXPECT_GT(Count(QStringLiteral("<a href=\"vr:[0-9A-F+]+\">")), 0);
    EXPECT_EQ(Count(QStringLiteral("<vrl:")), 0);
    EXPECT_TRUE(view_->ReferencedVerses().GetItemValue(verse - 1));
    // As the commentary pane shows a verse: from the top, with its title box.
    view_->ShowModuleEntry(*mhcc, verse - 1, heading.Title, 0, 0);
    EXPECT_FALSE(view_->HighlightAnchorPlaced());
    Picture("mhcc-beside-john-3");
}

TEST_F(ResourcePictures, NavesAaron) {
    Open(700, 800);
    ShowBookEntry("Nave", "AARON", TLexiconKind::None);
    EXPECT_TRUE(Page().contains(QStringLiteral("<b>Nave's Topical Bible<br>AARON</b>")));
    EXPECT_GT(Count(QStringLiteral("<a href=\"vr:[0-9A-F+]+\">")), 80);
    EXPECT_TRUE(Page().contains(QStringLiteral("<a href=\"vr:688+4\"><b>Ex</b> 6:16-20</a>")));
    // See-also topics are links into the book.
    EXPECT_GT(Count(QStringLiteral("<a href=\"zbbook:Nave\\|")), 0);
    EXPECT_GT(view_->GetReferencedVerses().size(), 200u);
    Picture("nave-aaron");

    // A real click on a see-also link hands it to the main window as it is written.
    THtmlView& viewer = *view_->Viewer();
    QTextCursor priest = viewer.document()->find(
        QStringLiteral("PRIEST"), 0, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    ASSERT_FALSE(priest.isNull());
    priest.setPosition(priest.selectionStart() + 1);
    viewer.setTextCursor(priest);
    viewer.ensureCursorVisible();
    const QRect r = viewer.cursorRect(priest);
    host_.Calls.clear();
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"follow zbbook:Nave|PRIEST"}));
}

TEST_F(ResourcePictures, StrongsHebrewOne) {
    Open(700, 400);
    ShowBookEntry("StrHeb", "H00001", TLexiconKind::Hebrew);
    EXPECT_TRUE(Page().contains(QStringLiteral("<a href=\"stgsrch:H1\">Search for H1 in KJVSL</a>")));
    EXPECT_TRUE(Page().contains(QStringLiteral("&#8206;<font face=\"Ezra SIL\">")));
    // The headword's line reads from the left like the rest of the article.
    const QTextBlock headword = view_->Viewer()->document()->find(QString::fromUtf8("\u05D0\u05D1")).block();
    EXPECT_EQ(headword.textDirection(), Qt::LeftToRight);
    EXPECT_TRUE(view_->Viewer()->document()->toPlainText().contains(QString::fromUtf8("\u05D0\u05D1")));
    host_.Calls.clear();
    view_->FollowLink(QStringLiteral("stgsrch:H1"));
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"search H1 KJVSL"}));
    Picture("strheb-h1");
}

TEST_F(ResourcePictures, AVersePopup) {
    Open(700, 500);
    ShowBookEntry("Nave", "AARON", TLexiconKind::None);
    const QString preview = view_->PopupText(QStringLiteral("vr:688+4"));
    EXPECT_TRUE(preview.startsWith(QStringLiteral("<b>Exodus 6:16-20</b> (KJV)<br>And these <i>are</i> the names")))
        << preview.toStdString();
    THoverPopup& popup = *view_->Popup();
    popup.ShowNow(preview, window_.mapToGlobal(QPoint(150, 150)));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_GT(popup.height(), 80);
    EXPECT_LE(popup.width(), 480);
    EXPECT_TRUE(popup.grab().save(QString::fromStdString(test::ArtefactFolder() + "verse-popup.png")));
}

}  // namespace
}  // namespace kvx
