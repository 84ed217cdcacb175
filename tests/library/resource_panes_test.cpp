// The commentary and book panes' decisions on the test library and on a commentary
// made here whose comments cite other verses: title indexes, neighbours, spin buttons,
// typed references and titles, tab colours, citations, the lexicon's verse count, the
// passage menu, the ranges a link copies, and the history of both panes.
#include <gtest/gtest.h>

#include <memory>

#include "library/resource_panes.h"
#include "modules/resource_module_writer.h"
#include "platform/exception.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

using test::LibraryBible;
using test::TempDir;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

int Index(int book, int chapter, int verse) { return Verse(book, chapter, verse) - 1; }
constexpr int kExodus = 2;

TZBCommentaryModule& Commentary(const std::string& abbreviation) {
    for (const auto& commentary : ViewLibrary().CommentaryModules())
        if (commentary->Abbreviation() == abbreviation) return *commentary;
    throw std::runtime_error("no commentary " + abbreviation);
}

// Comments on Ge 1:1 to 1:12, each citing Ex 1:1, and on Ps 1:1 citing Ge 2:1.
class CitingCommentary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        TResourceModuleSource source;
        source.IsCommentary = true;
        source.ModuleName = "Citing Notes";
        source.Abbreviation = "CIT";
        source.ModuleCode = "CIT";
        for (int v = 1; v <= 12; ++v)
            source.Entries.push_back({Format("Ge 1:%d", v), std::vector<std::string>{"On this, see <scripref>Ex 1:1</scripref>."}});
        source.Entries.push_back({"Ps 1:1", std::vector<std::string>{"Compare <scripref>Ge 2:1</scripref>."}});
        module_ = OpenResourceModule(WriteResourceModule(source, LibraryBible("KJV"), dir_->Path() + "/")).release();
    }
    static void TearDownTestSuite() {
        delete module_;
        delete dir_;
    }
    static const TZBCommentaryModule& Cit() { return dynamic_cast<const TZBCommentaryModule&>(*module_); }

    static TempDir* dir_;
    static TZBDictionaryModule* module_;
};
TempDir* CitingCommentary::dir_ = nullptr;
TZBDictionaryModule* CitingCommentary::module_ = nullptr;

TEST_F(CitingCommentary, TitleIndexesNeighboursAndTheirWayBack) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    ASSERT_EQ(Cit().EntryTitles().size(), 13u);
    struct Case {
        int verseIndex, titleIndex, preceding, next;
    } cases[] = {
        {Index(test::kGenesis, 1, 1), 0, -1, Index(test::kGenesis, 1, 2)},
        {Index(test::kGenesis, 1, 12), 11, Index(test::kGenesis, 1, 11), Index(test::kPsalms, 1, 1)},
        {Index(test::kPsalms, 1, 1), 12, Index(test::kGenesis, 1, 12), -1},
        {Index(kExodus, 1, 1), -1, Index(test::kGenesis, 1, 12), Index(test::kPsalms, 1, 1)},
        {Index(test::kRevelation, 22, 21), -1, Index(test::kPsalms, 1, 1), -1},
        {-1, -1, -1, Index(test::kGenesis, 1, 1)},
        {31102, -1, Index(test::kPsalms, 1, 1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verseIndex);
        EXPECT_EQ(CommentTitleIndex(Cit(), c.verseIndex), c.titleIndex);
        EXPECT_EQ(PrecedingComment(Cit(), c.verseIndex), c.preceding);
        EXPECT_EQ(NextComment(Cit(), c.verseIndex), c.next);
        if (c.titleIndex >= 0) {
            EXPECT_EQ(CommentTitleVerse(Cit(), kjv, c.titleIndex), c.verseIndex);
        }
    }
    EXPECT_EQ(CommentTitleVerse(Cit(), kjv, -1), -1);
    EXPECT_EQ(CommentTitleVerse(Cit(), kjv, 13), -1);
}

