// What the commentary and book panes decide, without a window: which entry a spin
// button, a typed title or reference and a change of tab lead to, which tabs are
// coloured, the neighbour and citation links under a comment's title, the lexicon's
// search link with its verse count, the "Go to Bible Passage" menu of a verse link,
// and the back and forward history of both panes. The Qt panes show what these say.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bible_module.h"
#include "engine/verse_types.h"
#include "modules/resource_module.h"
#include "render/resource_page.h"

namespace kvx {

// A commentary's entry drop-down lists only the verses it comments, in verse order;
// these turn a verse index (verse number minus 1) into the index of its title there
// and back.

// The index of the comment's title; -1 when the verse has no comment.
int CommentTitleIndex(const TZBCommentaryModule& commentary, int verseIndex);
// The verse index a title of the list names (its first verse, read against the KJV);
// -1 for an index outside the list or a title that names no verse.
int CommentTitleVerse(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int titleIndex);
// The nearest commented verse before (after) the verse index; -1 when there is none.
int PrecedingComment(const TZBCommentaryModule& commentary, int verseIndex);
int NextComment(const TZBCommentaryModule& commentary, int verseIndex);

// The title index a spin button leads to in a commentary: from the selected title one
// step, round from the last to the first; with no title selected, the title of the
// nearest comment after (next) or before (previous) the verse shown, and failing that
// the first (last) title. -1 for a commentary without comments.
int CommentSpinTarget(const TZBCommentaryModule& commentary, int selectedTitle, int currentVerseIndex, bool next);
// The same in a book of entryCount entries; with no entry selected, the first (next)
// or the last (previous) entry.
int BookSpinTarget(int entryCount, int selectedEntry, bool next);

inline constexpr const char* kUnrecognizedReferenceMessage = "Unrecognized reference.";
// A reference typed into a commentary's drop-down: its first verse's index, or the
// message when it names no verse.
struct TTypedReference {
    int VerseIndex = -1;
    std::string Message;
};
TTypedReference ReadTypedReference(std::string_view text, const TZBBibleModule& kjv);

// A title typed into a book's drop-down: the entry of that title (case aside), or the
// one FindEntry thinks closest; -1 for a book without entries.
int TypedBookEntry(const TZBDictionaryModule& book, std::string_view text);
// The entry a book shows when its tab is chosen while another book showed title:
// its entry of the same title (case aside), else its first; -1 without entries.
int BookTabEntry(const TZBDictionaryModule& book, std::string_view title);

// Which tabs are drawn in "RzTabsCorrespondingColor": the commentaries that comment
// the verse index; the books that have an entry of the title (none for an empty one).
std::vector<bool> CommentTabsCorresponding(const TZBCommentaryModuleArray& commentaries, int verseIndex);
std::vector<bool> BookTabsCorresponding(const TZBDictionaryModuleArray& books, std::string_view title);
// The next visible corresponding tab after current, round; current when there is none.
int NextCorrespondingTab(const std::vector<bool>& corresponding, const std::vector<bool>& visible, int current);

// At most this many "Cited in this commentary" links follow a verse without comment.
inline constexpr size_t kMaxCitedLinks = 10;
// "Cited in this commentary: " and a "cen:" link to each comment (at most
// kMaxCitedLinks) whose verse links cover the verse, from the commentary's verse index;
// empty when none does.
std::string CitedInCommentLinks(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex);
// The commentary pane's title box: the heading of the page builder, the citations
// after the neighbour links.
TEntryHeading CommentPaneHeading(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex);
// The book pane's title box: a lexicon's search link is followed by " (%d verses)",
// the number of verses of the Strong's-links Bible that carry the number.
TEntryHeading BookPaneHeading(const TZBDictionaryModule& book, int entry, TLexiconKind lexicon,
                              TZBBibleModule* strongsLinkBible);
// The verses of the Bible carrying a Strong's number ("H1"), as the search link finds them.
int StrongsVerseCount(TZBBibleModule& bible, const std::string& number);

// "Go to Bible Passage": one item per item of a "vrl:" link, named by the KJV
// abbreviation, chapter and verse of its first verse. A menu has no columns, so the
// first kPassageGroupSize items stand in the menu and each further group of that many
// goes into a sub-menu titled by its first and last caption.
inline constexpr size_t kPassageGroupSize = 25;
struct TPassageItem {
    std::string Caption;  // Windows-1252
    int Verse = 0;
};
struct TPassageGroup {
    std::string Title;  // empty for the first group
    std::vector<TPassageItem> Items;
};
std::vector<TPassageGroup> PassageMenu(std::string_view vrlData, const TZBBibleModule& kjv);

// The ranges "Copy Verse(s) from this Link" copies for a link under the pointer: a
// "vr:" link's last item, every item of a "vrl:" link (the last verse held to the
// Bible's end); empty for anything else.
TVerseRangeList LinkRangesOf(std::string_view link, const TZBBibleModule& bible);

// One remembered place of a pane: an entry of a module (a commentary's verse index or
// a book's entry) and how far its page was scrolled.
struct TPaneHistoryRecord {
    const TZBDictionaryModule* Module = nullptr;
    int Entry = -1;
    int Position = 0;
};

class TPaneHistory {
public:
    static constexpr size_t kMaxBackList = 15;
    using TNavigate = std::function<void(const TPaneHistoryRecord& record)>;

    const std::vector<TPaneHistoryRecord>& Back() const { return back_; }
    const std::vector<TPaneHistoryRecord>& Forward() const { return forward_; }
    bool Recording() const { return recording_; }
    void Clear();

    // The pane leaves a place: when here is worth keeping (a shown comment, a shown
    // entry) and differs from the latest place kept, it goes to the front of the way
    // back; the way forward is gone either way. Nothing happens while not recording.
    void Record(const TPaneHistoryRecord& here, bool keep);
    // Back (forward) to record k of that list: here (when kept) and the records passed
    // over go to the other list, and navigate shows the target without recording.
    // False, and nothing done, when there is no record k.
    bool GoBack(size_t k, const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate);
    bool GoForward(size_t k, const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate);
    // Runs f with recording off (a step, a look of the same place), then on again.
    void Unrecorded(const std::function<void()>& f);

private:
    bool Step(std::vector<TPaneHistoryRecord>& from, std::vector<TPaneHistoryRecord>& to, size_t k,
              const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate);

    std::vector<TPaneHistoryRecord> back_;
    std::vector<TPaneHistoryRecord> forward_;
    bool recording_ = true;
};

// The captions of the history drop-downs: "MHCC - John 3:16" (abbreviation, KJV book
// name, chapter, verse) and "Easton - Creation"; a record naming nothing readable is
// "Internal Error".
std::string CommentHistoryCaption(const TPaneHistoryRecord& record, const TZBBibleModule& kjv);
std::string BookHistoryCaption(const TPaneHistoryRecord& record);

}  // namespace kvx
