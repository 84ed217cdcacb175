// The bookmarks' records, captions, states and targets, on the small test library.
#include <gtest/gtest.h>

#include "library/bookmarks.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

using test::kGenesis;
using test::kJohn;
using test::LibraryBible;
using test::LibraryBook;
using test::Verse;
using test::ViewLibrary;

const TZBCommentaryModule& Commentary(const std::string& abbreviation) {
    return *ViewLibrary().CommentariesByAbbreviation().Lookup(abbreviation);
}

TSettings WithMarks() {
    TSettings s;
    s.Bookmarks[1] = PassageBookmark(LibraryBible("ABC"), *ViewLibrary().KJVBible(), Verse(kJohn, 3, 16));
    s.Bookmarks[2] = CommentaryBookmark(Commentary("TSK"), *ViewLibrary().KJVBible(), Verse(kGenesis, 1, 1) - 1);
    s.Bookmarks[3] = BookBookmark(LibraryBook("Easton"), 1);
    s.BookmarkTitles[3] = "Heaven & earth";
    s.Bookmarks[4] = {kBookmarkCommentary, "GONE", 5, "Ge 1:6", 0};  // a commentary since deleted
    s.Bookmarks[5] = {kBookmarkBook, "easton", -1, "light", 0};       // names compared without case
    s.Bookmarks[6] = {kBookmarkPassage, "KJV", -5, "Nowhere 0:0", 0};  // a hostile settings file
    s.Bookmarks[7] = {kBookmarkCommentary, "TSK", 99999, "Re 99:1", 0};
    s.Bookmarks[8] = {kBookmarkBook, "Easton", -1, "Atlantis", 0};
    s.BookmarkTitles[0] = "Ten";
    return s;
}

TEST(Bookmarks, RecordsHoldTheReferenceBiblesNamesAndTheStoredLengths) {
    const TZBBibleModule& kjv = *ViewLibrary().KJVBible();
    const TBookmark passage = PassageBookmark(LibraryBible("ABC"), kjv, Verse(kJohn, 3, 16));
    EXPECT_EQ(passage, (TBookmark{kBookmarkPassage, "ABC", Verse(kJohn, 3, 16), "John 3:16", 0}));
    EXPECT_EQ(CommentaryBookmark(Commentary("TSK"), kjv, Verse(kJohn, 3, 16) - 1),
              (TBookmark{kBookmarkCommentary, "TSK", Verse(kJohn, 3, 16) - 1, "Joh 3:16", 0}));
    EXPECT_EQ(BookBookmark(LibraryBook("Easton"), 2), (TBookmark{kBookmarkBook, "Easton", -1, "Light", 0}));
    // Nothing outside the module is stored.
    for (const TBookmark& none : {PassageBookmark(kjv, kjv, 0), PassageBookmark(kjv, kjv, 40000),
                                  CommentaryBookmark(Commentary("TSK"), kjv, -1), BookBookmark(LibraryBook("Easton"), 3)})
        EXPECT_EQ(none.ModuleType, kBookmarkUnused);
}

TEST(Bookmarks, CommandCaptionsAndStatesFollowTheRecords) {
    const TSettings s = WithMarks();
    struct Case {
        int slot;
        const char* go;
        bool enabled;
        const char* set;
        const char* clear;
    };
    const Case cases[] = {
        {1, "&1: John 3:16", true, "Set BookMark &1...", "Clear BookMark &1"},
        {2, "&2: TSK: Ge 1:1", true, "Set BookMark &2...", "Clear BookMark &2"},
        {3, "&3 (Heaven && earth): Easton: Heaven", true, "Set BookMark &3 (Heaven && earth)...",
         "Clear BookMark &3 (Heaven && earth)"},
        {4, "&4: GONE: Ge 1:6", false, "Set BookMark &4...", "Clear BookMark &4"},
        {5, "&5: easton: light", true, "Set BookMark &5...", "Clear BookMark &5"},
        {6, "&6: Nowhere 0:0", false, "Set BookMark &6...", "Clear BookMark &6"},
        {7, "&7: TSK: Re 99:1", false, "Set BookMark &7...", "Clear BookMark &7"},
        {8, "&8: Easton: Atlantis", false, "Set BookMark &8...", "Clear BookMark &8"},
        {9, "&9: Not in use", false, "Set BookMark &9...", "Clear BookMark &9"},
        {0, "1&0 (Ten): Not in use", false, "Set BookMark 1&0 (Ten)...", "Clear BookMark 1&0 (Ten)"},
    };
    for (const Case& c : cases) {
        const TBookmarkCommand go = GoBookmarkCommand(s, c.slot, ViewLibrary());
        EXPECT_EQ(go.Caption, c.go) << c.slot;
        EXPECT_EQ(go.Enabled, c.enabled) << c.slot;
        EXPECT_EQ(SetBookmarkCommandCaption(s, c.slot), c.set) << c.slot;
        EXPECT_EQ(ClearBookmarkCommandCaption(s, c.slot), c.clear) << c.slot;
    }
    EXPECT_EQ(SetBookmarkCaption(s, 3), "&3 (Heaven && earth): currently \"Easton: Heaven\"");
    EXPECT_EQ(SetBookmarkCaption(s, 1), "&1: currently \"John 3:16\"");
    EXPECT_EQ(SetBookmarkCaption(s, 0), "1&0 (Ten), not currently used");
    EXPECT_EQ(BookmarkTitleRow(s.Bookmarks[0], 10), "10 (Not in use)");
    EXPECT_EQ(BookmarkTitleRow(s.Bookmarks[1], 1), "1 (John 3:16)");
    EXPECT_EQ(BookmarkTitleRow(s.Bookmarks[2], 2), "2 (TSK: Ge 1:1)");
}

