// The results tree's nodes, chooser lines and pages.
#include "render/results_page.h"

#include <algorithm>
#include <charconv>

#include "engine/parse_words.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "render/export_procs.h"
#include "render/resource_page.h"

namespace kvx {
namespace {

constexpr char kOpenByte = 1;
constexpr char kCloseByte = 2;
// The longest "&...;" reference a cut looks for, not counting "&" and ";".
constexpr size_t kLongestReference = 32;

std::string EntryText(const TSearchStoreEntry& entry, std::string_view text) {
    if (entry.Bible && entry.Bible->IsUTF8()) return std::string(text);
    return AnsiToUtf8(text);
}

bool IsReferenceChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#';
}

// When pos lies inside a "&...;" reference (after its "&", up to its ";"), the
// positions of its "&" and ";".
bool ReferenceAround(std::string_view t, size_t pos, size_t& amp, size_t& semicolon) {
    size_t q = pos;
    for (size_t n = 0; q > 0 && n <= kLongestReference; ++n) {
        const char c = t[q - 1];
        if (c == '&') break;
        if (!IsReferenceChar(c)) return false;
        --q;
    }
    if (q == 0 || t[q - 1] != '&') return false;
    size_t r = pos;
    while (r < t.size() && IsReferenceChar(t[r]) && r - q < kLongestReference) ++r;
    if (r >= t.size() || t[r] != ';' || r == q) return false;
    amp = q - 1;
    semicolon = r;
    return true;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Widens [begin, end) so that neither end splits a reference or a UTF-8 sequence.
void KeepWhole(std::string_view t, bool utf8, size_t& begin, size_t& end) {
    size_t amp, semicolon;
    if (begin > 0 && begin < t.size() && ReferenceAround(t, begin, amp, semicolon)) begin = amp;
    if (end > 0 && end < t.size() && ReferenceAround(t, end, amp, semicolon)) end = semicolon + 1;
    if (utf8) {
        while (begin > 0 && begin < t.size() && IsContinuationByte(t[begin])) --begin;
        while (end < t.size() && IsContinuationByte(t[end])) ++end;
    }
}

std::string HitSpan(const TResultsPageStyle& style) {
    return "<span style=\"background-color:#" + ColorToHtml(style.HitColor) +
           ";font-weight:bold;color:#" + ColorToHtml(TextColorOn(style.HitColor)) + "\">";
}

// The text of result `item` with its hits framed by the bytes 1 and 2; utf8 and
// escape say how ResultSnippet takes it.
std::string MarkedText(const TSearchStoreEntry& entry, int item, bool& utf8, bool& escape) {
    std::string text;
    if (entry.Bible) {
        text = entry.Bible->GetVerseText(item + 1, false, true);
        text = ReplaceAll(ReplaceAll(text, "<", "&lt;"), ">", "&gt;");
        if (entry.Bible->HasSuppliedWords()) std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
        MarkHits(text, BibleWordDelimiters, entry.Keys.Nodes, false, false, std::string_view(&kCloseByte, 1),
                 std::string_view(&kOpenByte, 1));
        utf8 = entry.Bible->IsUTF8();
        escape = false;
    } else {
        // The renderer writes paragraph ends as spaces; the ends of the whole text are not content.
        text = std::string(TrimBlanks(ConvertEntryText(entry.Resource->GetEntryText(item), false, false, true)));
        MarkHits(text, ResourceWordDelimiters, entry.Keys.Nodes, false, false, std::string_view(&kCloseByte, 1),
                 std::string_view(&kOpenByte, 1));
        utf8 = false;
        escape = true;
    }
    return text;
}

std::string Heading(const TSearchStoreEntry& entry, int item, const TZBBibleModule& referenceBible) {
    if (entry.Kind == TSearchModuleKind::Book) {
        const auto& titles = entry.Resource->EntryTitles();
        return item >= 0 && static_cast<size_t>(item) < titles.size() ? AnsiToUtf8(titles[static_cast<size_t>(item)])
                                                                      : Format("Entry %d", item);
    }
    return AnsiToUtf8(referenceBible.VerseReference(item + 1));
}

int TargetNumber(const TSearchStoreEntry& entry, int item) {
    return entry.Kind == TSearchModuleKind::Book ? item : item + 1;
}

int ClampStart(int start, int total) {
    if (start < 0 || total == 0) return 0;
    if (start >= total) return PageStart(PageLine(total - 1));
    return start;
}

}  // namespace

std::vector<TResultsTreeNode> ResultsTreeNodes(const TSearchResultStore& store) {
    std::vector<TResultsTreeNode> groups;
    for (int i = 0; i < store.ModuleCount(); ++i) {
        const TSearchStoreEntry& entry = store.EntryAt(i);
        if (entry.Hits.Count() == 0) continue;
        const int count = EntryHitCount(entry);
        if (count == 0) continue;
        const char* group = entry.Kind == TSearchModuleKind::Bible        ? "Bibles"
                            : entry.Kind == TSearchModuleKind::Commentary ? "Commentaries"
                                                                          : "Books";
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.Caption == group; });
        if (it == groups.end()) {
            groups.push_back({group, -1, {}});
            it = groups.end() - 1;
        }
        it->Children.push_back({EntryText(entry, entry.Abbreviation()) + Format(" (%d)", count), i, {}});
    }
    return groups;
}

