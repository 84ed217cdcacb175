// The book and commentary panes' text on the desktop's palette: text, links and
// highlighted words read in a light and a dark theme, and follow a change of theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>

#include "tests/views/view_fixtures.h"
#include "views/text_view.h"
#include "views/resource_view.h"

namespace kvx {
namespace {

std::string Joined(const std::vector<std::string>& runs) {
    std::string all;
    for (const std::string& run : runs) all += run + "\n";
    return all;
}

TEST(ResourceViewPalette, TextLinksAndHighlightsReadInALightAndADarkThemeAndFollowAChange) {
    test::ResetSettings();
    TFrameResourceView view;
    view.SetLibrary(test::ViewLibrary());
    view.ApplyDisplay(TPropertiesResourceView{});  // the built-in defaults: desktop colours, blue links
    TZBDictionaryModule& tsk = *test::ViewLibrary().CommentaryModules()[1];
    ASSERT_EQ(tsk.Abbreviation(), "TSK");
    TZBSearchKeysData keys;
    TEntryIndexArray found;
    tsk.SearchEntries("beginning", 0, found, -1, -1, keys);
    view.SetSearchKeys(keys);
    // A word found, a verse link highlighted and a link to a book entry.
    const std::string entry =
        "<p>In the beginning; see <vrl:1>Ge 1:1</vrl>, <vrl:3>Ge 1:3</vrl> and "
        "<a href=\"zbbook:Easton|Heaven\">Heaven</a>.</p>";
    view.ShowEntry(entry, "Ge 1:1", 0, 1);
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTextBrowser& text = *view.Viewer();
    ASSERT_EQ(view.SearchKeyCount(), 1);
    ASSERT_TRUE(view.HighlightAnchorPlaced());
    EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));

    const QString lightPage = view.Source();
    {
        test::TDesktopPalette dark(test::DarkPalette());
        EXPECT_EQ(text.palette().color(QPalette::Base), test::DarkPalette().color(QPalette::Base));
        EXPECT_FALSE(view.Source() == lightPage);  // shown again on the new palette
        EXPECT_EQ(view.SearchKeyCount(), 1);
        EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));
        // An entry shown in the dark theme reads in it from the start.
        view.ShowEntry(entry, "Ge 1:1", 0, 1);
        EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));
    }
    EXPECT_EQ(text.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_TRUE(test::UnreadableRuns(text).empty()) << Joined(test::UnreadableRuns(text));

    // A link colour of the user's own is kept as it is.
    TPropertiesResourceView chosen;
    chosen.LinkColor = RgbColor(0x12, 0x34, 0x56);
    view.ApplyDisplay(chosen);
    view.ShowEntry("<a href=\"zbbook:Easton|Heaven\">Heaven</a>", "Heaven", 0, 0);
    QColor linkColor;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref().startsWith(QStringLiteral("zbbook:")))
                linkColor = it.fragment().charFormat().foreground().color();
    EXPECT_EQ(linkColor, QColor(0x12, 0x34, 0x56));
}

}  // namespace
}  // namespace kvx