TEST_F(CitingCommentary, SpinButtonsStepRoundAndFollowTheNeighboursWithoutASelection) {
    const int exodus = Index(kExodus, 1, 1);
    struct Case {
        int selected, verseIndex;
        bool next;
        int expected;
    } cases[] = {
        {0, 0, true, 1},                                  // one step on
        {12, 0, true, 0},                                 // round from the last to the first
        {0, 0, false, 12},                                // and back
        {5, 0, false, 4},
        {-1, exodus, true, 12},                           // nothing selected: where "Next" goes
        {-1, exodus, false, 11},                          // and where "Preceding" goes
        {-1, Index(test::kRevelation, 22, 21), true, 0},  // no next comment: the first
        {-1, Index(test::kGenesis, 1, 1) - 0, false, 12}, // Ge 1:1 has none before: the last
        {-1, -1, true, 0},
        {-1, -1, false, 12},
        {13, 0, true, 1},                                 // a selection outside the list counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " " << c.verseIndex << " " << c.next);
        EXPECT_EQ(CommentSpinTarget(Cit(), c.selected, c.verseIndex, c.next), c.expected);
    }
}

TEST(BookSpinTarget, StepsRoundAndStartsAtAnEnd) {
    struct Case {
        int count, selected;
        bool next;
        int expected;
    } cases[] = {{3, 0, true, 1}, {3, 2, true, 0}, {3, 0, false, 2}, {3, 1, false, 0},
                 {3, -1, true, 0}, {3, -1, false, 2}, {3, 7, true, 0}, {0, -1, true, -1}, {0, 0, false, -1}};
    for (const Case& c : cases) EXPECT_EQ(BookSpinTarget(c.count, c.selected, c.next), c.expected);
}

TEST(ReadTypedReference, FirstVerseOrTheMessage) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    struct Case {
        const char* text;
        int verseIndex;
    } cases[] = {{"Joh 3:16", Index(test::kJohn, 3, 16)}, {"  ge 1:2-5 ", Index(test::kGenesis, 1, 2)},
                 {"Ps 119", Index(test::kPsalms, 119, 1)}, {"nonsense", -1}, {"", -1}, {"   ", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TTypedReference typed = ReadTypedReference(c.text, kjv);
        EXPECT_EQ(typed.VerseIndex, c.verseIndex);
        EXPECT_EQ(typed.Message, c.verseIndex < 0 ? "Unrecognized reference." : "");
    }
}

TEST(BookEntries, TypedTitlesAndTheTitleKeptAcrossTabs) {
    const TZBDictionaryModule& easton = LibraryBook("Easton");
    const TZBDictionaryModule& webKZ = LibraryBook("WebKZ");
    EXPECT_EQ(TypedBookEntry(easton, "creation"), 0);
    EXPECT_EQ(TypedBookEntry(easton, "  HEAVEN "), 1);
    EXPECT_EQ(TypedBookEntry(easton, "Lig"), 2);                  // not a title: the closest one
    EXPECT_EQ(TypedBookEntry(easton, "Heavens"), 1);              // a plural of a title
    EXPECT_GE(TypedBookEntry(easton, "zzz"), 0);                  // always some entry
    EXPECT_EQ(BookTabEntry(webKZ, "Light"), 0);
    EXPECT_EQ(BookTabEntry(webKZ, "WORLD"), 1);
    EXPECT_EQ(BookTabEntry(webKZ, "Creation"), 0);                // not there: the first
    EXPECT_EQ(BookTabEntry(webKZ, ""), 0);
}

TEST(TabColours, CommentariesOfTheVerseAndBooksOfTheTitle) {
    const TModuleLibrary& library = ViewLibrary();
    std::vector<std::string> commentaries;
    for (const auto& c : library.CommentaryModules()) commentaries.push_back(c->Abbreviation());
    auto marked = [&](const std::vector<bool>& flags, const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) out.push_back(names[i]);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(marked(CommentTabsCorresponding(library.CommentaryModules(), Index(test::kGenesis, 1, 1)), commentaries),
              V{"TSK"});
    EXPECT_EQ(marked(CommentTabsCorresponding(library.CommentaryModules(), Index(test::kGenesis, 1, 2)), commentaries),
              V{"MINE"});
    EXPECT_EQ(marked(CommentTabsCorresponding(library.CommentaryModules(), Index(kExodus, 1, 1)), commentaries), V{});
    EXPECT_EQ(marked(CommentTabsCorresponding(library.CommentaryModules(), -1), commentaries), V{});
    std::vector<std::string> books;
    for (const auto& b : library.BookModules()) books.push_back(b->Abbreviation());
    EXPECT_EQ(marked(BookTabsCorresponding(library.BookModules(), "LIGHT"), books), (V{"Easton", "WebKZ"}));
    EXPECT_EQ(marked(BookTabsCorresponding(library.BookModules(), ""), books), V{});
}