int FirstResultsEntry(const TSearchResultStore& store) {
    for (int i = 0; i < store.ModuleCount(); ++i)
        if (EntryHitCount(store.EntryAt(i)) > 0) return i;
    return -1;
}

std::vector<int> ResultList(const TSearchStoreEntry& entry) {
    std::vector<int> results;
    for (int i = 0; i < entry.Hits.Count(); ++i)
        if (entry.Hits.Test(i)) results.push_back(i);
    return results;
}

std::vector<std::string> ResultsChooserLines(const TSearchStoreEntry& entry, const std::vector<int>& results,
                                             const TZBBibleModule& referenceBible) {
    std::vector<std::string> lines;
    const int total = static_cast<int>(results.size());
    for (int start = 0; start < total; start += kResultsPerPage) {
        const int last = std::min(start + kResultsPerPage, total) - 1;
        const int a = results[static_cast<size_t>(start)], b = results[static_cast<size_t>(last)];
        lines.push_back(Format("%d - %d (%s - %s)", start + 1, last + 1, Heading(entry, a, referenceBible).c_str(),
                               Heading(entry, b, referenceBible).c_str()));
    }
    return lines;
}

std::string ResultSnippet(std::string_view t, bool utf8, bool plainText, const TResultsPageStyle& style, bool escape) {
    const size_t open = t.find(kOpenByte);
    size_t begin = 0, end = std::min(t.size(), static_cast<size_t>(kSnippetContext));
    if (open != std::string_view::npos) {
        size_t close = t.find(kCloseByte, open);
        if (close == std::string_view::npos) close = t.size();
        begin = open > static_cast<size_t>(kSnippetContext) ? open - kSnippetContext : 0;
        end = std::min(t.size(), close + kSnippetContext + 1);
    }
    KeepWhole(t, utf8, begin, end);
    std::string piece(t.substr(begin, end - begin));
    const size_t lastOpen = piece.rfind(kOpenByte), lastClose = piece.rfind(kCloseByte);
    if (lastOpen != std::string::npos && (lastClose == std::string::npos || lastClose < lastOpen)) piece += kCloseByte;

    std::string text = utf8 ? piece : plainText ? PlainTextToUtf8(piece) : AnsiToUtf8(piece);
    if (plainText && escape) text = HtmlEscape(text);
    const std::string openMark = style.SpanMarks ? HitSpan(style) : style.OpenMark;
    const std::string closeMark = style.SpanMarks ? "</span>" : style.CloseMark;
    std::string out;
    if (begin > 0) out += "...";
    for (char c : text) {
        if (c == kOpenByte)
            out += openMark;
        else if (c == kCloseByte)
            out += closeMark;
        else
            out += c;
    }
    if (end < t.size()) out += "...";
    return out;
}

