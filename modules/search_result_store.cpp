// The search result store and the one-module step of a library search.
#include "modules/search_result_store.h"

#include "engine/bible_search.h"
#include "modules/resource_search.h"
#include "platform/exception.h"

namespace kvx {

const std::string& TSearchStoreEntry::Abbreviation() const {
    return Bible ? Bible->Abbreviation() : Resource->Abbreviation();
}

const std::string& TSearchStoreEntry::ModuleName() const {
    return Bible ? Bible->ModuleName() : Resource->ModuleName();
}

int TSearchResultStore::Add(TZBBibleModule& bible, int itemCount) {
    TSearchStoreEntry entry;
    entry.Kind = TSearchModuleKind::Bible;
    entry.Bible = &bible;
    entry.Hits = TBooleanArray(itemCount < 0 ? 0 : itemCount);
    entries_.push_back(std::move(entry));
    return ModuleCount() - 1;
}

int TSearchResultStore::Add(TZBDictionaryModule& resource, int itemCount) {
    TSearchStoreEntry entry;
    entry.Kind = dynamic_cast<TZBCommentaryModule*>(&resource) ? TSearchModuleKind::Commentary
                                                               : TSearchModuleKind::Book;
    entry.Resource = &resource;
    entry.Hits = TBooleanArray(itemCount < 0 ? 0 : itemCount);
    entries_.push_back(std::move(entry));
    return ModuleCount() - 1;
}

TSearchStoreEntry& TSearchResultStore::EntryAt(int index) {
    if (index < 0 || index >= ModuleCount()) throw Exception(Format("Index out of range (%d)", index));
    return entries_[static_cast<size_t>(index)];
}

const TSearchStoreEntry& TSearchResultStore::EntryAt(int index) const {
    return const_cast<TSearchResultStore*>(this)->EntryAt(index);
}

void ConfigureStoreSearch(TSearchResultStore& store, const TStoreSearchOptions& options) {
    uint32_t bible = kSearchFootnotes, resource = 0;
    if (options.MatchCase) bible |= kSearchMatchCase, resource |= kResourceSearchMatchCase;
    if (options.Substring) bible |= kSearchSubstring, resource |= kResourceSearchSubstring;
    if (options.Stem) bible |= kSearchStem, resource |= kResourceSearchStem;
    if (options.Fuzzy) bible |= kSearchFuzzy, resource |= kResourceSearchFuzzy;
    const std::string& text = store.SearchText();
    store.Boolean = true;
    if (text.find_first_of("!&^|\"") == std::string::npos) {
        if (options.Method == TSearchMethod::Any) bible |= kSearchAnyWord, resource |= kResourceSearchAnyWord;
        if (options.Method == TSearchMethod::Phrase) store.Boolean = false;
    }
    store.BibleFlags = bible;
    store.ResourceFlags = resource;
}

int SearchStoreEntry(TSearchResultStore& store, int index) {
    TSearchStoreEntry& entry = store.EntryAt(index);
    TZBSearchKeysData keys;
    std::vector<uint16_t> found;
    if (entry.Bible) {
        if (store.Boolean)
            entry.Bible->SearchQuery(store.SearchText(), store.BibleFlags, found, -1, -1, keys);
        else
            entry.Bible->SearchPhraseQuery(store.SearchText(), store.BibleFlags, found, -1, -1, keys);
    } else {
        if (store.Boolean)
            entry.Resource->SearchEntries(store.SearchText(), store.ResourceFlags, found, -1, -1, keys);
        else
            entry.Resource->PhraseSearch(store.SearchText(), store.ResourceFlags, found, -1, -1, keys);
    }
    // Verse v is bit v-1; entry e is bit e.
    const int shift = entry.Bible ? 1 : 0;
    int added = 0;
    for (uint16_t item : found) {
        const int bit = static_cast<int>(item) - shift;
        if (bit < 0 || bit >= entry.Hits.Count()) continue;
        entry.Hits.SetItemValue(bit, true);
        ++added;
    }
    entry.Keys = std::move(keys);
    store.TotalHits += added;
    return added;
}

int EntryHitCount(const TSearchStoreEntry& entry) { return entry.Hits.CountSet(); }

}  // namespace kvx
