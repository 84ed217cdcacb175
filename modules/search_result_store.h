// The results of one search over several modules: per module, which verses or
// entries matched and which index words did, so that the results tree can list the
// modules with their counts and page through their results with the hits marked.
// The store owns the hit sets and the keys; the modules belong to the library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bible_module.h"
#include "engine/boolean_array.h"
#include "engine/search_commands.h"
#include "engine/search_keys.h"
#include "modules/resource_module.h"

namespace kvx {

enum class TSearchModuleKind { Bible, Commentary, Book };

// One searched module. Bit i of Hits means verse i+1 (Bibles and commentaries, whose
// entry i is the comment on verse i+1) or entry i (books).
struct TSearchStoreEntry {
    TSearchModuleKind Kind = TSearchModuleKind::Bible;
    TZBBibleModule* Bible = nullptr;          // a Bible entry's module
    TZBDictionaryModule* Resource = nullptr;  // a commentary's or book's module
    TBooleanArray Hits{0};
    TZBSearchKeysData Keys;

    // The abbreviation and the name of whichever module the entry holds (Windows-1252,
    // or UTF-8 for a Bible that says so).
    const std::string& Abbreviation() const;
    const std::string& ModuleName() const;
};

class TSearchResultStore {
public:
    explicit TSearchResultStore(std::string searchText) : searchText_(std::move(searchText)) {}

    const std::string& SearchText() const { return searchText_; }

    uint32_t BibleFlags = 0;
    uint32_t ResourceFlags = 0;
    // True: the full query language; false: the whole text as one phrase.
    bool Boolean = false;
    int32_t TotalHits = 0;

    // Appends an entry with a cleared set of itemCount bits and empty keys; returns
    // its index. A commentary reader makes a commentary entry, any other resource
    // reader a book entry.
    int Add(TZBBibleModule& bible, int itemCount);
    int Add(TZBDictionaryModule& resource, int itemCount);
    // With the module's own item count (VerseCount, EntryCount).
    int Add(TZBBibleModule& bible) { return Add(bible, bible.VerseCount()); }
    int Add(TZBDictionaryModule& resource) { return Add(resource, resource.EntryCount()); }

    int ModuleCount() const { return static_cast<int>(entries_.size()); }
    // Raise "Index out of range (%d)" outside 0..ModuleCount-1.
    TSearchStoreEntry& EntryAt(int index);
    const TSearchStoreEntry& EntryAt(int index) const;

private:
    std::string searchText_;
    std::vector<TSearchStoreEntry> entries_;
};

// The choices of a library search that decide how its store searches.
struct TStoreSearchOptions {
    TSearchMethod Method = TSearchMethod::All;
    bool MatchCase = false;
    bool Substring = false;
    bool Stem = false;
    bool Fuzzy = false;
};
// Sets the store's Bible flags (footnotes always searched), resource flags and
// query kind: operators or quotes always mean the query language, ANY joins words
// by "or", PHRASE searches the whole text as a phrase.
void ConfigureStoreSearch(TSearchResultStore& store, const TStoreSearchOptions& options);

// Searches one entry's whole module with the store's text, flags and kind, sets the
// entry's hits and keys and adds their number to TotalHits; returns that number.
// Errors of the module's search are raised; the entry then keeps what it had.
int SearchStoreEntry(TSearchResultStore& store, int index);

// The hit count of an entry (its set bits).
int EntryHitCount(const TSearchStoreEntry& entry);

}  // namespace kvx
