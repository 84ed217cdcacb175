// The resource view offscreen on the test library: the page and its state, link
// clicks (real clicks through the viewer) and what they ask of the main window,
// pop-ups, search words, the highlight verse, right and double clicks, an unreadable
// entry, the shared pane commands and the title box's colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTest>
#include <QTextDocument>
#include <filesystem>

#include "platform/exception.h"
#include "platform/qt/system_colors.h"
#include "tests/support/fixtures.h"
#include "tests/views/view_fixtures.h"
#include "views/hover_popup.h"
#include "views/pane_text_commands.h"
#include "views/resource_view.h"
#include "views/text_view.h"

namespace kvx {
namespace {

using test::LibraryBible;
using test::LibraryBook;
using test::ViewLibrary;

// Runs the event loop until the condition holds or the time is up; whether it held.
// (QtTest's waiting macros would end a failing test quietly under GoogleTest.)
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

class ResourceViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        host_.Bible = &LibraryBible("KJV");
        view_ = std::make_unique<TFrameResourceView>();
        view_->SetHost(&host_);
        view_->SetLibrary(ViewLibrary());
        view_->ApplyDisplay(Settings().BookText);
        view_->resize(600, 400);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    THtmlView& Viewer() { return *view_->Viewer(); }
    QString Text() { return Viewer().document()->toPlainText(); }
    int Find(const QString& text) {
        const QTextCursor found = Viewer().document()->find(text);
        return found.isNull() ? -1 : found.selectionStart();
    }
    QPoint PointAt(int position) {
        QTextCursor cursor(Viewer().document());
        cursor.setPosition(position);
        const QRect r = Viewer().cursorRect(cursor);
        return QPoint(r.left() + 3, r.center().y());
    }
    // Clicks the displayed text and returns what the main window was asked.
    std::vector<std::string> Click(const QString& text) {
        host_.Calls.clear();
        const int at = Find(text);
        EXPECT_GE(at, 0) << text.toStdString();
        QTest::mouseClick(Viewer().viewport(), Qt::LeftButton, {}, PointAt(at + 1));
        return host_.Requests();
    }

