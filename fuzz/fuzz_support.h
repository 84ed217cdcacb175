// Shared pieces of the fuzz targets: bytes to a file that readers can map, the small
// modules the parsers run against, and the input layout of the page target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bible_module.h"

namespace kvx::fuzz {

// Writes the bytes to a per-process scratch file (in memory where possible) and
// returns its path; the same path is reused by every run.
const std::string& ScratchFile(const uint8_t* data, size_t size, const char* extension);

// A Bible with the standard 66 books and 31102 verses, with a little text of its own,
// Strong's markers and footnotes: what references and queries are parsed against.
TZBBibleModule& StandardBible();

// Its bytes, for seeding the module readers.
std::string StandardBibleBytes();

// The passage page target's input: a byte of module switches, a byte of page
// switches, then lines: the search query first, then the verse texts of a small Bible
// (a verse without a line has no text).
namespace page_input {
// Module switches.
constexpr uint8_t kStrongs = 1;
constexpr uint8_t kFootnotes = 2;
constexpr uint8_t kSuppliedWords = 4;
constexpr uint8_t kModuleFont = 8;
constexpr uint8_t kUtf8 = 16;  // the comparison Bible is always in the other encoding
// Page switches; the italics mode (0 to 3) sits in the top two bits.
constexpr uint8_t kParagraphMarks = 1;
constexpr uint8_t kPaged = 2;
constexpr uint8_t kChapterLinks = 4;
constexpr uint8_t kNoteColumnColor = 8;
constexpr int kItalicsShift = 6;
constexpr char kLineEnd = '\n';
}  // namespace page_input

std::string PassagePageInput(uint8_t moduleSwitches, uint8_t pageSwitches, std::string_view query,
                             const std::vector<std::string>& verses);

// The resource page target's input: a byte of switches, the highlight verse and its end
// (two bytes each, low byte first), then lines: the search words, the title, the
// subtitle, the entry's text, and links whose pop-up texts are made.
namespace resource_input {
constexpr uint8_t kLinkMultipleVerses = 1;
constexpr uint8_t kPreviewWithKJV = 2;
constexpr uint8_t kLexicons = 4;      // the Strong's lexicons are loaded
constexpr uint8_t kCurrentBible = 8;  // the Bible view has a Bible
constexpr size_t kHeaderSize = 5;
constexpr char kLineEnd = '\n';
}  // namespace resource_input

std::string ResourcePageInput(uint8_t switches, uint16_t highlightVerse, uint16_t highlightEnd, std::string_view words,
                              std::string_view title, std::string_view subtitle, std::string_view html,
                              const std::vector<std::string>& links);

}  // namespace kvx::fuzz
