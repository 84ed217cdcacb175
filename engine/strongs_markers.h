// Strong's markers in a Bible module's verse text: a marker byte, one for Hebrew and
// one for Greek, followed by five characters that hold the number ("\x02" "07225").
// Here are the marker bytes and the one walk over a text's markers that reads their
// numbers, for the chapter page, the copy formats and the command line.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kvx {

constexpr unsigned char kHebrewStrongsMarker = 2;
constexpr unsigned char kGreekStrongsMarker = 3;
// A marker is followed by this many characters holding the number.
constexpr size_t kStrongsMarkerDigits = 5;

constexpr bool IsStrongsMarker(unsigned char c) { return c == kHebrewStrongsMarker || c == kGreekStrongsMarker; }
constexpr bool IsStrongsMarker(char c) { return IsStrongsMarker(static_cast<unsigned char>(c)); }

// The letter a number is written with outside module text: 'G' for the Greek marker,
// 'H' for anything else.
constexpr char StrongsLetter(unsigned char marker) { return marker == kGreekStrongsMarker ? 'G' : 'H'; }

// What a marker whose five characters are not a plain number becomes. Module texts
// are not always clean, and the chapter page and the copy formats have always
// differed here; each keeps its own way.
enum class TBadStrongsNumber {
    // Blanks, an optional sign, then digits only, and all five characters present.
    // Anything else is no number: the marker byte goes and its characters stay as text.
    DropMarker,
    // Blanks, then digits only; anything else reads as 0. The marker always takes its
    // characters with it (fewer than five at the end of the text).
    ReadAsZero,
};

// One marker as the scanner met it.
struct TStrongsMarker {
    bool Hebrew = false;
    std::string_view Digits;  // the characters after the marker byte that belong to it
    int Number = 0;
};

// The number in the characters after a marker under the rule; none only under
// DropMarker, for characters that are no number. `digits` may be longer than a
// marker's; only the first five count.
std::optional<int> ReadStrongsNumber(std::string_view digits, TBadStrongsNumber rule);

// The text with each marker and its characters replaced by what `replace` makes of
// it. Under DropMarker a marker that holds no number loses only its byte, and its
// characters are scanned again as text. What `replace` returns is not scanned.
std::string ReplaceStrongsMarkers(std::string_view text, TBadStrongsNumber rule,
                                  const std::function<std::string(const TStrongsMarker&)>& replace);

// Removes every marker with its characters (fewer than five at the end of the text),
// in place: the reading text of a verse, as searches and phrase checks see it. The
// same walk as ReplaceStrongsMarkers under ReadAsZero with nothing put in, without
// building a new string for each verse read.
void RemoveStrongsMarkers(std::string& text);

}  // namespace kvx
