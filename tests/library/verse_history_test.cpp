// The Bible pane's history rules without a window: what is remembered, the limit of
// the back list, steps back and forward by one or several entries, and the captions.
#include "library/verse_history.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

using TList = std::vector<int>;

// A reader as the Bible pane is one: every move records the place being left, then
// shows the new verse at the top of the text.
struct TReader {
    TVerseHistory history;
    int current = 0;
    int topVisible = -1;

    void Show(int verse) {
        current = verse;
        topVisible = verse;
    }
    void GoTo(int verse) {
        history.Record(current, TopVerse(topVisible, current));
        Show(verse);
    }
    TVerseHistory::TNavigate Navigate() {
        return [this](int verse) { GoTo(verse); };
    }
    void Scroll(int verse) { history.ScrollTo(verse, Navigate()); }
    bool Back(size_t k = 0) { return history.GoBack(k, TopVerse(topVisible, current), Navigate()); }
    bool Forward(size_t k = 0) { return history.GoForward(k, TopVerse(topVisible, current), Navigate()); }
};

// A reader at verse here with those lists, reached the way a reader gets there: the
// places of the back list visited oldest first, then here and the forward list's
// places, then as many steps back.
TReader ReaderWith(const TList& back, int here, const TList& forward) {
    TReader reader;
    for (auto it = back.rbegin(); it != back.rend(); ++it) reader.GoTo(*it);
    reader.GoTo(here);
    for (int verse : forward) reader.GoTo(verse);
    for (size_t i = 0; i < forward.size(); ++i) reader.Back();
    return reader;
}

TEST(VerseHistory, TheTopVerseIsTheVisibleOneOrElseTheCurrent) {
    struct Case {
        int topVisible, current, top;
    };
    const Case cases[] = {{12, 1, 12}, {0, 7, 0}, {-1, 7, 7}, {-1, 0, 0}, {-1, -1, -1}};
    for (const Case& c : cases) EXPECT_EQ(TopVerse(c.topVisible, c.current), c.top) << c.topVisible << " " << c.current;
}

TEST(VerseHistory, RecordingRemembersThePlaceLeftOnceAndEmptiesTheWayForward) {
    struct Case {
        const char* what;
        TList back, forward;
        int current, top;
        bool recording;
        TList backAfter, forwardAfter;
    };
    const Case cases[] = {
        {"nothing shown yet", {}, {9}, 0, 5, true, {}, {}},
        {"nothing shown, a negative verse", {3}, {9}, -1, 5, true, {3}, {}},
        {"first place", {}, {9}, 5, 5, true, {5}, {}},
        {"the top verse, not the current one", {3}, {}, 5, 8, true, {8, 3}, {}},
        {"the same place twice", {8, 3}, {9}, 5, 8, true, {8, 3}, {}},
        {"the same place, further back", {3, 8}, {}, 5, 8, true, {8, 3, 8}, {}},
        {"recording off", {3}, {9}, 5, 8, false, {3}, {9}},
        {"recording off, nothing shown", {3}, {9}, 0, 8, false, {3}, {9}},
    };
    for (const Case& c : cases) {
        TReader reader = ReaderWith(c.back, 1000, c.forward);
        ASSERT_EQ(reader.history.Back(), c.back) << c.what;
        ASSERT_EQ(reader.history.Forward(), c.forward) << c.what;

        auto record = [&] { reader.history.Record(c.current, c.top); };
        if (c.recording) record();
        else reader.history.NavigateUnrecorded(0, [&](int) { record(); });
        EXPECT_EQ(reader.history.Back(), c.backAfter) << c.what;
        EXPECT_EQ(reader.history.Forward(), c.forwardAfter) << c.what;
        EXPECT_TRUE(reader.history.Recording()) << c.what;
    }
}

TEST(VerseHistory, SixteenMovesLeaveTheFifteenMostRecentPlaces) {
    TReader reader;
    reader.GoTo(100);  // nothing was shown before: nothing to remember
    for (int verse = 101; verse <= 116; ++verse) reader.GoTo(verse);
    TList expected;
    for (int verse = 115; verse >= 101; --verse) expected.push_back(verse);
    EXPECT_EQ(reader.history.Back(), expected);
    ASSERT_EQ(reader.history.Back().size(), TVerseHistory::kMaxBackList);
    EXPECT_TRUE(reader.history.Forward().empty());
}

TEST(VerseHistory, ScrollingByVersesMovesThePlaceWithoutPushingOutTheTrail) {
    TReader reader = ReaderWith({20, 10}, 30, {60, 70});
    ASSERT_EQ(reader.current, 30);
    // Many more verses than the back list holds places.
    for (int verse = 31; verse <= 31 + static_cast<int>(TVerseHistory::kMaxBackList) * 2; ++verse)
        reader.Scroll(verse);
    EXPECT_EQ(reader.history.Back(), (TList{20, 10}));
    EXPECT_EQ(reader.history.Forward(), (TList{60, 70}));
    EXPECT_TRUE(reader.history.Recording());
    // The place now is where scrolling stopped: that is what the next move remembers.
    const int scrolled = reader.current;
    reader.GoTo(500);
    EXPECT_EQ(reader.history.Back(), (TList{scrolled, 20, 10}));
    EXPECT_TRUE(reader.history.Forward().empty());
    // And what a step back returns to.
    ASSERT_TRUE(reader.Back());
    EXPECT_EQ(reader.current, scrolled);
}

