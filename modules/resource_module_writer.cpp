// Writing a resource module: entries placed or sorted, verse links converted and
// indexed, words indexed, then the file laid out in memory in the order header,
// entry data array, information text, verse index, entry texts, titles, word list,
// word index, and written through a new file renamed into place.
#include "modules/resource_module_writer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <set>
#include <unordered_map>

#include "engine/module_output.h"
#include "engine/name_list.h"
#include "engine/parse_words.h"
#include "engine/zb_zlib.h"
#include "modules/resource_format.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "refs/parse_refs.h"
#include "refs/verse_links.h"

namespace kvx {

namespace rf = resource_format;

namespace {

constexpr char kMakerAddress[] = "www.karvelindorax.org";
constexpr char kThirdPartyNotice[] =
    " THIS MODULE WAS BUILT BY A THIRD PARTY. THIS MODULE IS NOT PROVIDED BY THE PUBLISHERS OF KARVELINDORAX.";

void Log(const TResourceBuildReport& report, std::string line) {
    if (report.Log) report.Log->push_back(std::move(line));
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Seconds from 1970-01-01 00:00 to now, both read on the local clock.
long long LocalBuildTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return std::llround(seconds + static_cast<double>(local.tm_gmtoff));
}

// Writes each list as u16 entry numbers and returns its (offset, count) records;
// an empty list gets (0, 0).
std::string StorePostings(TModuleOutput& out, const std::vector<TEntryIndexArray>& lists) {
    std::string records;
    std::string bytes;
    for (const TEntryIndexArray& list : lists) {
        uint32_t at = 0;
        if (!list.empty()) {
            bytes.clear();
            for (uint16_t e : list) PutU16(bytes, e);
            at = out.Append(bytes);
        }
        PutU32(records, at);
        PutU16(records, static_cast<uint16_t>(list.size()));
    }
    return records;
}

// Entry numbers are 16 bits wide.
void CheckEntryCount(size_t count) {
    if (count > static_cast<size_t>(rf::kMaxEntries))
        throw Exception(
            Format("A resource module holds at most %d entries; %zu were given.", rf::kMaxEntries, count));
}

// The layout writes the index as it is given: it must have a list for every verse
// record, one entry list per word, words in the order the reader searches them and
// no entry the module does not have.
void CheckIndexFits(const TResourceIndex& index, size_t entryCount) {
    if (index.Verses.size() != static_cast<size_t>(rf::kVerseRecordCount))
        throw Exception(Format("A resource module's verse index has %d lists; %zu were given.",
                               rf::kVerseRecordCount, index.Verses.size()));
    if (index.WordEntries.size() != index.Words.size())
        throw Exception(Format("A resource module's word index has %zu words but %zu entry lists.",
                               index.Words.size(), index.WordEntries.size()));
    auto outside = [entryCount](const TEntryIndexArray& list) {
        return std::any_of(list.begin(), list.end(), [entryCount](uint16_t e) { return e >= entryCount; });
    };
    if (std::any_of(index.Verses.begin(), index.Verses.end(), outside) ||
        std::any_of(index.WordEntries.begin(), index.WordEntries.end(), outside))
        throw Exception(Format("A resource module's index names an entry beyond its %zu entries.", entryCount));
    if (std::adjacent_find(index.Words.begin(), index.Words.end(), std::greater_equal<>()) != index.Words.end())
        throw Exception("A resource module's word list must be in byte order without repeats.");
    for (const TEntryIndexArray& list : index.WordEntries)
        if (std::adjacent_find(list.begin(), list.end(), std::greater_equal<>()) != list.end())
            throw Exception("A resource module's word index must list each word's entries in ascending order.");
}

void CheckAbbreviation(const std::string& abbreviation) {
    // The abbreviation names the file: it must not reach outside the folder.
    const bool bad = abbreviation.empty() || std::any_of(abbreviation.begin(), abbreviation.end(), [](char c) {
                         return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
                     });
    if (bad)
        throw Exception(
            Format("The abbreviation \"%s\" cannot be used as a module file name.", abbreviation.c_str()));
}

}  // namespace

std::string ResourceModuleFileName(const std::string& folder, const std::string& abbreviation, bool isCommentary) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += abbreviation.substr(0, rf::kAbbreviationMax);
    path += isCommentary ? rf::kCommentaryExtension : rf::kBookExtension;
    return path;
}

