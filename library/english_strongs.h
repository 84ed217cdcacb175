// EnglishStrongsIndexer without its window: which Hebrew and Greek Strong's numbers
// stand behind an English word of the KJV, grouped by number and by the English word
// group each number translates, with counts, verses and the page the indexer window
// shows. The window, kvx and the tests all call these functions.
#pragma once

#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "modules/resource_module.h"
#include "modules/strongs_data.h"
#include "platform/exception.h"

namespace kvx {

// The testament choice of the setting "EngStrBooks".
enum class TIndexTestaments { Both = 0, Old = 1, New = 2 };

// A run stops before the first verse that finds this many groups collected.
constexpr int kEnglishStrongsGroupCap = 50;
// Verses written into one word group's link.
constexpr int kEnglishStrongsLinkVerses = 19;

struct TEnglishStrongsWordGroup {
    std::string Words;        // upper case: "IN THE BEGINNING"
    std::vector<int> Verses;  // one per occurrence, in the order found
};

struct TEnglishStrongsGroup {
    std::string Key;  // "0" + five digits for Hebrew, "1" + five digits for Greek
    bool Greek = false;
    int Number = 0;
    std::vector<TEnglishStrongsWordGroup> WordGroups;  // sorted without regard to case
    // Occurrences of all its word groups.
    int Total() const;
};

struct TEnglishStrongsIndex {
    std::string Word;
    std::vector<TEnglishStrongsGroup> Groups;  // in key order
    bool Truncated = false;
    std::string Title;  // "English-Strong's Index: " + word
    std::string Page;   // the HTML given to the resource view
};

// What a run reads; the lexicons may be missing.
struct TEnglishStrongsSources {
    TZBBibleModule* Kjv = nullptr;
    const TZBStrongsDataModule* Strongs = nullptr;
    const TZBDictionaryModule* HebrewLexicon = nullptr;
    const TZBDictionaryModule* GreekLexicon = nullptr;
};

// Go's checks on the box's text (Windows-1252): blanks trimmed, ASCII letters
// lowered; the message to show when it is refused ("Please enter a single word to
// index." or "\"word\" not found in the KJV."), else empty with word set.
std::string CheckIndexWord(const std::string& boxText, TZBBibleModule& kjv, std::string& word);

// The groups of one verse's text (read with its Strong's markers) added to groups,
// for the word in lower case. Exposed for tests.
void ScanVerseForWord(const std::string& verseText, const std::string& word, int verse,
                      std::vector<TEnglishStrongsGroup>& groups);

// The link of a word group: "<vrl:" + up to 19 distinct-in-a-row verses in
// hexadecimal + "> </vrl>", then " ..." when cut.
std::string WordGroupLink(const TEnglishStrongsWordGroup& group);

// One run. Raises Exception "Error building English-Strong's index: " + the reason
// when the KJV finds no verse or a module fails; nothing is returned then.
TEnglishStrongsIndex BuildEnglishStrongsIndex(const std::string& word, TIndexTestaments testaments,
                                              const TEnglishStrongsSources& sources);

// The groups and the page's notices as lines for kvx: per group
// "H1058<TAB>bâkâh<TAB>57", per word group "<TAB>AND WEPT<TAB>28<TAB>Ge 21:16,..."
// (" ..." when cut), then the truncation or no-results sentence without tags. Text
// in UTF-8.
std::vector<std::string> EnglishStrongsLines(const TEnglishStrongsIndex& index, TIndexTestaments testaments,
                                             const TEnglishStrongsSources& sources);

}  // namespace kvx
