// What the search dialogs decide, apart from their windows: the Bible search dialog's
// preselected Bible, its range and range label, the Book pop-up's columns, the word
// list's appended word; the verse-range picker's lists and moves; the reference-set
// editor's tree, names and members; the quick search of a book or commentary.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "engine/search_commands.h"
#include "library/module_library.h"
#include "library/settings.h"
#include "modules/search_result_store.h"

namespace kvx {

// ---- The Bible search dialog ----

inline constexpr const char* kSearchBibleCaption = "Search Bible Text";
inline constexpr int kSearchBibleHelpContext = 1250;

// The Bible list's item: "%s (%s)" with the abbreviation and the name.
std::string SearchBibleItem(const TZBBibleModule& bible);

struct TSearchBiblePreselect {
    bool FollowBibleView = false;       // "SearchBibleDefault" = 1
    const TZBBibleModule* ActiveBible = nullptr;  // the Bible view's
    int ListCount = 0;                  // items the dialog's list holds now
    int Selected = -1;                  // its selection; -1 for none
    std::string DefaultAbbreviation;    // "LastSearchedVersion"
};
// The index into bibles to select when the dialog shows: the Bible view's when the
// dialog follows it; else the current selection while the list still matches; else the
// remembered abbreviation's; else the reference Bible's (0 when it is not listed).
int PreselectSearchBible(const TZBBibleModuleArray& bibles, const TZBBibleModule* referenceBible,
                         const TSearchBiblePreselect& input);

// A first verse below 1 or past verseCount becomes 1; a last verse before the first or
// past verseCount becomes verseCount.
void RepairSearchRange(int& first, int& last, int verseCount);

// "%s %d:%d - %s %d:%d" with the Bible's full book names.
std::string SearchRangeLabel(const TZBBibleModule& bible, int first, int last);

// The range buttons.
TVerseRange AllVersesRange(const TZBBibleModule& referenceBible);
TVerseRange OldTestamentRange();
TVerseRange NewTestamentRange(const TZBBibleModule& referenceBible);
TVerseRange BookRange(const TZBBibleModule& bible, int book);

// The Book pop-up: one item per book; items 21 and 60 start a new column, item 40 a
// new column after a dividing bar.
struct TBookMenuItem {
    int Book = 0;
    std::string Caption;
    bool NewColumn = false;
    bool Bar = false;
};
std::vector<TBookMenuItem> BookMenuItems(const TZBBibleModule& bible);
// The items by column, in order.
std::vector<std::vector<TBookMenuItem>> BookMenuColumns(const std::vector<TBookMenuItem>& items);

// The search text with a word from the word list appended (a space between them
// unless the text is empty or already ends with one).
std::string AppendSearchWord(const std::string& text, const std::string& word);

// The flags of the dialog's five options.
struct TSearchBibleOptions {
    bool Footnotes = false;
    bool MatchCase = false;
    bool Substring = false;
    bool Stem = false;
    bool Fuzzy = false;
};
uint32_t SearchBibleFlags(const TSearchBibleOptions& options);

// The Bible the dialog's choice names, for the search and for "LastSearchedVersion":
// the chosen one; with no choice (the dialog never shown this run) the remembered
// abbreviation's, else the reference Bible.
TZBBibleModule* SearchedBible(const TZBBibleModuleArray& bibles, TZBBibleModule* referenceBible, int chosen,
                              const std::string& remembered);
// "LastSearchedVersion" at exit: the chosen Bible's abbreviation, or the value read at
// start when nothing was chosen.
std::string LastSearchedVersionAtExit(const TZBBibleModuleArray& bibles, int chosen, const std::string& readAtStart);

// ---- The verse-range picker ----

// The picker's six lists and the verses they stand for.
class TVerseRangePicker {
public:
    // Fills both book lists from the Bible and applies first, then last.
    void InitRange(const TZBBibleModule& bible, int first, int last);

    int First() const { return first_; }
    int Last() const { return last_; }
    // The lists: book names; chapters and verses numbered from 1.
    const std::vector<std::string>& Books() const { return books_; }
    int FirstChapterCount() const { return firstChapters_; }
    int FirstVerseCount() const { return firstVerses_; }
    int LastChapterCount() const { return lastChapters_; }
    int LastVerseCount() const { return lastVerses_; }
    // Book, chapter and verse of First and Last.
    void FirstPlace(int& book, int& chapter, int& verse) const;
    void LastPlace(int& book, int& chapter, int& verse) const;

    // Setting a verse moves the other end when the range would run backwards.
    void SetFirst(int verse);
    void SetLast(int verse);
    // The lists' changes (books and chapters 1-based as shown).
    void FirstBookChosen(int book);
    void FirstChapterChosen(int chapter);
    void FirstVerseChosen(int verse);
    void LastBookChosen(int book);
    void LastChapterChosen(int chapter);
    void LastVerseChosen(int verse);

private:
    int ChapterEnd(int book, int chapter) const;
    const TZBBibleModule* bible_ = nullptr;
    std::vector<std::string> books_;
    int first_ = 1, last_ = 1;
    int firstChapters_ = 0, firstVerses_ = 0, lastChapters_ = 0, lastVerses_ = 0;
};

// ---- The reference-set editor ----

inline constexpr const char* kBiblesMarker = "?BIBLES";
inline constexpr const char* kBooksMarker = "?BOOKS";
inline constexpr const char* kCommentariesMarker = "?COMMENTARIES";
inline constexpr const char* kNoSetsMessage =
    "No reference sets have been defined.  Click \"New\" to define a set.";
inline constexpr const char* kNewSetMessage =
    "Now add items to the new reference set by selecting checkboxes of references on the right.";
inline constexpr const char* kSetNameInUseMessage =
    "That name is already in use in Karvelindorax.\nPlease use a unique name for the set.";

struct TSetTreeNode {
    std::string Caption;  // Windows-1252
    std::string Member;   // the marker (roots) or the module name (children)
    std::vector<TSetTreeNode> Children;
};
// "Bibles" with every Bible but "KJVSL"; "Books" with every book, or "Books (none
// loaded)"; "Commentaries" with every commentary, or "Commentaries (none loaded)".
std::vector<TSetTreeNode> ReferenceSetTree(const TModuleLibrary& library);

// "Reference Set %d" with the number of sets + 1.
std::string ProposedSetName(const TReferenceSets& sets);
enum class TSetNameCheck { Accepted, Empty, InUse };
// An empty (trimmed) answer is asked again; a set's name (any case)
// or a loaded module's name or abbreviation is in use.
TSetNameCheck CheckSetName(const std::string& name, const TReferenceSets& sets, const TModuleLibrary& library);
// "Are you sure you wish to delete reference set "NAME?""
std::string DeleteSetQuestion(const std::string& name);

// The members of a set from the tree's full check marks: checked nodes' member strings
// are added once, every other node's removed; members naming no node (absent modules)
// stay.
void StoreSetMembers(TReferenceSet& set, const std::vector<std::pair<std::string, bool>>& nodeChecks);

// ---- The quick search of a book or commentary ----

inline constexpr const char* kSpecifySearchTextMessage = "Please specify text to search for.";
struct TResourceQuickSearch {
    std::unique_ptr<TSearchResultStore> Store;  // null when nothing was found
    std::string Message;                        // for nothing found
    std::string Caption;                        // abbreviation + " Search: " + query
};
TResourceQuickSearch QuickSearchResource(TZBDictionaryModule& resource, const std::string& query);

}  // namespace kvx
