// The links a passage page carries, written by the page builder and read back by the
// pane that shows the page when one is followed or hovered over:
//   "lp:V"    a verse (the Bible view shows its chapter)
//   "pn:I"    another page of a long list, starting at list index I
//   "lc:I,E"  commentary I of the library at entry E (verse number minus 1)
//   "ld:I,V"  the entries of book I that refer to verse V
//   "ec:I,E"  user commentary I at entry E, for editing
//   "h:N"     Hebrew Strong's number N;  "g:N" Greek
// Numbers are decimal, with a "-" when negative.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvx {

enum class TPageLinkKind {
    Verse,           // lp
    ListPage,        // pn
    Commentary,      // lc
    BookReferences,  // ld
    EditCommentary,  // ec
    HebrewStrongs,   // h
    GreekStrongs,    // g
};

struct TPageLink {
    TPageLinkKind Kind = TPageLinkKind::Verse;
    // The verse, list index or Strong's number; for the margin links (lc, ld, ec) the
    // module's index in the pane's list.
    int Number = 0;
    // The margin links only: the entry (lc, ec) or the verse (ld) in that module.
    int Target = 0;
    bool operator==(const TPageLink&) const = default;
};

// True for the kinds written with two numbers ("lc", "ld", "ec").
bool PageLinkHasTarget(TPageLinkKind kind);

// The href of a link.
std::string FormatPageLink(const TPageLink& link);

// A link read back; none for an unknown scheme, a missing or extra number, anything
// but digits after an optional "-", or a number outside int.
std::optional<TPageLink> ParsePageLink(std::string_view href);

}  // namespace kvx
