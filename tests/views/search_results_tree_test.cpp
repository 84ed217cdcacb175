// The results frame offscreen on the test library: a one-entry store hides the tree and
// shows its page at once; tree nodes, the page chooser and the page's links move
// through the results; a result link reaches its opener with the search's keys;
// malformed links do nothing; reference mode lists the Verse Guide's entries and opens
// them with the range to mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTreeView>

#include "modules/search_result_store.h"
#include "tests/library/view_library.h"
#include "views/html_view.h"
#include "views/search_results_tree.h"

namespace kvx {
namespace {

std::unique_ptr<TSearchResultStore> Store(const std::string& text, std::vector<std::string> abbreviations) {
    TModuleLibrary& library = test::ViewLibrary();
    auto store = std::make_unique<TSearchResultStore>(text);
    ConfigureStoreSearch(*store, {});
    for (const std::string& a : abbreviations) {
        if (TZBBibleModule* bible = library.BiblesByAbbreviation().Lookup(a)) store->Add(*bible);
        else if (TZBCommentaryModule* commentary = library.CommentariesByAbbreviation().Lookup(a)) store->Add(*commentary);
        else store->Add(*library.BooksByAbbreviation().Lookup(a));
    }
    for (int i = 0; i < store->ModuleCount(); ++i) SearchStoreEntry(*store, i);
    return store;
}

struct Opened {
    std::vector<std::string> calls;
    TZBSearchKeysData keys;
};

TResultsOpeners Recorder(Opened& opened) {
    TResultsOpeners o;
    o.Bible = [&opened](TZBBibleModule& bible, int verse, const TZBSearchKeysData& keys) {
        opened.calls.push_back(bible.Abbreviation() + " verse " + std::to_string(verse));
        opened.keys = keys;
    };
    o.Commentary = [&opened](TZBDictionaryModule& m, int entry, const TZBSearchKeysData& keys, int first, int last) {
        opened.calls.push_back(m.Abbreviation() + " entry " + std::to_string(entry) + " " + std::to_string(first) +
                               "-" + std::to_string(last));
        opened.keys = keys;
    };
    o.Book = o.Commentary;
    return o;
}

TEST(SearchResultsTree, OneEntryHidesTheTreeAndShowsItsPage) {
    TFrameSearchResultsTree frame;
    frame.SetReferenceBible(test::ViewLibrary().KJVBible());
    frame.ShowStore(Store("beginning", {"KJV"}));
    EXPECT_FALSE(frame.TreeShown());
    EXPECT_TRUE(frame.PageShown());
    EXPECT_EQ(frame.CurrentEntry(), 0);
    EXPECT_EQ(frame.CountText(), "1 matching entries.");
    EXPECT_EQ(frame.DescriptionText(), "beginning");
    EXPECT_EQ(frame.PageChooser()->count(), 1);
    EXPECT_TRUE(frame.Source().contains("loadentry:1"));
}

TEST(SearchResultsTree, LinksPageAndOpenResultsWithTheirKeys) {
    Opened opened;
    TFrameSearchResultsTree frame;
    frame.SetReferenceBible(test::ViewLibrary().KJVBible());
    frame.SetOpeners(Recorder(opened));
    // "Text" is in nearly every verse of the test KJV: many pages.
    frame.ShowStore(Store("text | beginning", {"KJV", "TSK"}));
    EXPECT_TRUE(frame.TreeShown());
    ASSERT_GT(frame.PageChooser()->count(), 2);
    frame.FollowLink("loadview:200");
    EXPECT_EQ(frame.PageStartShown(), 200);
    EXPECT_EQ(frame.PageChooser()->currentIndex(), 2);
    frame.PageChooser()->setCurrentIndex(1);
    emit frame.PageChooser()->activated(1);
    EXPECT_EQ(frame.PageStartShown(), 100);

    for (const char* bad : {"loadentry:", "loadentry:x", "loadentry:99999", "loadview:-5", "loadview", "lp:1", ""})
        frame.FollowLink(bad);
    EXPECT_TRUE(opened.calls.empty());
    EXPECT_EQ(frame.PageStartShown(), 100);

    frame.FollowLink("loadentry:5");
    ASSERT_EQ(opened.calls, std::vector<std::string>{"KJV verse 5"});
    ASSERT_FALSE(opened.keys.Nodes.empty());
    EXPECT_EQ(opened.keys.Nodes[0].Positions[0].Words, std::vector<std::string>{"Text"});

    // The commentary's node: its verse links open entry verse-1.
    frame.SelectEntry(1);
    EXPECT_EQ(frame.CurrentEntry(), 1);
    opened.calls.clear();
    frame.FollowLink("loadentry:1");
    EXPECT_EQ(opened.calls, std::vector<std::string>{"TSK entry 0 0-0"});
}

TEST(SearchResultsTree, CopyAllResultsPutsEveryResultOnTheClipboard) {
    TFrameSearchResultsTree frame;
    frame.SetReferenceBible(test::ViewLibrary().KJVBible());
    frame.ShowStore(Store("blessed", {"KJV"}));
    QApplication::clipboard()->clear();
    frame.CopyAllResults();
    const QString text = QApplication::clipboard()->text();
    // Psalm 119:1-27 in order, every one, though they fit one page.
    EXPECT_TRUE(text.contains("Ps 119:1 ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ps 119:27 "));
    EXPECT_LT(text.indexOf("Ps 119:2 "), text.indexOf("Ps 119:27 "));
}

TEST(SearchResultsTree, ReferenceModeListsEntriesAndOpensThemWithTheRange) {
    Opened opened;
    TFrameSearchResultsTree frame;
    frame.SetOpeners(Recorder(opened));
    const int ge11 = test::Verse(test::kGenesis, 1, 1);
    frame.ShowReferences(test::ViewLibrary(), ge11, ge11);
    EXPECT_TRUE(frame.TreeShown());
    EXPECT_FALSE(frame.PageShown());
    EXPECT_EQ(frame.Caption(), "Verse Guide: Ge 1:1");
    auto* model = qobject_cast<QStandardItemModel*>(frame.Tree()->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    // The commentary on the verse opens without a range; a book entry with it.
    frame.Tree()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    emit frame.Tree()->activated(frame.Tree()->currentIndex());
    frame.Tree()->setCurrentIndex(model->index(1, 0));
    emit frame.Tree()->activated(frame.Tree()->currentIndex());
    EXPECT_EQ(opened.calls, (std::vector<std::string>{"TSK entry 0 0-0", "Easton entry 0 1-1"}));
}

}  // namespace
}  // namespace kvx