    test::TRecordingHost host_;
    std::unique_ptr<TFrameResourceView> view_;
};

TEST_F(ResourceViewTest, ShowEntryShowsThePageAndKeepsItsState) {
    view_->SetSubtitle("<a href=\"editd:0\">Edit this entry</a>");
    view_->ShowEntry("<p>See <vrl:1+2,5FE>Ge 1:1-3</vrl> for &#945;.</p>", "Easton<br>Creation", 0, 0);
    EXPECT_EQ(view_->Title(), "Easton<br>Creation");
    EXPECT_TRUE(view_->Source().contains(QStringLiteral("<a href=\"vr:1+2\"><b>Ge</b> 1:1-3</a>")));
    EXPECT_TRUE(Text().contains(QStringLiteral("See Ge 1:1-3; Ex 1:1 for \u03B1.")));
    EXPECT_TRUE(Text().trimmed().startsWith(QStringLiteral("Easton\nCreation\nEdit this entry")));
    EXPECT_EQ(view_->GetReferencedVerses(), (TVerseList{1, 2, 3, 0x5FE}));
    EXPECT_TRUE(view_->HasVerseLinks());

    // Each display replaces the page, its verses and its words.
    view_->SetSubtitle("");
    view_->ShowEntry("no links", "T", 0, 0);
    EXPECT_TRUE(view_->GetReferencedVerses().empty());
    EXPECT_FALSE(view_->HasVerseLinks());
    EXPECT_EQ(view_->SearchKeyCount(), 0);
    view_->Clear();
    EXPECT_EQ(view_->Title(), "");
    EXPECT_TRUE(Text().isEmpty());
}

TEST_F(ResourceViewTest, ClicksOnTheLinksOfThePage) {
    std::vector<int> entryLinks;
    int edits = 0, commentEdits = 0;
    view_->SetEntryLinkCallback([&](int entry) { entryLinks.push_back(entry); });
    view_->SetEditCommands([&] { ++edits; }, [&] { ++commentEdits; });
    view_->SetShownModule(ViewLibrary().CommentaryModules()[1].get());  // TSK: two titles
    view_->ShowEntry("<p><vrl:1+2,5FE>x</vrl> <a href=\"h:1\">hebrew</a> <a href=\"g:2\">greek</a> "
                     "<a href=\"h:3\">none</a> <a href=\"stgsrch:H1\">search</a> "
                     "<a href=\"zbbook:Nave|PRIEST\">priest</a> <a href=\"zbcmt:Scofield|Ge%2015:18\">note</a> "
                     "<a href=\"http://example.org/a?b=c\">web</a> <a href=\"cen:$1\">next</a> "
                     "<a href=\"cen:2\">beyond</a> <a href=\"editd:0\">edit</a> <a href=\"EDITC:4\">editc</a> "
                     "<a href=\"unknown:1\">unknown</a></p>",
                     "T", 0, 0);
    EXPECT_EQ(Click(QStringLiteral("Ge 1:1-3")), (std::vector<std::string>{"verse 1 select"}));
    EXPECT_EQ(Click(QStringLiteral("Ex 1:1")), (std::vector<std::string>{"verse 1534 select"}));
    EXPECT_EQ(Click(QStringLiteral("hebrew")), (std::vector<std::string>{"book hebrew 0 0"}));
    EXPECT_EQ(Click(QStringLiteral("greek")), (std::vector<std::string>{"book Greek 1 0"}));
    EXPECT_TRUE(Click(QStringLiteral("none")).empty());
    EXPECT_EQ(Click(QStringLiteral("search")), (std::vector<std::string>{"search H1 KJVSL"}));
    // The links other resources carry reach the main window as they were written.
    EXPECT_EQ(Click(QStringLiteral("priest")), (std::vector<std::string>{"follow zbbook:Nave|PRIEST"}));
    EXPECT_EQ(Click(QStringLiteral("note")), (std::vector<std::string>{"follow zbcmt:Scofield|Ge%2015:18"}));
    EXPECT_EQ(Click(QStringLiteral("web")), (std::vector<std::string>{"open http://example.org/a?b=c"}));
    EXPECT_TRUE(Click(QStringLiteral("next")).empty());
    EXPECT_TRUE(Click(QStringLiteral("beyond")).empty());
    EXPECT_EQ(entryLinks, (std::vector<int>{1}));
    Click(QStringLiteral("edit"));
    Click(QStringLiteral("editc"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(commentEdits, 1);
    EXPECT_TRUE(Click(QStringLiteral("unknown")).empty());

    // Without a Bible in the Bible view, verse links do nothing.
    host_.Bible = nullptr;
    EXPECT_TRUE(Click(QStringLiteral("Ge 1:1-3")).empty());
}

TEST_F(ResourceViewTest, AVerseListLinkOpensTheReferencesAndSaysWhenItWasCut) {
    Settings().LinkMultipleVerses = true;
    view_->ShowEntry("<vrl:1+2,5FE>x</vrl>", "T", 0, 0);
    EXPECT_TRUE(view_->Source().contains(QStringLiteral("<a href=\"vrl:1+2,5FE\"><b>Ge</b> 1:1-3; <b>Ex</b> 1:1</a>")));
    EXPECT_EQ(Click(QStringLiteral("Ge 1:1-3")), (std::vector<std::string>{"list References KJV 4"}));
    EXPECT_EQ(host_.LastVerseList, (TVerseList{1, 2, 3, 0x5FE}));

    host_.Calls.clear();
    view_->FollowLink(QStringLiteral("vrl:1+797D,1+797D,1+797D,1+797D"));
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"list References KJV 100000",
                                                     "status Only the first 100000 verses of the link are listed."}));
}