TEST(VerseHistory, BackThenForwardReturnsToTheSameVerse) {
    TReader reader;
    for (int verse : {10, 20, 30}) reader.GoTo(verse);
    reader.topVisible = 33;  // the reader scrolled on from verse 30
    ASSERT_TRUE(reader.Back());
    EXPECT_EQ(reader.current, 20);
    EXPECT_EQ(reader.history.Back(), (TList{10}));
    EXPECT_EQ(reader.history.Forward(), (TList{33}));
    ASSERT_TRUE(reader.Forward());
    EXPECT_EQ(reader.current, 33);
    EXPECT_EQ(reader.history.Back(), (TList{20, 10}));
    EXPECT_TRUE(reader.history.Forward().empty());
    // A new move after a step back loses the way forward.
    ASSERT_TRUE(reader.Back());
    reader.GoTo(50);
    EXPECT_EQ(reader.history.Back(), (TList{20, 10}));
    EXPECT_TRUE(reader.history.Forward().empty());
}

TEST(VerseHistory, AStepToEntryKPassesTheEntriesBeforeItToTheOtherList) {
    struct Case {
        bool back;
        size_t k;
        int target;
        TList backAfter, forwardAfter;
    };
    // Before each step: back 40 30 20 10, forward 60 70, the reader at 50.
    const Case cases[] = {
        {true, 0, 40, {30, 20, 10}, {50, 60, 70}},
        {true, 2, 20, {10}, {30, 40, 50, 60, 70}},
        {true, 3, 10, {}, {20, 30, 40, 50, 60, 70}},
        {false, 0, 60, {50, 40, 30, 20, 10}, {70}},
        {false, 1, 70, {60, 50, 40, 30, 20, 10}, {}},
    };
    for (const Case& c : cases) {
        TReader reader = ReaderWith({40, 30, 20, 10}, 50, {60, 70});
        ASSERT_EQ(reader.current, 50);
        ASSERT_EQ(reader.history.Back(), (TList{40, 30, 20, 10}));
        ASSERT_EQ(reader.history.Forward(), (TList{60, 70}));

        EXPECT_TRUE(c.back ? reader.Back(c.k) : reader.Forward(c.k));
        EXPECT_EQ(reader.current, c.target) << c.back << " " << c.k;
        EXPECT_EQ(reader.history.Back(), c.backAfter) << c.back << " " << c.k;
        EXPECT_EQ(reader.history.Forward(), c.forwardAfter) << c.back << " " << c.k;
        EXPECT_TRUE(reader.history.Recording());
    }
}

TEST(VerseHistory, AllFifteenPlacesCanBeWalkedBackAndForwardAgain) {
    TReader reader;
    for (int verse = 1; verse <= 16; ++verse) reader.GoTo(verse);
    ASSERT_TRUE(reader.Back(14));
    EXPECT_EQ(reader.current, 1);
    EXPECT_EQ(reader.history.Forward().size(), 15u);
    ASSERT_TRUE(reader.Forward(14));
    EXPECT_EQ(reader.current, 16);
    TList expected;
    for (int verse = 15; verse >= 1; --verse) expected.push_back(verse);
    EXPECT_EQ(reader.history.Back(), expected);
}

TEST(VerseHistory, AStepFromNowhereOrBeyondTheListChangesNothing) {
    TReader reader;
    for (int verse : {10, 20, 30}) reader.GoTo(verse);
    bool navigated = false;
    auto note = [&](int) { navigated = true; };
    EXPECT_FALSE(reader.history.GoBack(2, 30, note));
    EXPECT_FALSE(reader.history.GoForward(0, 30, note));
    EXPECT_FALSE(navigated);
    EXPECT_EQ(reader.history.Back(), (TList{20, 10}));
    EXPECT_TRUE(reader.history.Forward().empty());
    // No verse shown: the place left is not written to the other list.
    EXPECT_TRUE(reader.history.GoBack(0, 0, note));
    EXPECT_TRUE(navigated);
    EXPECT_EQ(reader.history.Back(), (TList{10}));
    EXPECT_TRUE(reader.history.Forward().empty());
}

TEST(VerseHistory, ClearForgetsBothLists) {
    TReader reader;
    for (int verse : {10, 20, 30}) reader.GoTo(verse);
    ASSERT_TRUE(reader.Back());
    reader.history.Clear();
    EXPECT_TRUE(reader.history.Back().empty());
    EXPECT_TRUE(reader.history.Forward().empty());
}

TEST(VerseHistory, CaptionsNameTheChapterAtItsFirstVerseAndTheVerseElsewhere) {
    struct Case {
        const char* book;
        int chapter, verse;
        const char* caption;
    };
    const Case cases[] = {
        {"Genesis", 14, 1, "Genesis 14"},
        {"Genesis", 14, 5, "Genesis 14:5"},
        {"1 John", 1, 10, "1 John 1:10"},
        {"Song of Solomon", 8, 14, "Song of Solomon 8:14"},
        {"Jude", 1, 1, "Jude 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(HistoryCaption(c.book, c.chapter, c.verse), c.caption);
}

}  // namespace
}  // namespace kvx