TEST(Bookmarks, TargetsAreFoundInTheLibraryOrNotAtAll) {
    const TSettings s = WithMarks();
    const TModuleLibrary& library = ViewLibrary();
    auto target = [&](int slot) { return ResolveBookmark(s.Bookmarks[static_cast<size_t>(slot)], library); };
    EXPECT_EQ(target(1).Kind, TBookmarkTargetKind::Verse);
    EXPECT_EQ(target(1).Number, Verse(kJohn, 3, 16));
    EXPECT_EQ(target(2).Kind, TBookmarkTargetKind::CommentaryEntry);
    EXPECT_EQ(library.CommentaryModules()[static_cast<size_t>(target(2).Module)]->Abbreviation(), "TSK");
    EXPECT_EQ(target(5).Kind, TBookmarkTargetKind::BookEntry);
    EXPECT_EQ(target(5).Number, 2);  // "Light"
    for (int slot : {4, 6, 7, 8, 9}) EXPECT_EQ(target(slot).Kind, TBookmarkTargetKind::None) << slot;

    // A title cut to the stored length finds the first entry that begins with it.
    const std::string longTitle(kBookmarkEntryTitleLength, 'x');
    TBookmark cut{kBookmarkBook, "Easton", -1, longTitle, 0};
    EXPECT_EQ(ResolveBookmark(cut, library).Kind, TBookmarkTargetKind::None);
    cut.EntryTitle = "Cre";
    EXPECT_EQ(ResolveBookmark(cut, library).Kind, TBookmarkTargetKind::None);  // short titles must match whole
}

TEST(Bookmarks, TheSetDialogOffersWhatThePanesShow) {
    TSettings s = WithMarks();
    const TModuleLibrary& library = ViewLibrary();
    const TZBBibleModule& kjv = *library.KJVBible();
    const TBookmarkChoices all = BookmarkChoices(s, 3, &kjv, kjv, Verse(kJohn, 3, 16), &Commentary("TSK"),
                                                 Verse(kJohn, 3, 16) - 1, &LibraryBook("Easton"), 0, true, true);
    EXPECT_EQ(all.Heading, "Set Bookmark #3");
    EXPECT_EQ(all.State, "Currently Easton: Heaven");
    EXPECT_EQ(all.Passage, "John 3:16");
    EXPECT_EQ(all.Commentary, "TSK: Joh 3:16");
    EXPECT_EQ(all.Dictionary, "Easton: Creation");
    EXPECT_EQ(all.DictionaryRecord.EntryTitle, "Creation");

    const TBookmarkChoices none =
        BookmarkChoices(s, 0, &kjv, kjv, Verse(kGenesis, 1, 1), nullptr, -1, nullptr, -1, false, false);
    EXPECT_EQ(none.Heading, "Set Bookmark #10");
    EXPECT_EQ(none.State, "Currently not in use.");
    EXPECT_EQ(none.Commentary, "(no commentaries loaded)");
    EXPECT_EQ(none.Dictionary, "(no dictionaries loaded)");
    EXPECT_EQ(none.CommentaryRecord.ModuleType, kBookmarkUnused);
    const TBookmarkChoices noEntry =
        BookmarkChoices(s, 1, &kjv, kjv, 1, &Commentary("TSK"), 99999, &LibraryBook("Easton"), -1, true, true);
    EXPECT_EQ(noEntry.State, "Currently John 3:16");
    EXPECT_EQ(noEntry.Dictionary, "(no dictionary entry selected)");
    EXPECT_EQ(noEntry.CommentaryRecord.ModuleType, kBookmarkUnused);  // an entry outside the commentary
}

}  // namespace
}  // namespace kvx

namespace kvx {
namespace {

TEST(Bookmarks, TheDialogPreselectsThePaneThatHadTheFocus) {
    TBookmarkChoices choices;
    choices.PassageRecord.ModuleType = kBookmarkPassage;
    choices.CommentaryRecord.ModuleType = kBookmarkCommentary;
    EXPECT_EQ(PreselectedBookmarkChoice(choices, TFocusedPane::Other), TBookmarkChoice::Passage);
    EXPECT_EQ(PreselectedBookmarkChoice(choices, TFocusedPane::Commentary), TBookmarkChoice::Commentary);
    // No book entry to store: the passage instead.
    EXPECT_EQ(PreselectedBookmarkChoice(choices, TFocusedPane::Book), TBookmarkChoice::Passage);
    choices.PassageRecord.ModuleType = kBookmarkUnused;
    EXPECT_EQ(PreselectedBookmarkChoice(choices, TFocusedPane::Book), TBookmarkChoice::Commentary);
}

}  // namespace
}  // namespace kvx