TEST_F(ResourceViewTest, FileLinksOpenDocumentsAndRefusePrograms) {
    test::TempDir dir;
    test::WriteBytes(dir.File("notes.txt"), "text");
    test::WriteBytes(dir.File("tool"), "#!/bin/sh\n");
    std::filesystem::permissions(dir.File("tool"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    host_.Calls.clear();
    view_->FollowLink(QString::fromStdString("file://" + dir.Path() + "/notes.txt"));
    EXPECT_EQ(host_.Calls, (std::vector<std::string>{"open file://" + dir.File("notes.txt")}));
    host_.Calls.clear();
    view_->FollowLink(QString::fromStdString("file://" + dir.File("tool")));
    EXPECT_TRUE(host_.Calls.empty());
    ASSERT_EQ(host_.Scripted.Messages().size(), 1u);
    EXPECT_EQ(host_.Scripted.Messages()[0].Text, "Cannot open " + dir.File("tool") + ": it is a program or not a file.");
    // A desktop that cannot open the address says so in the status bar.
    host_.HostDesktop.Opens = false;
    view_->FollowLink(QStringLiteral("mailto:someone@example.org"));
    EXPECT_EQ(host_.Calls.back(), "status Cannot open mailto:someone@example.org.");
}

TEST_F(ResourceViewTest, PopupsComeQuicklyAndShowPreviewsAndArticles) {
    EXPECT_EQ(view_->Popup()->ShowDelay(), TFrameResourceView::kPopupDelayMs);
    EXPECT_EQ(view_->PopupText(QStringLiteral("vr:3")), QStringLiteral("<b>Genesis 1:3</b> (KJV)<br>Text of Ge 1:3."));
    EXPECT_TRUE(view_->PopupText(QStringLiteral("h:1")).contains(QStringLiteral("Strong's Hebrew Definition #1")));
    EXPECT_EQ(view_->PopupText(QStringLiteral("zbimage:map.png")), QStringLiteral("Click to view image."));
    EXPECT_EQ(view_->PopupText(QStringLiteral("zbbook:Nave|AARON")), QString());
    // The KJV preview of another Bible's verse.
    host_.Bible = &LibraryBible("ABC");
    view_->SetPreviewWithKJV(true);
    EXPECT_TRUE(view_->PopupText(QStringLiteral("vr:2")).contains(QStringLiteral("(KJV)<br>And the earth")));

    view_->ShowEntry("<p>Read <vrl:3>x</vrl> and stay here.</p>", "T", 0, 0);
    THoverPopup& popup = *view_->Popup();
    QTest::mouseMove(Viewer().viewport(), PointAt(Find(QStringLiteral("Ge 1:3")) + 1));
    EXPECT_TRUE(WaitFor([&] { return popup.isVisible(); }));
    EXPECT_TRUE(popup.ShownText().contains(QStringLiteral("Genesis 1:3")));
    QTest::mouseMove(Viewer().viewport(), PointAt(Find(QStringLiteral("stay")) + 2));
    EXPECT_TRUE(WaitFor([&] { return !popup.isVisible(); }));
}

TEST_F(ResourceViewTest, TheHighlightVerseIsScrolledIntoView) {
    std::string html;
    for (int i = 0; i < 80; ++i) html += Format("<p>Paragraph %d.</p>", i);
    html += "<p>Far down: <vrl:3>x</vrl></p>";
    for (int i = 0; i < 20; ++i) html += "<p>After.</p>";
    view_->ShowEntry(html, "T", 3, 3);
    EXPECT_TRUE(view_->HighlightAnchorPlaced());
    // Once laid out, the verse's link is at the top.
    EXPECT_TRUE(WaitFor([&] { return Viewer().verticalScrollBar()->value() > 0; }));
    const int y = Viewer().cursorRect(QTextCursor(Viewer().document()->find(QStringLiteral("Ge 1:3")))).top();
    EXPECT_GE(y, -20);
    EXPECT_LT(y, Viewer().viewport()->height());
    // Not highlighted, not scrolled.
    view_->ShowEntry(html, "T", kNoHighlightVerse, kNoHighlightVerse);
    EXPECT_FALSE(view_->HighlightAnchorPlaced());
    EXPECT_EQ(Viewer().verticalScrollBar()->value(), 0);
    // An anchor link of the page scrolls to it, whatever the case of its name.
    view_->ShowEntry("<a href=\"#Bottom\">down</a>" + html + "<p><a name=\"bottom\">The end.</a></p>", "T", 0, 0);
    EXPECT_TRUE(WaitFor([&] { return Viewer().verticalScrollBar()->maximum() > 0; }));
    Click(QStringLiteral("down"));
    EXPECT_TRUE(WaitFor([&] { return Viewer().verticalScrollBar()->value() > 0; }));
    EXPECT_TRUE(view_->ScrollToAnchor(QStringLiteral("BOTTOM")));
    EXPECT_FALSE(view_->ScrollToAnchor(QStringLiteral("nowhere")));
}

TEST_F(ResourceViewTest, PlusAndMinusStepThroughTheSearchWords) {
    TZBDictionaryModule& tsk = *ViewLibrary().CommentaryModules()[1];
    TZBSearchKeysData keys;
    TEntryIndexArray found;
    tsk.SearchEntries("beginning", 0, found, -1, -1, keys);
    view_->SetSearchKeys(keys);
    view_->ShowEntry("<p>In the beginning.</p><p>From the beginning, again the beginning.</p>", "T", 0, 0);
    EXPECT_EQ(view_->SearchKeyCount(), 3);
    EXPECT_EQ(view_->SearchKeyIndex(), -1);
    const int second = Find(QStringLiteral("beginning, again"));
    QTest::keyClick(&Viewer(), Qt::Key_Plus);
    QTest::keyClick(&Viewer(), Qt::Key_Plus);
    EXPECT_EQ(view_->SearchKeyIndex(), 1);
    EXPECT_EQ(Viewer().textCursor().selectionStart(), second);
    EXPECT_EQ(view_->Commands().SelectedText(), QStringLiteral("beginning"));
    QTest::keyClick(&Viewer(), Qt::Key_Minus);
    QTest::keyClick(&Viewer(), Qt::Key_Minus);
    EXPECT_EQ(view_->SearchKeyIndex(), 2);  // round from the first to the last
}

TEST_F(ResourceViewTest, RightAndDoubleClicks) {
    std::vector<std::string> rightClick;
    view_->SetOnRightClick([&](const std::string& link, const std::string& target, const std::string& selected,
                               const std::string& word) { rightClick = {link, target, selected, word}; });
    view_->ShowEntry("<p>Blessed <vrl:1+2>x</vrl> caf\xE9 words.</p>", "T", 0, 0);
    const QPoint link = PointAt(Find(QStringLiteral("Ge 1:1")) + 1);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, link, Viewer().viewport()->mapToGlobal(link));
    QApplication::sendEvent(Viewer().viewport(), &menu);
    ASSERT_EQ(rightClick.size(), 4u);
    EXPECT_EQ(rightClick[0], "vr:1+2");
    EXPECT_EQ(rightClick[1], "");
    EXPECT_EQ(view_->MenuPosition(), Viewer().viewport()->mapToGlobal(link));

    // The menu key: the link and word at the caret, the menu under it.
    rightClick.clear();
    QTextCursor caret(Viewer().document());
    caret.setPosition(Find(QStringLiteral("words")) + 1);
    Viewer().setTextCursor(caret);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(&Viewer(), &key);
    ASSERT_EQ(rightClick.size(), 4u);
    EXPECT_EQ(rightClick[0], "");
    EXPECT_EQ(rightClick[3], "words");
    EXPECT_EQ(view_->MenuPosition(), Viewer().viewport()->mapToGlobal(Viewer().cursorRect().bottomLeft()));
    caret.setPosition(Find(QStringLiteral("Ge 1:1")) + 1);
    Viewer().setTextCursor(caret);
    QApplication::sendEvent(&Viewer(), &key);
    EXPECT_EQ(rightClick[0], "vr:1+2");

    host_.Calls.clear();
    QTest::mouseDClick(Viewer().viewport(), Qt::LeftButton, {}, PointAt(Find(QStringLiteral("caf")) + 1));
    EXPECT_EQ(host_.Requests(), (std::vector<std::string>{"resword caf\xE9"}));
}

TEST_F(ResourceViewTest, AnUnreadableEntryShowsTheReadersMessageAndThePaneGoesOn) {
    const TZBDictionaryModule& easton = LibraryBook("Easton");
    view_->ShowModuleEntry(easton, 99, "Easton<br>?", 0, 0);
    EXPECT_TRUE(Text().contains(QStringLiteral("GetEntryText entry number (99) out of range.")));
    view_->ShowModuleEntry(easton, 0, "Easton<br>Creation", 0, 0);
    EXPECT_TRUE(Text().contains(QStringLiteral("See Ge 1:1.")));
    // A picture in entry text is not fetched from the disk: the page comes up at once.
    view_->ShowEntry("<p>before <img src=\"/dev/zero\"> after</p>", "T", 0, 0);
    EXPECT_TRUE(Text().contains(QStringLiteral("after")));
}

TEST_F(ResourceViewTest, TheSharedPaneCommandsWorkOnTheEntry) {
    view_->ShowEntry("<p>Some entry text.</p>", "Book<br>Entry", 0, 0);
    EXPECT_TRUE(view_->Commands().FindInText(QStringLiteral("entry text"), true, false));
    EXPECT_EQ(view_->Commands().SelectedText(), QStringLiteral("entry text"));
    EXPECT_FALSE(view_->Commands().FindInText(QStringLiteral("absent"), true, false));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view_->Commands().AppendSelection();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before\r\nentry text"));
    view_->Commands().CopyAll();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Book\nEntry")));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Some entry text.")));
    EXPECT_FALSE(view_->Commands().HasSelection());
    view_->CopyHtmlSource();
    EXPECT_EQ(QApplication::clipboard()->text(), view_->Source());
}

