// Verses and text on their way out of the program: several ranges of verses in one
// copy style, and the one conversion every copy, export and kvx command applies to
// text that leaves the program (UTF-8, LF line ends; plain text with its character
// references decoded, HTML with colours written the way browsers read them).
#pragma once

#include <string>
#include <string_view>

#include "engine/verse_types.h"
#include "render/passage_format.h"

namespace kvx {

// FormatPassage of every range in order, each followed by a blank line, with the
// trailing blanks and line breaks of the whole removed. In the Bible's encoding.
std::string FormatPassages(const TVerseRangeList& ranges, const TZBBibleModule& bible, bool html,
                           const TVerseExportFormat& format, const TZBStrongsDataModule* strongs,
                           const TPropertiesBibleView& bibleText);

enum class TOutgoingForm { Plain, Html };

// Text of the program (Windows-1252, or UTF-8 when utf8) as it leaves the program:
// always UTF-8 with LF line ends. Plain text gets its character references (numeric
// and the named &amp; &lt; &gt; &quot; &apos; &nbsp;) decoded; HTML keeps them and gets
// "#" before every six-digit colour value of a color or bgcolor attribute.
std::string OutgoingText(std::string_view text, bool utf8, TOutgoingForm form);

// A whole HTML file of an HTML fragment that is already outgoing text: it says it is UTF-8.
std::string HtmlDocument(std::string_view outgoingHtml, std::string_view title);

}  // namespace kvx
