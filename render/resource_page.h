// The page of one book, dictionary or commentary entry as the resource view shows it,
// and the pop-up texts of the links it carries. Plain functions of their inputs, so the
// page can be built and checked (and printed by kvx page) without a window.
//
// The page carries these links; the resource view follows them, entry text brings
// more of its own ("http:", "mailto:", "file:", "zbbook:", "zbcmt:", "zbimage:"):
//   "vr:ITEM"      one verse or range of a verse link (ITEM as in the stored mark-up)
//   "vrl:ITEMS"    a whole verse link (with "LinkMultipleVerses")
//   "h:N", "g:N"   a Strong's number, Hebrew or Greek
//   "cen:N"        entry N of the module shown ("$" before hexadecimal digits)
//   "editc:V", "editd:E"  the edit commands of a user commentary or book
//   "stgsrch:H7225"       a search of the Strong's-links Bible for the number
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bible_module.h"
#include "engine/boolean_array.h"
#include "engine/search_keys.h"
#include "modules/resource_module.h"
#include "render/display_options.h"

namespace kvx {

// A highlight verse (and end) that asks for neither highlight nor scrolling: above
// every verse number.
inline constexpr int kNoHighlightVerse = 60000;
// Pop-up texts are cut to this many characters.
inline constexpr size_t kMaxPopupLength = 2000;
// A verse preview shows a verse and at most this many after it.
inline constexpr int kMaxPreviewFollowers = 25;
// The title box is drawn this much darker (lightness, 0 to 255) than the page.
inline constexpr int kTitleBoxDarkening = 50;

// One item of a verse link ("3E8" or "3E8+2"): the first verse, and the last one
// (first plus the count, which is read from at most four digits after the "+").
struct TVerseLinkItem {
    int64_t First = 0;
    int64_t Last = 0;
    bool operator==(const TVerseLinkItem&) const = default;
};

// An item as the stored mark-up writes it, both numbers hexadecimal; none for
// anything else (empty, a sign, a space, a letter beyond F). Numbers too large for 32
// bits come back as UINT32_MAX, which names no verse either.
std::optional<TVerseLinkItem> ReadVerseLinkItem(std::string_view item);
// The items of a link's list, split at ",".
std::vector<std::string_view> SplitVerseLinkItems(std::string_view items);
// The item written back: "3E8", or "3E8+2" for a range.
std::string VerseLinkItemText(const TVerseLinkItem& item);

struct TResourcePageInput {
    std::string_view Html;      // the entry's text (Windows-1252)
    std::string_view Title;     // HTML: bold in the title box
    std::string_view Subtitle;  // HTML: a smaller second line of the title box, when not empty
    // The verse to highlight among the verse links and scroll to, and the end of its
    // range (an end before the verse stands for the verse alone); 0 for none.
    int HighlightVerse = 0;
    int HighlightEnd = 0;
    // Names and numbers of the verse links (the KJV); without it no link is rendered.
    const TZBBibleModule* ReferenceBible = nullptr;
    // One link for a whole verse link rather than one per item.
    bool LinkMultipleVerses = false;
    TColor HighlightColor = kColorYellow;            // RGB
    TColor HighlightTextColor = TextColorOn(kColorYellow);  // RGB: a highlighted word's, readable on the mark
    TColor Background = RgbColor(0xFF, 0xFF, 0xFF);  // RGB: the page's, for the title box's border
    const TZBSearchKeysData* SearchKeys = nullptr;   // the words to highlight; may be null
};

struct TResourcePage {
    std::string Html;  // Windows-1252
    // Bit v-1 for every verse v a verse link of the entry covers; ReferenceBible's
    // VerseCount bits (none without it).
    TBooleanArray ReferencedVerses{0};
    // Highlighted words carry the anchors "skey0" ... "skey<count-1>", in page order.
    int SearchKeyCount = 0;
    bool HighlightAnchorPlaced = false;
    // Where the view scrolls once the page is shown ("v<verse>" or "skey0"); empty
    // for the top.
    std::string ScrollAnchor;
};

// Builds the page: the title box after "<body>" (or "</head>", or in front), every
// well-formed "<vrl:ITEMS>...</vrl>" as links named from ReferenceBible (items that
// are not hexadecimal or name no verse are left out; the first "<vrl:" without a
// closing "</vrl>" after its ">" ends the conversion), the Greek and Hebrew font tags,
// and the search words highlighted.
TResourcePage BuildResourcePage(const TResourcePageInput& input);

// The verses a page's verse links cover, ascending.
TVerseList ReferencedVerseList(const TBooleanArray& referenced);

// The title and subtitle of an entry's title box as the commentary and book panes
// write them. Windows-1252 HTML; module and entry titles are escaped.
struct TEntryHeading {
    std::string Title;
    std::string Subtitle;
};
// A commentary's comment on verse index v (verse number minus 1; below 0 for none):
// the commentary's title and a "vr:" link to the verse; for a verse without comment
// the links to the nearest commented verses before and after it ("cen:$N", N the
// index of that comment's title in hexadecimal), after an "editc:" link when the
// commentary is the user's.
TEntryHeading CommentaryHeading(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex);
// Which Strong's lexicon of the library a book is, if any.
enum class TLexiconKind { None, Hebrew, Greek };
// Entry e of a book: the book's title and the entry's. A lexicon's subtitle searches
// the Strong's-links Bible for the number (when there is that Bible); an empty entry of
// a user book gets an "editd:" link.
TEntryHeading BookHeading(const TZBDictionaryModule& book, int entry, TLexiconKind lexicon,
                          const TZBBibleModule* strongsLinkBible);

// What the pop-up texts are read from.
struct TResourcePopupContext {
    const TZBBibleModule* CurrentBible = nullptr;  // the Bible view's
    const TZBBibleModule* KJVBible = nullptr;
    // Verse previews read the KJV rather than the current Bible.
    bool PreviewWithKJV = false;
    TZBDictionaryModule* HebrewLexicon = nullptr;
    TZBDictionaryModule* GreekLexicon = nullptr;
};

// The pop-up text of a link of resource text (Windows-1252, as the page carries it):
// UTF-8 HTML, at most kMaxPopupLength characters before a "<br>[...]" that says it
// was cut; empty for a link that has none (an unknown scheme, a number out of range).
std::string ResourcePopupText(std::string_view link, const TResourcePopupContext& context);

// Text as HTML shows it: "&", "<", ">" and '"' escaped.
std::string HtmlEscape(std::string_view text);

}  // namespace kvx