TEST_F(ResourceViewTest, TheTitleBoxIsTheBackgroundMadeDarkerAsTheDesktopDoes) {
    // The page's colour less 50 of lightness, as the desktop's colour type computes it.
    for (QColor background : {QColor(255, 255, 255), QColor(240, 240, 240), QColor(255, 255, 224), QColor(30, 30, 30),
                              QColor(200, 220, 255), QColor(0, 43, 54), QColor(128, 0, 0)}) {
        int h, s, l;
        background.getHsl(&h, &s, &l);
        const QColor expected = QColor::fromHsl(h, s, std::max(l - kTitleBoxDarkening, 0));
        const TColor darker = ReduceLightness(RgbColor(background.red(), background.green(), background.blue()),
                                              kTitleBoxDarkening);
        EXPECT_NEAR(darker & 0xFF, expected.red(), 2) << background.name().toStdString();
        EXPECT_NEAR(darker >> 8 & 0xFF, expected.green(), 2) << background.name().toStdString();
        EXPECT_NEAR(darker >> 16 & 0xFF, expected.blue(), 2) << background.name().toStdString();
    }
    // The view uses its own background; the built-in link colour stays readable on it.
    TPropertiesResourceView dark = Settings().BookText;
    dark.BackgroundColor = RgbColor(0x10, 0x10, 0x10);
    dark.TextColor = RgbColor(0xEE, 0xEE, 0xEE);
    view_->ApplyDisplay(dark);
    view_->ShowEntry("<a href=\"vr:1\">x</a>", "T", 0, 0);
    EXPECT_TRUE(view_->Source().contains(QStringLiteral("border-color:#000000;")));
    const QString sheet = Viewer().document()->defaultStyleSheet();
    // Only links: an anchor that names a place keeps the text's colour.
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("a[href] { color: #")));
    const QColor link(sheet.mid(sheet.indexOf(QLatin1Char('#')), 7));
    EXPECT_GE(ContrastRatio(RgbColor(link.red(), link.green(), link.blue()), dark.BackgroundColor), kReadableContrast);
}

}  // namespace
}  // namespace kvx