TEST(NextCorrespondingTab, VisibleMarkedTabsInTurn) {
    const std::vector<bool> marked{true, false, true, true}, visible{true, true, true, false};
    EXPECT_EQ(NextCorrespondingTab(marked, visible, 0), 2);
    EXPECT_EQ(NextCorrespondingTab(marked, visible, 2), 0);  // 3 is hidden
    EXPECT_EQ(NextCorrespondingTab(marked, visible, 1), 2);
    EXPECT_EQ(NextCorrespondingTab({false, true}, {true, true}, 1), 1);  // none other: stays
    EXPECT_EQ(NextCorrespondingTab({}, {}, -1), -1);
}

TEST_F(CitingCommentary, AVerseWithoutCommentGetsNeighboursThenCitations) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    const TEntryHeading heading = CommentPaneHeading(Cit(), kjv, Index(kExodus, 1, 1));
    std::string cited = "Cited in this commentary: ";
    for (int v = 1; v <= 10; ++v)
        cited += Format("%s<a href=\"cen:$%X\">Cmt. on Ge 1:%d</a>", v == 1 ? "" : ", ", v - 1, v);
    EXPECT_EQ(heading.Subtitle, "Preceding in this commentary: <a href=\"cen:$B\">Cmt. on Ge 1:12</a><br>"
                                "Next in this commentary: <a href=\"cen:$C\">Cmt. on Ps 1:1</a><br>" + cited);
    EXPECT_EQ(CitedInCommentLinks(Cit(), kjv, Index(test::kGenesis, 2, 1)),
              "Cited in this commentary: <a href=\"cen:$C\">Cmt. on Ps 1:1</a>");
    EXPECT_EQ(CitedInCommentLinks(Cit(), kjv, Index(kExodus, 1, 2)), "");
    EXPECT_EQ(CitedInCommentLinks(Cit(), kjv, -1), "");
    EXPECT_EQ(CitedInCommentLinks(Cit(), kjv, 31102), "");
    // A verse with its own comment shows that comment, no links.
    EXPECT_EQ(CommentPaneHeading(Cit(), kjv, Index(test::kGenesis, 1, 3)).Subtitle, "");
}

TEST(BookPaneHeading, TheLexiconSearchLinkCountsItsVerses) {
    TModuleLibrary& library = ViewLibrary();
    ASSERT_NE(library.StrongsLinkBible(), nullptr);
    const std::string abbreviation = library.StrongsLinkBible()->Abbreviation();
    EXPECT_EQ(BookPaneHeading(*library.StrHebModule(), 0, TLexiconKind::Hebrew, library.StrongsLinkBible()).Subtitle,
              "<a href=\"stgsrch:H1\">Search for H1 in " + abbreviation + "</a> (1 verses)");
    EXPECT_EQ(BookPaneHeading(*library.StrGrkModule(), 1, TLexiconKind::Greek, library.StrongsLinkBible()).Subtitle,
              "<a href=\"stgsrch:G2\">Search for G2 in " + abbreviation + "</a> (1 verses)");
    EXPECT_EQ(StrongsVerseCount(*library.StrongsLinkBible(), "H9999"), 1);
    EXPECT_EQ(StrongsVerseCount(*library.StrongsLinkBible(), "H777"), 0);
    const TEntryHeading easton = BookPaneHeading(LibraryBook("Easton"), 1, TLexiconKind::None, nullptr);
    EXPECT_EQ(easton.Subtitle, "");
    EXPECT_EQ(easton.Title, "Easton's Bible Dictionary<br>Heaven");
}

