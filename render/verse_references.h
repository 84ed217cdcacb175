// The library entries related to a verse range, as the results tree's reference mode
// and the Verse Guide list them: the commentary entries on those verses, the
// commentary entries that refer to them, and the book entries that refer to them,
// grouped by title. Captions are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "engine/bible_module.h"
#include "modules/resource_module.h"

namespace kvx {

struct TVerseReferenceItem {
    TZBDictionaryModule* Module = nullptr;  // a commentary or a book
    bool Commentary = false;
    // A commentary's entry (verse number minus 1) or a book's entry number.
    int Index = 0;
    // A commentary entry on a verse of the range itself (opened without a range to mark).
    bool OnVerse = false;
};

struct TVerseReferenceNode {
    std::string Caption;
    int Item = -1;  // index into Items; -1 for a node that only groups
    std::vector<TVerseReferenceNode> Children;
};

struct TVerseReferences {
    int First = 0, Last = 0;  // the verse range
    std::string Range;        // the range written with the reference Bible's abbreviations
    std::vector<TVerseReferenceItem> Items;
    // With no item, the single node "No library entries referencing %s found.".
    std::vector<TVerseReferenceNode> Roots;
    std::string Status;  // "%d entries."
};

// The entries of the library's commentaries and books related to verses first..last
// (verse numbers of the reference Bible; last below first stands for first).
TVerseReferences FindVerseReferences(const TZBCommentaryModuleArray& commentaries,
                                     const TZBDictionaryModuleArray& books, const TZBBibleModule& referenceBible,
                                     int first, int last);

// The caption of the panel that shows them.
std::string VerseGuideCaption(const TVerseReferences& references);

}  // namespace kvx
