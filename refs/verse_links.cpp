// Verse links: making stored links from ranges, converting and indexing the links of
// an entry when a module is built, and turning stored links back into authored ones.
#include "refs/verse_links.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "refs/parse_refs.h"

namespace kvx {
namespace {

constexpr std::string_view kLinkOpen = "<vrl:";
constexpr std::string_view kLinkClose = "</vrl>";
constexpr std::string_view kScriprefOpen = "<scripref>";
constexpr std::string_view kScriprefClose = "</scripref>";
// A reader takes at most this many digits of a range's count.
constexpr size_t kCountDigits = 4;

// Where a tag occurs in text from `from` on, without regard to case; npos when it does not.
size_t FindTag(const std::string& text, std::string_view tag, size_t from) {
    if (from > text.size()) return std::string::npos;
    const size_t at = AnsiFindText(tag, std::string_view(text).substr(from));
    return at == std::string_view::npos ? std::string::npos : from + at;
}


// A hexadecimal number of an item list; values beyond 32 bits saturate, which names
// no verse all the same.
uint32_t ReadHexItem(std::string_view digits, std::string_view item) {
    const char* const end = digits.data() + digits.size();
    uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (stop != end || error == std::errc::invalid_argument)
        throw Exception(Format("'%.*s' is not a valid integer value", int(item.size()), item.data()));
    return error == std::errc::result_out_of_range ? UINT32_MAX : value;
}

// Adds the entry to the lists of the verses first to last, when they name verses.
void AddToIndex(TVerseIndexLists& index, int64_t first, int64_t last, uint16_t entry) {
    if (first < 1 || last < first || last > static_cast<int64_t>(index.size())) return;
    for (int64_t v = first; v <= last; ++v) {
        TEntryIndexArray& list = index[static_cast<size_t>(v - 1)];
        if (list.empty() || list.back() != entry) list.push_back(entry);
    }
}

void IndexLinkItems(std::string_view items, uint16_t entry, TVerseIndexLists& index) {
    if (items.empty()) return;
    size_t start = 0;
    while (start <= items.size()) {
        size_t comma = items.find(',', start);
        std::string_view item = items.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                     : comma - start);
        if (comma != std::string_view::npos && comma + 1 == items.size()) comma = std::string_view::npos;
        int64_t first, last;
        size_t plus = item.find('+');
        if (plus == std::string_view::npos) {
            first = last = ReadHexItem(item, item);
        } else {
            first = ReadHexItem(item.substr(0, plus), item);
            const int64_t count = ReadHexItem(item.substr(plus + 1, kCountDigits), item);
            last = first + count > kStandardVerseCount ? first : first + count;
        }
        if (last - first > kMaxIndexedRangeSpan) last = first;
        AddToIndex(index, first, last, entry);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

}  // namespace

std::string VerseLinkItems(const TVerseRangeList& ranges) {
    std::string items;
    for (const TVerseRange& r : ranges) {
        if (r.First < 1) continue;
        if (!items.empty()) items += ',';
        items += Format("%X", static_cast<unsigned>(r.First));
        if (r.First < r.Last) items += Format("+%X", static_cast<unsigned>(r.Last - r.First));
    }
    return items;
}

std::string MakeVerseLink(const TVerseRangeList& ranges, const TZBBibleModule& bible) {
    return Format("<vrl:%s>%s</vrl>", VerseLinkItems(ranges).c_str(), bible.FormatVerseRanges(ranges).c_str());
}

void ParseVerseLinks(std::string& text, const TZBBibleModule& bible, uint16_t entry, std::string& messages,
                     TVerseIndexLists& index) {
    messages.clear();
    if (text.empty()) return;
    if (index.size() < static_cast<size_t>(kStandardVerseCount)) index.resize(kStandardVerseCount);

    // The stored links first, so that the links made below are indexed once.
    for (size_t open = text.find(kLinkOpen); open != std::string::npos;) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        IndexLinkItems(std::string_view(text).substr(open + kLinkOpen.size(), close - open - kLinkOpen.size()), entry,
                       index);
        open = text.find(kLinkOpen, close);
    }