TResourceSlotList PlaceResourceEntries(const TResourceModuleSource& source, const TZBBibleModule& bible,
                                       const TResourceBuildReport& report) {
    Log(report, "Sorting entries...");
    TResourceSlotList slots;
    if (source.IsCommentary) {
        slots.resize(rf::kCommentaryEntryCount);
        for (const TResourceEntrySource& item : source.Entries) {
            if (!item.Lines) continue;
            std::string text = JoinLines(*item.Lines);
            if (IsBlank(text)) continue;
            int32_t stop = 0;
            TVerseRangeList ranges;
            ParseRefs(item.Title, bible, stop, ranges);
            // A Bible numbered beyond the standard verses names no slot of a commentary.
            if (ranges.empty() || ranges[0].First < 1 || ranges[0].First > rf::kCommentaryEntryCount) {
                Log(report, Format("ERROR: Entry \"%s\" cannot be parsed as a verse reference. Text for this entry "
                                   "ignored.",
                                   item.Title.c_str()));
                continue;
            }
            const int v = ranges[0].First;
            const std::string slotTitle = bible.VerseReference(v);
            if (ranges.size() > 1 || ranges[0].Last > ranges[0].First)
                Log(report, Format("Warning: Entry title \"%s\" refers to more than one verse. Text for this entry "
                                   "will be placed on %s.",
                                   item.Title.c_str(), slotTitle.c_str()));
            TResourceSlot& slot = slots[static_cast<size_t>(v - 1)];
            if (slot.Filled) {
                Log(report, Format("ERROR: Commentary text for %s already exists. Additional entry text ignored.",
                                   slotTitle.c_str()));
                continue;
            }
            slot = {slotTitle, std::move(text), true};
        }
    } else {
        auto caseLess = [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; };
        std::set<std::string, decltype(caseLess)> present(caseLess);
        slots.reserve(source.Entries.size());
        for (const TResourceEntrySource& item : source.Entries) {
            if (!present.insert(item.Title).second)
                Log(report, Format("Warning: There is more than one entry with title \"%s\"", item.Title.c_str()));
            slots.push_back({item.Title, item.Lines ? JoinLines(*item.Lines) : std::string(), true});
        }
        if (source.SortTitles)
            std::stable_sort(slots.begin(), slots.end(), [](const TResourceSlot& a, const TResourceSlot& b) {
                return AnsiCompareText(a.Title, b.Title) < 0;
            });
    }
    return slots;
}

TResourceIndex IndexResourceEntries(TResourceSlotList& slots, bool isCommentary, const TZBBibleModule& bible,
                                    const TResourceBuildReport& report) {
    CheckEntryCount(slots.size());
    const int entryCount = static_cast<int>(slots.size());
    TResourceIndex index;
    if (report.Progress) {
        report.Progress->SetPassText("Reindexing...");
        report.Progress->SetDetailText("");
        report.Progress->SetRange(0, entryCount - 1);
        report.Progress->SetPosition(0);
    }
    Log(report, "Processing verse references and indexing words...");

    std::unordered_map<std::string, TEntryIndexArray> wordEntries;
    std::vector<std::string> words;
    TZBParsedStringLocations locations;
    auto indexWords = [&](uint16_t e) {
        for (std::string& w : words) {
            TEntryIndexArray& list = wordEntries[std::move(w)];
            if (list.empty() || list.back() != e) list.push_back(e);
        }
    };
    std::string messages;
    for (int e = 0; e < entryCount; ++e) {
        TResourceSlot& slot = slots[static_cast<size_t>(e)];
        const uint16_t entry = static_cast<uint16_t>(e);
        if (report.Progress && slot.Text.size() > 3) report.Progress->SetPosition(e);
        if (report.StatusLine) report.StatusLine->SetSimpleText(slot.Title);
        ParseVerseLinks(slot.Text, bible, entry, messages, index.Verses);
        if (!messages.empty()) Log(report, slot.Title + ": " + messages);
        ParseWords(slot.Text, ResourceWordDelimiters, words, locations, true, false);
        indexWords(entry);
        if (!isCommentary) {
            ParseWords(slot.Title, ResourceWordDelimiters, words, locations, false, false);
            indexWords(entry);
        }
    }

    index.Words.reserve(wordEntries.size());
    for (const auto& [word, list] : wordEntries) index.Words.push_back(word);
    std::sort(index.Words.begin(), index.Words.end());
    index.WordEntries.reserve(index.Words.size());
    for (const std::string& word : index.Words) index.WordEntries.push_back(std::move(wordEntries.find(word)->second));

    int referencedVerses = 0;
    size_t verseReferences = 0;
    for (const TEntryIndexArray& list : index.Verses) {
        if (!list.empty()) ++referencedVerses;
        verseReferences += list.size();
    }
    Log(report, "Indexing complete.");
    Log(report, Format("%zu unique (case sensitive) words indexed.", index.Words.size()));
    Log(report, Format("%d of %d verses are referenced.", referencedVerses, rf::kVerseRecordCount));
    Log(report, Format("%zu verse references indexed across all entries.", verseReferences));
    return index;
}