TEST(PassageMenu, GroupsOfTwentyFiveAfterTheFirst) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    std::string data;
    for (int v = 1; v <= 30; ++v) data += Format("%s%X", v == 1 ? "" : ",", Verse(test::kGenesis, 1, v));
    data += ",0,ZZ,797F";  // names no verse: left out
    const std::vector<TPassageGroup> groups = PassageMenu(data, kjv);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Title, "");
    ASSERT_EQ(groups[0].Items.size(), 25u);
    EXPECT_EQ(groups[0].Items[0].Caption, "Ge 1:1");
    EXPECT_EQ(groups[0].Items[0].Verse, 1);
    ASSERT_EQ(groups[1].Items.size(), 5u);
    EXPECT_EQ(groups[1].Title, "Ge 1:26 - Ge 1:30");
    EXPECT_EQ(groups[1].Items[4].Verse, 30);
    EXPECT_TRUE(PassageMenu("", kjv).empty());
    EXPECT_EQ(PassageMenu("1+5", kjv).size(), 1u);
}

TEST(LinkRangesOf, WhatCopyVersesFromThisLinkCopies) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    using R = TVerseRangeList;
    EXPECT_EQ(LinkRangesOf("vr:1+2,5", kjv), (R{{5, 5}}));
    EXPECT_EQ(LinkRangesOf("vrl:1+2,5", kjv), (R{{1, 3}, {5, 5}}));
    EXPECT_EQ(LinkRangesOf("VRL:797E+5,0,ZZ", kjv), (R{{31102, 31102}}));
    EXPECT_EQ(LinkRangesOf("h:1", kjv), R{});
    EXPECT_EQ(LinkRangesOf("nolink", kjv), R{});
}

TEST(PaneHistory, WhatIsKeptAndHowStepsMoveIt) {
    const TZBDictionaryModule* a = &LibraryBook("Easton");
    const TZBDictionaryModule* b = &LibraryBook("WebKZ");
    TPaneHistory history;
    history.Record({a, 0, 10}, true);
    history.Record({a, 0, 20}, true);   // the same place again: kept once
    history.Record({a, 1, 0}, false);   // not worth keeping (a verse without comment)
    history.Record({b, 1, 5}, true);
    ASSERT_EQ(history.Back().size(), 2u);
    EXPECT_EQ(history.Back()[0].Module, b);
    EXPECT_EQ(history.Back()[1].Position, 10);

    std::vector<int> shown;
    auto navigate = [&](const TPaneHistoryRecord& r) {
        shown.push_back(r.Entry);
        history.Record({a, 99, 0}, true);  // a step is not itself recorded
    };
    EXPECT_FALSE(history.GoBack(2, {b, 0, 0}, true, navigate));
    ASSERT_TRUE(history.GoBack(1, {b, 0, 0}, true, navigate));
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_TRUE(history.Back().empty());
    ASSERT_EQ(history.Forward().size(), 2u);
    EXPECT_EQ(history.Forward()[0].Entry, 1);  // the record passed over, nearest first
    EXPECT_EQ(history.Forward()[1].Entry, 0);  // then the place left
    EXPECT_TRUE(history.Recording());

    ASSERT_TRUE(history.GoForward(0, {a, 0, 0}, false, navigate));
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(history.Back().empty());  // the place left was not worth keeping
    EXPECT_EQ(history.Forward().size(), 1u);
    history.Record({a, 5, 0}, false);
    EXPECT_TRUE(history.Forward().empty());

    for (int e = 0; e < 20; ++e) history.Record({a, e, 0}, true);
    EXPECT_EQ(history.Back().size(), TPaneHistory::kMaxBackList);
    EXPECT_EQ(history.Back().front().Entry, 19);
}

TEST(PaneHistory, Captions) {
    const TZBBibleModule& kjv = LibraryBible("KJV");
    const TZBDictionaryModule* tsk = &Commentary("TSK");
    EXPECT_EQ(CommentHistoryCaption({tsk, Index(test::kJohn, 3, 16), 0}, kjv),
              "TSK - " + kjv.BookNames()[test::kJohn - 1] + " 3:16");
    EXPECT_EQ(CommentHistoryCaption({tsk, 31102, 0}, kjv), "Internal Error");
    EXPECT_EQ(BookHistoryCaption({&LibraryBook("Easton"), 2, 0}), "Easton - Light");
    EXPECT_EQ(BookHistoryCaption({&LibraryBook("Easton"), 3, 0}), "Internal Error");
    EXPECT_EQ(BookHistoryCaption({nullptr, 0, 0}), "Internal Error");
}

}  // namespace
}  // namespace kvx
