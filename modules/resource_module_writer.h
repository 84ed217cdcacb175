// Writes resource module files (.zb5cmty, .zb5book), the one writer beside the
// reader in modules/resource_module.h. A build runs in three steps, each of which
// can be called and checked on its own: the entries are placed (on their verses for
// a commentary, in title order for a book), then indexed (authored "<scripref>"
// references become verse links while the verse index fills, and every word is
// indexed), then laid out as the bytes of the file. WriteResourceModule runs all
// three and writes the file, which only appears under its final name once complete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bible_module.h"
#include "engine/module_hash.h"
#include "engine/verse_types.h"
#include "modules/build_progress.h"
#include "refs/verse_links.h"

namespace kvx {

// One entry as its author gave it: its title and its text as lines of HTML, or no
// lines at all for an entry without text. The stored text is the lines each
// followed by CR LF.
struct TResourceEntrySource {
    std::string Title;
    std::optional<std::vector<std::string>> Lines;
};
using TResourceEntryList = std::vector<TResourceEntrySource>;

// Everything a module is made of. Names longer than their header fields are cut.
struct TResourceModuleSource {
    bool IsCommentary = false;  // a commentary has one entry per verse, a book one per title
    std::string ModuleName;     // up to 60 characters
    std::string Abbreviation;   // up to 10; also names the file
    std::string ModuleCode;     // up to 7
    std::string InfoText;       // HTML; empty: the module has no information text
    uint32_t Seed = kBuilderSeed;
    // A book's entries sorted by title (case-insensitive, equal titles in the order
    // given) rather than kept as given. Commentary entries go on their verses anyway.
    bool SortTitles = true;
    TResourceEntryList Entries;
};

// Where a build reports what it does; every part is optional. Log receives the
// progress lines and the problems found in the entries, which never stop a build;
// the status line shows each entry's title while the entries are indexed.
struct TResourceBuildReport {
    std::vector<std::string>* Log = nullptr;
    TBuildStatusLine* StatusLine = nullptr;
    TBuildProgress* Progress = nullptr;
};

// One entry of the module in its final place. A commentary has a slot for every
// verse (slot v-1 for verse v); a slot no entry took is not Filled and has neither
// title nor text. Every slot of a book is Filled. The module's title list names the
// Filled slots only.
struct TResourceSlot {
    TResourceSlot() = default;
    TResourceSlot(std::string title, std::string text, bool filled)
        : Title(std::move(title)), Text(std::move(text)), Filled(filled) {}

    std::string Title;
    std::string Text;
    bool Filled = false;
    // The text as an earlier build of this writer stored it (one zlib stream of
    // CompressedLength bytes once inflated), copied into the file instead of
    // compressing Text again; Text is then not read by the layout. Empty: none.
    std::string Compressed;
    uint32_t CompressedLength = 0;
};
using TResourceSlotList = std::vector<TResourceSlot>;

// What the module indexes, by entry number (the slot's position). As constructed it
// is the index of a module that links no verse and holds no word.
struct TResourceIndex {
    // One list per verse record: the entries linking to that verse.
    TVerseIndexLists Verses = TVerseIndexLists(kStandardVerseCount);
    // Every word once, in byte order, and parallel to it the ascending entries that
    // hold the word.
    std::vector<std::string> Words;
    std::vector<TEntryIndexArray> WordEntries;
};

// The file a module of that abbreviation is written to: folder/ABBREVIATION.zb5cmty
// for a commentary, .zb5book for a book. Only the first 10 characters of the
// abbreviation count, as in the header.
std::string ResourceModuleFileName(const std::string& folder, const std::string& abbreviation, bool isCommentary);

// Step one: each entry's lines joined into its text and put in its slot. A
// commentary entry goes on the first verse its title names (bible parses it and
// writes the slot's title); one without text or with only blanks is left out, and
// so, with a line in the log, is one whose title names no verse or whose verse is
// already taken. A book keeps every entry; the log names titles given twice.
TResourceSlotList PlaceResourceEntries(const TResourceModuleSource& source, const TZBBibleModule& bible,
                                       const TResourceBuildReport& report = {});

// Step two: turns the authored references in the slots' texts into verse links
// (problems go to the log) and indexes the verses they link to and the words of
// the texts, and of the titles too in a book. Raises for more than 65535 slots or
// a malformed stored verse link.
TResourceIndex IndexResourceEntries(TResourceSlotList& slots, bool isCommentary, const TZBBibleModule& bible,
                                    const TResourceBuildReport& report = {});

// Step three: the bytes of the module file holding the source's names, information
// text and seed, the slots and the index as given. Raises for more than 65535
// slots, an index that does not fit them, or a compression failure.
std::string LayOutResourceModule(const TResourceModuleSource& source, const TResourceSlotList& slots,
                                 const TResourceIndex& index, const TResourceBuildReport& report = {});

// Runs the three steps and writes the module into ResourceModuleFileName(folder,
// source.Abbreviation, source.IsCommentary), replacing a file of that name, whose
// path it returns. bible parses the references and writes the commentary titles.
// Raises, leaving any earlier file of that name as it was, for more than 65535 book
// entries, an abbreviation that cannot name a file, any of the errors of the steps
// or a file that cannot be written.
std::string WriteResourceModule(const TResourceModuleSource& source, const TZBBibleModule& bible,
                                const std::string& folder, const TResourceBuildReport& report = {});

}  // namespace kvx