std::string LayOutResourceModule(const TResourceModuleSource& source, const TResourceSlotList& slots,
                                 const TResourceIndex& index, const TResourceBuildReport& report) {
    CheckEntryCount(slots.size());
    CheckIndexFits(index, slots.size());
    const int entryCount = static_cast<int>(slots.size());
    const bool hasVerseIndex = std::any_of(index.Verses.begin(), index.Verses.end(),
                                           [](const TEntryIndexArray& list) { return !list.empty(); });
    if (report.Progress) {
        report.Progress->SetPassText("Compiling module file...");
        report.Progress->SetDetailText("");
        report.Progress->SetRange(0, entryCount - 1);
        report.Progress->SetPosition(0);
    }

    TModuleOutput out(rf::kHeaderSize, "Resource module would exceed 4 GB.");
    {
        uint8_t* h = out.At(0);
        std::string banner = Format("Karvelindorax Bible Software resource module file [%s] [%lld]", kMakerAddress,
                                    LocalBuildTime());
        if (source.Seed == kBuilderSeed || source.Seed == kUserModuleSeed) banner += kThirdPartyNotice;
        banner.resize(std::min(banner.size(), rf::kBannerSize));
        std::memcpy(h + rf::kBanner, banner.data(), banner.size());
        SetShortString(h + rf::kModuleName, source.ModuleName.substr(0, rf::kModuleNameMax));
        SetShortString(h + rf::kAbbreviation, source.Abbreviation.substr(0, rf::kAbbreviationMax));
        SetShortString(h + rf::kModuleCode, source.ModuleCode.substr(0, rf::kModuleCodeMax));
        h[rf::kIsCommentary] = source.IsCommentary ? 1 : 0;
        h[rf::kHasVerseIndex] = hasVerseIndex ? 1 : 0;
        SetU16(h + rf::kEntryCount, static_cast<uint16_t>(entryCount));
        SetU32(h + rf::kWordCount, static_cast<uint32_t>(index.Words.size()));
        SetShortString(h + rf::kMagic, rf::kMagicText);
    }

    const uint32_t entryArrayAt = out.Append(std::string(static_cast<size_t>(entryCount) * rf::kEntryRecordSize, '\0'));
    SetU32(out.At(rf::kEntryArrayOffset), entryArrayAt);

    if (!source.InfoText.empty()) out.StoreBlock(source.InfoText).EncodeTo(out.At(rf::kInfoTextBlock));

    if (hasVerseIndex) {
        Log(report, "Writing verse indexing data...");
        const std::string records = StorePostings(out, index.Verses);
        // Appending may move the buffer: take the header address only afterwards.
        const uint32_t recordsAt = out.Append(records);
        SetU32(out.At(rf::kVerseRecordsOffset), recordsAt);
    }

    Log(report, "Writing entry text...");
    std::vector<std::string> titles;
    std::vector<TBlockDescriptor> descriptors(static_cast<size_t>(entryCount));
    for (int e = 0; e < entryCount; ++e) {
        const TResourceSlot& slot = slots[static_cast<size_t>(e)];
        if (slot.Filled) titles.push_back(slot.Title);
        if (!slot.Compressed.empty()) {
            if (report.Progress) report.Progress->SetPosition(e);
            const uint32_t at = out.Append(slot.Compressed);
            descriptors[static_cast<size_t>(e)] = {at, static_cast<uint32_t>(slot.Compressed.size()),
                                                   slot.CompressedLength};
            continue;
        }
        if (slot.Text.empty()) continue;
        if (report.Progress) report.Progress->SetPosition(e);
        descriptors[static_cast<size_t>(e)] = out.StoreBlock(slot.Text);
    }

    Log(report, "Writing entry titles...");
    out.StoreBlock(JoinCommaText(titles)).EncodeTo(out.At(rf::kTitlesBlock));
    Log(report, "Writing word list...");
    out.StoreBlock(JoinCommaText(index.Words)).EncodeTo(out.At(rf::kWordListBlock));

    Log(report, "Writing Word list index data...");
    const std::string wordRecords = StorePostings(out, index.WordEntries);
    const uint32_t wordRecordsAt = out.Append(wordRecords);
    SetU32(out.At(rf::kWordRecordsOffset), wordRecordsAt);

    Log(report, "Writing Entry Data Array...");
    for (int e = 0; e < entryCount; ++e)
        descriptors[static_cast<size_t>(e)].EncodeTo(out.At(entryArrayAt + static_cast<size_t>(e) * rf::kEntryRecordSize));

    Log(report, "Writing Header...");
    SetU32(out.At(rf::kHash), SeededAdler32(source.Seed, out.At(0), rf::kHashed));
    return std::move(out.Data());
}

std::string WriteResourceModule(const TResourceModuleSource& source, const TZBBibleModule& bible,
                                const std::string& folder, const TResourceBuildReport& report) {
    const std::string shortAbbreviation = source.Abbreviation.substr(0, rf::kAbbreviationMax);
    CheckAbbreviation(shortAbbreviation);
    if (!source.IsCommentary) CheckEntryCount(source.Entries.size());
    const std::string path = ResourceModuleFileName(folder, shortAbbreviation, source.IsCommentary);

    Log(report, Format("Building Resource Module: %s (%s)", source.ModuleName.c_str(), source.Abbreviation.c_str()));
    TResourceSlotList slots = PlaceResourceEntries(source, bible, report);
    const TResourceIndex index = IndexResourceEntries(slots, source.IsCommentary, bible, report);
    Log(report, "Creating target module file: " + path);
    const std::string bytes = LayOutResourceModule(source, slots, index, report);
    WriteFileAtomically(path, bytes);
    Log(report, "Done with " + source.Abbreviation);
    return path;
}

}  // namespace kvx
