// The ten bookmarks: what a record holds for a passage, a comment or a book entry, the
// captions and states of the Go, Set and Clear commands, the two bookmark dialogs'
// texts, and where a bookmark leads in the library. The menus, the panes' "Set
// Bookmark" items, the dialogs and kvx read them here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "library/settings.h"

namespace kvx {

class TModuleLibrary;
class TZBBibleModule;
class TZBCommentaryModule;
class TZBDictionaryModule;

// The menus list records 1 to 9, then 0 (shown as bookmark 10).
inline constexpr std::array<int, kBookmarkCount> kBookmarkMenuOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

// "&1" to "&9", "1&0" for record 0: the number with its accelerator.
std::string BookmarkNumber(int slot);
// A text for a menu caption: its own ampersands shown, not taken as accelerators.
std::string MenuCaptionText(std::string_view text);

// "John 3:16": a verse with the reference Bible's full book name, the entry title of
// every passage bookmark.
std::string PassageTitle(const TZBBibleModule& kjv, int verse);
// "Joh 3:16": a commentary entry's verse with the book's abbreviation.
std::string CommentaryEntryTitle(const TZBBibleModule& kjv, int entry);

// The records the Set commands store; names and titles cut to their stored lengths.
// A verse or entry outside its Bible, commentary or book gives an unused record.
TBookmark PassageBookmark(const TZBBibleModule& bible, const TZBBibleModule& kjv, int verse);
TBookmark CommentaryBookmark(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int entry);
TBookmark BookBookmark(const TZBDictionaryModule& book, int entry);

// A pane's "Set Bookmark" item: "&3 (title): currently \"John 3:16\"", or
// ", not currently used".
std::string SetBookmarkCaption(const TSettings& settings, int slot);

struct TBookmarkCommand {
    std::string Caption;  // Windows-1252, ampersands of titles doubled
    bool Enabled = true;
};
// "Go": "&1 (title): John 3:16", "&2: MHCC: Joh 3:16", "&3: Not in use" (disabled). A
// comment or book entry is offered only while a module of that kind and name is loaded.
TBookmarkCommand GoBookmarkCommand(const TSettings& settings, int slot, const TModuleLibrary& library);
std::string SetBookmarkCommandCaption(const TSettings& settings, int slot);
std::string ClearBookmarkCommandCaption(const TSettings& settings, int slot);

// The titles dialog's first column for a record: "3 (Not in use)", "3 (John 3:16)",
// "3 (MHCC: Joh 3:16)"; row 10 is record 0.
std::string BookmarkTitleRow(const TBookmark& mark, int row);

// Where a bookmark leads.
enum class TBookmarkTargetKind { None, Verse, CommentaryEntry, BookEntry };
struct TBookmarkTarget {
    TBookmarkTargetKind Kind = TBookmarkTargetKind::None;
    int Module = -1;  // index into the library's commentaries or books
    int Number = 0;   // the verse, or the entry
};
TBookmarkTarget ResolveBookmark(const TBookmark& mark, const TModuleLibrary& library);

// The Set dialog for a record: its heading, what the record holds now and the three
// choices with the places the panes show. Verse is the Bible panel's verse (0: none);
// commentaryEntry and bookEntry are the panes' entries (-1: none).
struct TBookmarkChoices {
    std::string Heading;     // "Set Bookmark #3"
    std::string State;       // "Currently not in use." and the like
    std::string Passage;     // "John 3:16"
    std::string Commentary;  // "MHCC: Joh 3:16" or "(no commentaries loaded)"
    std::string Dictionary;  // "Nave: AARON", "(no dictionary entry selected)" or "(no dictionaries loaded)"
    TBookmark PassageRecord, CommentaryRecord, DictionaryRecord;  // unused when the choice is not possible
};
TBookmarkChoices BookmarkChoices(const TSettings& settings, int slot, const TZBBibleModule* bible,
                                 const TZBBibleModule& kjv, int verse, const TZBCommentaryModule* commentary,
                                 int commentaryEntry, const TZBDictionaryModule* book, int bookEntry,
                                 bool anyCommentaries, bool anyBooks);

// The dialog's three choices, and which one it preselects: the book entry when the book
// pane's text had the focus, the comment when the commentary pane's had it, else the
// passage; a choice that cannot be stored gives way to the first that can.
enum class TBookmarkChoice { Passage, Commentary, Dictionary };
enum class TFocusedPane { Other, Book, Commentary };
TBookmarkChoice PreselectedBookmarkChoice(const TBookmarkChoices& choices, TFocusedPane focused);
// The record the choice stores; unused when it cannot be stored.
const TBookmark& ChosenBookmark(const TBookmarkChoices& choices, TBookmarkChoice choice);

}  // namespace kvx