    for (size_t open = FindTag(text, kScriprefOpen, 0); open != std::string::npos;) {
        const size_t close = FindTag(text, kScriprefClose, open);
        if (close == std::string::npos) {
            messages += "Unbalanced <scripref> </scripref> tags. Verse link parsing aborted for this entry. ";
            break;
        }
        const size_t refStart = open + kScriprefOpen.size();
        std::string reference(TrimBlanks(std::string_view(text).substr(refStart, close - refStart)));
        reference = ReplaceAll(ReplaceAll(ReplaceAll(reference, "\r\n", " "), "\n", " "), ": ", ":");

        int32_t stop = 0;
        TVerseRangeList ranges;
        ParseRefs(reference, bible, stop, ranges);
        size_t searchFrom = open;
        if (ranges.empty()) {
            messages += "\"" + reference + "\" is not a valid verse reference string. ";
            text.erase(close, kScriprefClose.size());
            text.erase(open, kScriprefOpen.size());
        } else {
            if (std::llabs(static_cast<long long>(reference.size()) - stop) > 1)
                messages += "\"" + reference + "\" may be ambiguous or contain invalid/spurious items. ";
            for (const TVerseRange& r : ranges) {
                if (r.Last - r.First > kMaxIndexedRangeSpan) {
                    messages += "\"" + reference + "\" contains a reference spanning over " +
                                std::to_string(kMaxIndexedRangeSpan) + " verses. ";
                    AddToIndex(index, r.First, r.First, entry);
                } else {
                    AddToIndex(index, r.First, r.Last, entry);
                }
            }
            const std::string link = MakeVerseLink(ranges, bible);
            text.replace(open, close + kScriprefClose.size() - open, link);
            // Past the link: its display text is the Bible's, not the author's, and is
            // never read as a reference again.
            searchFrom = open + link.size();
        }
        open = FindTag(text, kScriprefOpen, searchFrom);
    }
    messages = std::string(TrimBlanks(messages));
}

std::string VerseLinksToScriprefs(const std::string& text) {
    std::string opened;
    opened.reserve(text.size());
    size_t at = 0;
    for (size_t open = text.find(kLinkOpen); open != std::string::npos; open = text.find(kLinkOpen, at)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        opened.append(text, at, open - at);
        opened.append(kScriprefOpen);
        at = close + 1;
    }
    opened.append(text, at, std::string::npos);

    std::string out;
    out.reserve(opened.size());
    at = 0;
    for (size_t close = FindTag(opened, kLinkClose, 0); close != std::string::npos;
         close = FindTag(opened, kLinkClose, at)) {
        out.append(opened, at, close - at);
        out.append(kScriprefClose);
        at = close + kLinkClose.size();
    }
    out.append(opened, at, std::string::npos);
    return out;
}

std::string VerseLinksToEditable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true) {
        const size_t open = FindTag(text, kLinkOpen, at);
        if (open == std::string::npos) break;
        const size_t gt = text.find('>', open);
        const size_t close = gt == std::string::npos ? std::string::npos : FindTag(text, kLinkClose, gt);
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        out += '#';
        out.append(text, gt + 1, close - gt - 1);
        out += '|';
        at = close + kLinkClose.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

namespace {

// A typed reference as the parser should read it: blanks for "&nbsp;" and line
// breaks, the tags taken out (they are returned in order), and blanks around ":",
// ";" and "-" dropped.
std::string CleanCandidate(std::string candidate, std::string& tags) {
    candidate = ReplaceAll(candidate, "\r", " ");
    candidate = ReplaceAll(candidate, "\n", " ");
    for (size_t at = AnsiFindText("&nbsp;", candidate); at != std::string::npos;
         at = AnsiFindText("&nbsp;", candidate))
        candidate.replace(at, 6, " ");
    std::string plain;
    for (size_t i = 0; i < candidate.size(); ++i) {
        const size_t gt = candidate[i] == '<' ? candidate.find('>', i) : std::string::npos;
        if (gt != std::string::npos) {
            tags.append(candidate, i, gt - i + 1);
            i = gt;
        } else {
            plain += candidate[i];
        }
    }
    for (int round = 0; round < 4; ++round) {
        for (const char* sep : {":", ";", "-"}) {
            plain = ReplaceAll(plain, std::string(sep) + " ", sep);
            plain = ReplaceAll(plain, std::string(" ") + sep, sep);
        }
        plain = ReplaceAll(plain, "  ", " ");
    }
    return plain;
}

// A candidate is a reference when the parser read at least a book and a number and
// stopped near its end, or when tags had to be taken out of it.
constexpr int32_t kNearEnd = 9;

}  // namespace

std::string EditableToVerseLinks(const std::string& typed, const TZBBibleModule& kjv) {
    std::string text = typed;
    for (size_t at = AnsiFindText("<br/>", text); at != std::string::npos; at = AnsiFindText("<br/>", text))
        text.replace(at, 5, "<br />");
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t at = 0;
    TVerseRangeList ranges;
    while (at < text.size()) {
        const size_t hash = text.find('#', at);
        if (hash == std::string::npos) break;
        out.append(text, at, hash - at);
        const size_t bar = text.find('|', hash + 1);
        if (bar == std::string::npos) {
            out.append(text, hash, std::string::npos);
            return out;
        }
        std::string tags;
        const std::string candidate = CleanCandidate(text.substr(hash + 1, bar - hash - 1), tags);
        int32_t stop = 0;
        ParseRefs(candidate, kjv, stop, ranges);
        const bool link = stop >= 2 && !ranges.empty() &&
                          (!tags.empty() || static_cast<int64_t>(candidate.size()) - stop <= kNearEnd);
        if (link) {
            out += tags;
            out += MakeVerseLink(ranges, kjv);
            at = bar + 1;
        } else {
            out += '#';
            at = hash + 1;
        }
    }
    if (at < text.size()) out.append(text, at, std::string::npos);
    return out;
}

}  // namespace kvx
