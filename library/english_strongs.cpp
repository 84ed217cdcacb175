// The English-Strong's index: the scan of the KJV's verses and the page.
#include "library/english_strongs.h"

#include <algorithm>

#include "engine/search_keys.h"
#include "engine/strongs_markers.h"
#include "engine/verse_types.h"
#include "platform/ansi_text.h"
#include "render/export_procs.h"
#include "render/resource_page.h"

namespace kvx {
namespace {

constexpr char kErrorPrefix[] = "Error building English-Strong's index: ";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The italic (supplied) words and the small-print brackets go before the scan.
void RemoveItalicsAndSmallPrint(std::string& text) {
    size_t open = text.find('[');
    while (open != std::string::npos) {
        const size_t close = text.find(']', open + 1);
        text.erase(open, close == std::string::npos ? 1 : close - open + 1);
        open = text.find('[', open);
    }
    text = ReplaceAll(text, "<<", "");
    text = ReplaceAll(text, ">>", "");
}

TEnglishStrongsWordGroup& FindWordGroup(TEnglishStrongsGroup& group, const std::string& words) {
    auto& list = group.WordGroups;
    auto it = std::lower_bound(list.begin(), list.end(), words, [](const TEnglishStrongsWordGroup& g, const std::string& w) {
        return AnsiCompareText(g.Words, w) < 0;
    });
    if (it == list.end() || AnsiCompareText(it->Words, words) != 0) it = list.insert(it, {words, {}});
    return *it;
}

TEnglishStrongsGroup& FindGroup(std::vector<TEnglishStrongsGroup>& groups, bool greek, int number) {
    const std::string key = Format("%c%.5d", greek ? '1' : '0', number);
    auto it = std::lower_bound(groups.begin(), groups.end(), key,
                               [](const TEnglishStrongsGroup& g, const std::string& k) { return g.Key < k; });
    if (it == groups.end() || it->Key != key) {
        TEnglishStrongsGroup g;
        g.Key = key;
        g.Greek = greek;
        g.Number = number;
        it = groups.insert(it, std::move(g));
    }
    return *it;
}

std::string Definition(const TEnglishStrongsGroup& g, const TEnglishStrongsSources& sources) {
    const TZBDictionaryModule* lexicon = g.Greek ? sources.GreekLexicon : sources.HebrewLexicon;
    const char* name = g.Greek ? "StrGrk" : "StrHeb";
    if (!lexicon) return Format("(No definition: %s is not installed.)", name);
    if (g.Number < 1 || g.Number > lexicon->EntryCount())
        return Format("(No entry for %c%d in %s.)", g.Greek ? 'G' : 'H', g.Number, name);
    return HtmlEscape(LexiconPlainText(lexicon->GetEntryText(g.Number - 1)));
}

// UTF-8, as the Strong's data holds it.
std::string Transliteration(const TEnglishStrongsGroup& g, const TEnglishStrongsSources& sources) {
    if (!sources.Strongs) return {};
    return g.Greek ? sources.Strongs->GreekTransliteration(g.Number) : sources.Strongs->HebrewTransliteration(g.Number);
}

// The distinct-in-a-row verses a link writes, and whether the list was cut.
std::vector<int> LinkVerses(const TEnglishStrongsWordGroup& group, bool& cut) {
    std::vector<int> written;
    cut = false;
    for (size_t i = 0; i < group.Verses.size(); ++i) {
        if (i > 0 && group.Verses[i] == group.Verses[i - 1]) continue;
        written.push_back(group.Verses[i]);
        if (written.size() == kEnglishStrongsLinkVerses && i + 1 < group.Verses.size()) {
            cut = true;
            break;
        }
    }
    return written;
}

const char* TruncationNotice(TIndexTestaments t) {
    return t == TIndexTestaments::Both ? "Results truncated. Try a less common word or limit your search to one Testament."
                                       : "Results truncated. Try a less common word.";
}

const char* NoResultsNotice(TIndexTestaments t) {
    switch (t) {
        case TIndexTestaments::Old: return "No results found in the Old Testament.";
        case TIndexTestaments::New: return "No results found in the New Testament.";
        default: return "No results found.";
    }
}

}  // namespace

int TEnglishStrongsGroup::Total() const {
    int total = 0;
    for (const auto& w : WordGroups) total += static_cast<int>(w.Verses.size());
    return total;
}

std::string CheckIndexWord(const std::string& boxText, TZBBibleModule& kjv, std::string& word) {
    word = AsciiLowerCase(TrimBlanks(boxText));
    if (word.empty() || word.find(' ') != std::string::npos) return "Please enter a single word to index.";
    const auto& list = kjv.SuggestionWordList();
    auto it = std::lower_bound(list.begin(), list.end(), word,
                               [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    if (it == list.end() || AnsiCompareText(*it, word) != 0) return "\"" + word + "\" not found in the KJV.";
    return {};
}

void ScanVerseForWord(const std::string& verseText, const std::string& word, int verse,
                      std::vector<TEnglishStrongsGroup>& groups) {
    if (word.empty()) return;
    std::string text = AsciiLowerCase(verseText);
    RemoveItalicsAndSmallPrint(text);
    const size_t L = word.size();
    size_t p = text.find(word);
    while (p != std::string::npos) {
        size_t next = p + L;  // every path moves on by at least the word
        const bool letterBefore = p > 0 && IsAsciiLetter(text[p - 1]);
        const bool letterAfter = p + L < text.size() && IsAsciiLetter(text[p + L]);
        if (!letterBefore && !letterAfter) {
            // The word group begins after the nearest marker (and its number) at or
            // before the word, at its first letter.
            size_t start = 0;
            for (size_t q = p + 1; q-- > 0;) {
                if (IsStrongsMarker(text[q])) {
                    start = q + 1 + kStrongsMarkerDigits;
                    break;
                }
            }
            while (start < text.size() && !IsAsciiLetter(text[start])) ++start;
            size_t marker = text.find(static_cast<char>(kHebrewStrongsMarker), start);
            if (marker == std::string::npos) marker = text.find(static_cast<char>(kGreekStrongsMarker), start);
            if (marker == std::string::npos) break;  // no number tags the rest of the verse
            const bool greek = static_cast<unsigned char>(text[marker]) == kGreekStrongsMarker;
            const std::string_view digits = std::string_view(text).substr(marker + 1, kStrongsMarkerDigits);
            const bool allDigits = digits.size() == kStrongsMarkerDigits &&
                                   std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (allDigits) {
                size_t end = marker;
                while (end > start && !IsAsciiLetter(text[end - 1])) --end;
                if (end > start) {
                    const int number = std::stoi(std::string(digits));
                    FindWordGroup(FindGroup(groups, greek, number), AsciiUpper(text.substr(start, end - start)))
                        .Verses.push_back(verse);
                    next = std::max(next, end);
                }
            }
        }
        p = text.find(word, next);
    }
}

std::string WordGroupLink(const TEnglishStrongsWordGroup& group) {
    bool cut = false;
    const std::vector<int> verses = LinkVerses(group, cut);
    if (verses.empty()) return {};
    std::string link = "<vrl:";
    for (size_t i = 0; i < verses.size(); ++i) link += Format(i ? ",%X" : "%X", verses[i]);
    link += "> </vrl>";
    if (cut) link += " ...";
    return link;
}

TEnglishStrongsIndex BuildEnglishStrongsIndex(const std::string& word, TIndexTestaments testaments,
                                              const TEnglishStrongsSources& sources) {
    if (!sources.Kjv) throw Exception(std::string(kErrorPrefix) + "The KJV is not loaded.");
    TEnglishStrongsIndex index;
    index.Word = word;
    index.Title = "English-Strong's Index: " + word;
    try {
        TVerseList verses;
        TZBSearchKeysData keys;
        sources.Kjv->SearchSingleWord(word, 0, verses, -1, -1, keys);
        if (verses.empty()) throw Exception("No KJV verses found with selected word.");
        for (uint16_t v : verses) {
            if (index.Groups.size() >= kEnglishStrongsGroupCap) {
                index.Truncated = true;
                break;
            }
            if (testaments == TIndexTestaments::Old && v >= kFirstNewTestamentVerse) continue;
            if (testaments == TIndexTestaments::New && v < kFirstNewTestamentVerse) continue;
            ScanVerseForWord(sources.Kjv->GetVerseText(v, true, false), word, v, index.Groups);
        }

        std::vector<std::string> lines;
        if (index.Truncated) lines.push_back(Format("<br><b>%s</b><br>", TruncationNotice(testaments)));
        lines.push_back("<ul>");
        for (const auto& g : index.Groups) {
            const char letter = g.Greek ? 'G' : 'H';
            // The number links to a search of the Strong's-links Bible for it.
            const std::string heading =
                Format("<a href=\"stgsrch:%c%d\"><b>%c%d</b></a> <i>%s</i> (%d)", letter, g.Number, letter, g.Number,
                       Utf8ToAnsi(HtmlEscape(Transliteration(g, sources)), true).c_str(), g.Total());
            lines.push_back(Format("<p><li>%s<br>%s<font size=-1><ul>", heading.c_str(), Definition(g, sources).c_str()));
            for (const auto& w : g.WordGroups)
                lines.push_back(Format("<li>%s (%d)<br>%s</li>", w.Words.c_str(), static_cast<int>(w.Verses.size()),
                                       WordGroupLink(w).c_str()));
            lines.push_back("</ul></font></li></p>");
        }
        lines.push_back("</ul>");
        if (index.Groups.empty()) lines.push_back(Format("<b>%s</b>", NoResultsNotice(testaments)));
        for (const auto& line : lines) index.Page += line + "\r\n";
    } catch (const std::exception& e) {
        throw Exception(kErrorPrefix + std::string(e.what()));
    }
    return index;
}

std::vector<std::string> EnglishStrongsLines(const TEnglishStrongsIndex& index, TIndexTestaments testaments,
                                             const TEnglishStrongsSources& sources) {
    std::vector<std::string> lines;
    if (index.Truncated) lines.push_back(TruncationNotice(testaments));
    for (const auto& g : index.Groups) {
        lines.push_back(Format("%c%d\t%s\t%d", g.Greek ? 'G' : 'H', g.Number, Transliteration(g, sources).c_str(),
                               g.Total()));
        for (const auto& w : g.WordGroups) {
            bool cut = false;
            std::string refs;
            for (int v : LinkVerses(w, cut)) refs += (refs.empty() ? "" : ",") + sources.Kjv->VerseReference(v);
            lines.push_back(Format("\t%s\t%d\t%s%s", w.Words.c_str(), static_cast<int>(w.Verses.size()), refs.c_str(),
                                   cut ? " ..." : ""));
        }
    }
    if (index.Groups.empty()) lines.push_back(NoResultsNotice(testaments));
    return lines;
}

}  // namespace kvx
