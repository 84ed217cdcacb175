// The Search Results panel: a Bible search or an entry's references shown as a paged
// verse list whose references lead to the Bible view.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>

#include "engine/bible_module.h"
#include "render/page_links.h"
#include "tests/app/main_window_harness.h"
#include "views/bible_view.h"
#include "views/text_view.h"
#include "views/verse_list_view.h"

namespace kvx {
namespace {

using test::TInstallation;
using test::TProgramRun;

constexpr int kJohnBook = 43;

TEST(VerseListPanel, ABibleSearchListsItsVersesPagedWithTheWordsMarked) {
    TInstallation install;
    install.Complete();
    test::SkipWelcome(install);
    TProgramRun run(install);
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    TZBBibleModule* kjv = main.CurrentBible();
    ASSERT_NE(kjv, nullptr);
    // Every verse of the fixture reads "Text of Joh 3:16." and the like.
    const int first = kjv->VerseNumber(kJohnBook, 1, 1);
    const int last = kjv->VerseNumber(kJohnBook, 21, 25);
    const int johnVerses = last - first + 1;

    main.SearchBible("Joh", kjv);
    TFrameVerseListView& list = *main.VerseListView();
    ASSERT_EQ(static_cast<int>(list.ListVerses().size()), johnVerses);
    EXPECT_EQ(list.ListVerses().front(), first);
    EXPECT_EQ(main.ResultsPanel()->windowTitle(), QStringLiteral("KJV Search: Joh"));
    EXPECT_TRUE(main.ResultsPanel()->isVisible());
    EXPECT_EQ(list.PageSelector()->count(), (johnVerses + 99) / 100);
    EXPECT_FALSE(list.PageSelector()->isHidden());
    EXPECT_EQ(list.TextView()->Page().Verses.size(), 100u);
    EXPECT_EQ(list.TextView()->SearchKeyCount(), 100);  // one "Joh" in each verse of the page

    // The page selector moves on; a reference goes to its verse in the Bible view.
    list.PageSelector()->setCurrentIndex(1);
    emit list.PageSelector()->activated(1);
    EXPECT_EQ(list.TextView()->Page().Verses.front().Verse, first + 100);
    list.TextView()->FollowLink(QString::fromStdString(FormatPageLink({TPageLinkKind::Verse, first + 150, 0})));
    EXPECT_EQ(main.BibleView()->CurrentVerse(), first + 150);

    // A miss says so and keeps the list.
    main.SearchBible("zebra", kjv);
    ASSERT_FALSE(run.Messages.Messages().empty());
    EXPECT_EQ(run.Messages.Messages().back().Kind, TMessageKind::Information);
    EXPECT_EQ(static_cast<int>(list.ListVerses().size()), johnVerses);

    // A short list of an entry's references needs no page selector.
    main.ShowVerseList("References", kjv, {static_cast<uint16_t>(first), static_cast<uint16_t>(first + 1)}, {});
    EXPECT_EQ(main.ResultsPanel()->windowTitle(), QStringLiteral("References"));
    EXPECT_TRUE(list.PageSelector()->isHidden());
    EXPECT_EQ(list.TextView()->SearchKeyCount(), 0);
    run.Close();
}

TEST(VerseListPanel, TheCountLeavesOutSeparators) {
    EXPECT_EQ(VerseCountText({}), "0 verses.");
    EXPECT_EQ(VerseCountText({5, kVerseListSeparator, 7, 9}), "3 verses.");
}

}  // namespace
}  // namespace kvx
