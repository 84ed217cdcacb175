// The book and commentary pane offscreen: its text and links read on the desktop's
// palette, light or dark, and follow a change of theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "tests/views/view_fixtures.h"
#include "views/simple_resource_view.h"

namespace kvx {
namespace {

std::string Joined(const std::vector<std::string>& runs) {
    std::string all;
    for (const std::string& run : runs) all += run + "\n";
    return all;
}

TEST(SimpleResourceView, TextAndLinksReadInALightAndADarkThemeAndFollowAChange) {
    test::ResetSettings();
    TSimpleResourceView pane;
    pane.SetModules({&test::LibraryBook("Easton")}, &test::LibraryBible("KJV"));
    pane.SetDisplay(TViewDisplay{});  // the built-in defaults: desktop colours, blue links
    pane.ShowEntry(0, 0);
    pane.resize(500, 300);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QTextBrowser& text = *pane.Text();
    ASSERT_TRUE(text.toPlainText().contains(QStringLiteral("Creation")));
    EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));

    QSignalSpy shown(&text, &QTextEdit::textChanged);
    {
        test::TDesktopPalette dark(test::DarkPalette());
        EXPECT_EQ(text.palette().color(QPalette::Base), test::DarkPalette().color(QPalette::Base));
        EXPECT_GT(shown.count(), 0);  // the entry was shown again
        EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("Creation")));
        EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));
        // Links take the pane's link colour made readable, not the desktop's plain blue.
        text.setHtml(QStringLiteral("<p>See <a href=\"x\">a link</a>.</p>"));
        EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));
    }
    EXPECT_EQ(text.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // A colour the user chose is kept as it is.
    TViewDisplay chosen;
    chosen.LinkColor = RgbColor(0x12, 0x34, 0x56);
    pane.SetDisplay(chosen);
    text.setHtml(QStringLiteral("<a href=\"x\">a link</a>"));
    QTextCursor inside(text.document());
    inside.setPosition(2);
    EXPECT_EQ(inside.charFormat().foreground().color(), QColor(0x12, 0x34, 0x56));
}

}  // namespace
}  // namespace kvx