std::vector<TResultItem> ResultItems(const TSearchStoreEntry& entry, const std::vector<int>& results, int start,
                                     const TZBBibleModule& referenceBible, const TResultsPageStyle& style) {
    std::vector<TResultItem> items;
    const int total = static_cast<int>(results.size());
    start = ClampStart(start, total);
    const int stop = std::min(start + kResultsPerPage, total);
    for (int r = start; r < stop; ++r) {
        const int item = results[static_cast<size_t>(r)];
        TResultItem result;
        result.Heading = Heading(entry, item, referenceBible);
        result.Target = Format("%s%d", kLoadEntryScheme, TargetNumber(entry, item));
        try {
            bool utf8 = false, escape = false;
            const std::string marked = MarkedText(entry, item, utf8, escape);
            result.Snippet = ResultSnippet(marked, utf8, escape, style);
            if (entry.Bible && entry.Bible->UseModuleFont() && style.ModuleFonts && !entry.Bible->FontName().empty())
                result.Snippet = "<font face=\"" + HtmlEscape(AnsiToUtf8(entry.Bible->FontName())) + "\">" +
                                 result.Snippet + "</font>";
        } catch (const std::exception& e) {
            result.Snippet = "<i>" + HtmlEscape(AnsiToUtf8(e.what())) + "</i>";
        }
        items.push_back(std::move(result));
    }
    return items;
}

std::string ResultsFooter(const TSearchStoreEntry& entry, const std::vector<int>& results, int start) {
    const int total = static_cast<int>(results.size());
    start = ClampStart(start, total);
    const std::string name = HtmlEscape(EntryText(entry, entry.ModuleName()));
    std::string footer;
    if (total > kResultsPerPage) {
        const int last = std::min(start + kResultsPerPage, total);
        footer = Format("Showing results %d - %d of %d in %s.<br>", start + 1, last, total, name.c_str());
        if (start > 0)
            footer += Format("<a href=\"%s%d\">Previous 100</a> ", kLoadViewScheme,
                             std::max(0, start - kResultsPerPage));
        const int remaining = total - last;
        if (remaining > 0)
            footer += Format("<a href=\"%s%d\">Next %d</a>", kLoadViewScheme, last,
                             std::min(remaining, kResultsPerPage));
    } else {
        footer = Format("Showing all %d results in %s.", total, name.c_str());
    }
    return "<font size=-1>" + footer + "</font>";
}

std::string ResultsPageHtml(const TSearchStoreEntry& entry, const std::vector<int>& results, int start,
                            const TZBBibleModule& referenceBible, const TResultsPageStyle& style) {
    const std::string footer = ResultsFooter(entry, results, start);
    std::string html = "<html><body>" + footer;
    for (const TResultItem& item : ResultItems(entry, results, start, referenceBible, style))
        html += "<p><a href=\"" + item.Target + "\">" + HtmlEscape(item.Heading) + "</a><br>" + item.Snippet;
    html += "<p>" + footer + "</body></html>";
    return html;
}

std::optional<TResultsLink> ParseResultsLink(std::string_view href) {
    TResultsLink link;
    std::string_view rest;
    if (href.starts_with(kLoadViewScheme)) {
        link.LoadView = true;
        rest = href.substr(std::string_view(kLoadViewScheme).size());
    } else if (href.starts_with(kLoadEntryScheme)) {
        rest = href.substr(std::string_view(kLoadEntryScheme).size());
    } else {
        return std::nullopt;
    }
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), link.Number);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return link;
}

TCopiedResults CopyAllResults(const TSearchStoreEntry& entry, const std::vector<int>& results,
                              const TZBBibleModule& referenceBible) {
    TCopiedResults copied;
    TResultsPageStyle plain;
    plain.SpanMarks = false;
    for (int item : results) {
        const std::string heading = Heading(entry, item, referenceBible);
        std::string html, text;
        try {
            if (entry.Bible) {
                std::string verse = entry.Bible->GetVerseText(item + 1, false, false);
                if (entry.Bible->HasSuppliedWords())
                    std::erase_if(verse, [](char c) { return c == '[' || c == ']'; });
                text = EntryText(entry, verse);
                html = HtmlEscape(text);
            } else {
                bool utf8 = false, escape = false;
                const std::string marked = MarkedText(entry, item, utf8, escape);
                text = ResultSnippet(marked, utf8, escape, plain, false);
                html = HtmlEscape(text);
            }
        } catch (const std::exception& e) {
            text = AnsiToUtf8(e.what());
            html = "<i>" + HtmlEscape(text) + "</i>";
        }
        copied.Html += "<p><b>" + HtmlEscape(heading) + "</b> " + html + "</p>\n";
        copied.Text += heading + "  " + text + "\n";
    }
    return copied;
}

}  // namespace kvx
