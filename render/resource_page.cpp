// Building a resource entry's page (title box, verse links, font tags, search words)
// and the pop-up texts of its links.
#include "render/resource_page.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/parse_words.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/parse_int.h"
#include "render/export_procs.h"

namespace kvx {

namespace {

constexpr std::string_view kLinkOpen = "<vrl:";
constexpr std::string_view kLinkClose = "</vrl>";
// At most this many hexadecimal digits of a range's count are read.
constexpr size_t kCountDigits = 4;
constexpr const char* kSearchKeyAnchor = "<a name=\"skey%d\">";
constexpr const char* kCutMark = "<br>[...]";
// An ampersand this close to a cut may have lost the rest of its entity ("&#1488;").
constexpr size_t kLongestEntity = 10;
constexpr const char* kLeftToRightMark = "&#8206;";
// A link group that reaches the highlight verse's range gets this anchor in front.
constexpr const char* kVerseAnchor = "<a name=\"v%d\"></a>";

// A whole text of hexadecimal digits; none for anything else. Too large a value
// saturates.
std::optional<uint32_t> ReadHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (stop != end || error == std::errc::invalid_argument) return std::nullopt;
    return error == std::errc::result_out_of_range ? UINT32_MAX : value;
}

void AppendNumber(std::string& text, int number) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, error == std::errc() ? end : digits);
}

void AppendChapterVerse(std::string& text, int chapter, int verse) {
    AppendNumber(text, chapter);
    text += ':';
    AppendNumber(text, verse);
}

// A highlight's text has a colour of its own: the page's text colour need not read on it.
std::string HighlightSpan(const TResourcePageInput& in) {
    return "<span style=\"background-color:#" + ColorToHtml(in.HighlightColor) + ";color:#" +
           ColorToHtml(in.HighlightTextColor) + ";font-weight:bold\">";
}

// Renders the links of one verse link's items (see BuildResourcePage).
class TVerseLinkRenderer {
public:
    TVerseLinkRenderer(const TResourcePageInput& in, TResourcePage& page) : in_(in), page_(page) {
        verseCount_ = in.ReferenceBible->VerseCount();
        highlightEnd_ = std::max(in.HighlightEnd, in.HighlightVerse);
    }

    std::string Render(std::string_view parameters) {
        std::string links, allItems, anchor;
        int previousBook = -1, previousChapter = -1;
        for (std::string_view text : SplitVerseLinkItems(parameters)) {
            std::optional<TVerseLinkItem> item = ReadVerseLinkItem(text);
            if (!item) continue;
            // A count past the end of the Bible leaves the first verse alone.
            if (item->Last > verseCount_) item->Last = item->First;
            if (item->First < 1 || item->First > verseCount_) continue;
            const int first = static_cast<int>(item->First), last = static_cast<int>(item->Last);
            const TZBBibleModule& bible = *in_.ReferenceBible;
            int book, chapter, verse, lastBook, lastChapter, lastVerse;
            bible.DecodeVerse(first, book, chapter, verse);
            bible.DecodeVerse(last, lastBook, lastChapter, lastVerse);

            std::string& label = label_;
            label.clear();
            if (book != previousBook) {
                if (!links.empty()) label += "; ";
                label += "<b>";
                label += Abbreviation(book);
                label += "</b> ";
                AppendChapterVerse(label, chapter, verse);
            } else if (chapter == previousChapter) {
                label += ',';
                AppendNumber(label, verse);
            } else {
                label += "; ";
                AppendChapterVerse(label, chapter, verse);
            }
            if (last != first) {
                label += '-';
                if (lastBook == book && lastChapter == chapter) {
                    AppendNumber(label, lastVerse);
                } else {
                    if (lastBook != book) {
                        label += Abbreviation(lastBook);
                        label += ' ';
                    }
                    AppendChapterVerse(label, lastChapter, lastVerse);
                }
            }
            previousBook = book;
            previousChapter = chapter;

            for (int v = first; v <= last; ++v) page_.ReferencedVerses.SetItemValue(v - 1, true);

            if (in_.HighlightVerse != 0 && highlightEnd_ <= verseCount_ && first <= highlightEnd_ &&
                last >= in_.HighlightVerse) {
                label = ReplaceAll(ReplaceAll(label, "<b>", ""), "</b>", "");
                label = HighlightSpan(in_) + label + "</span>";
                if (!page_.HighlightAnchorPlaced) {
                    anchor = Format(kVerseAnchor, in_.HighlightVerse);
                    page_.HighlightAnchorPlaced = true;
                }
            }

            const std::string itemText = VerseLinkItemText({first, last});
            if (!allItems.empty()) allItems += ',';
            allItems += itemText;
            if (in_.LinkMultipleVerses) {
                links += label;
            } else {
                links += "<a href=\"vr:";
                links += itemText;
                links += "\">";
                links += label;
                links += "</a>";
            }
        }
        if (in_.LinkMultipleVerses && !links.empty()) links = "<a href=\"vrl:" + allItems + "\">" + links + "</a>";
        return anchor + links;
    }

private:
    const std::string& Abbreviation(int book) const {
        static const std::string none;
        const auto& names = in_.ReferenceBible->BookAbbreviations();
        return book >= 1 && static_cast<size_t>(book) <= names.size() ? names[static_cast<size_t>(book - 1)] : none;
    }

    const TResourcePageInput& in_;
    TResourcePage& page_;
    std::string label_;
    int verseCount_ = 0;
    int highlightEnd_ = 0;
};

// Every well-formed verse link of the text replaced by its links.
std::string RenderVerseLinks(std::string_view html, const TResourcePageInput& in, TResourcePage& page) {
    if (!in.ReferenceBible) return std::string(html);
    TVerseLinkRenderer renderer(in, page);
    std::string out;
    out.reserve(html.size() + html.size() / 4);
    size_t at = 0;
    for (;;) {
        const size_t open = html.find(kLinkOpen, at);
        if (open == std::string_view::npos) break;
        const size_t end = html.find('>', open);
        const size_t close = html.find(kLinkClose, open);
        // A link without its closing tag after the opening one ends the conversion:
        // the rest is shown as it stands.
        if (end == std::string_view::npos || close == std::string_view::npos || close < end) break;
        out.append(html, at, open - at);
        out += renderer.Render(html.substr(open + kLinkOpen.size(), end - open - kLinkOpen.size()));
        at = close + kLinkClose.size();
    }
    out.append(html, at, std::string_view::npos);
    return out;
}

std::string TitleBox(const TResourcePageInput& in) {
    // A one-cell table: a box's border drawn around a division is not drawn by every
    // HTML display, a table's is.
    std::string box = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" style=\"border-color:#" +
                      ColorToHtml(ReduceLightness(in.Background, kTitleBoxDarkening)) +
                      "; border-style:solid; border-collapse:collapse; margin-bottom:3px;\"><tr><td><b>" +
                      std::string(in.Title) + "</b>";
    if (!in.Subtitle.empty()) box += "<br><font size=-1>" + std::string(in.Subtitle) + "</font>";
    return box + "</td></tr></table>";
}

// Where a tag (lower case) first stands in the HTML, without regard to case.
size_t FindTag(std::string_view html, std::string_view tag) {
    for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1))
        if (html.size() - at >= tag.size() && AnsiSameText(html.substr(at, tag.size()), tag)) return at;
    return std::string_view::npos;
}

// The entry with the title box after its "<body>", else after its "</head>", else first.
std::string WithTitleBox(std::string_view html, const TResourcePageInput& in) {
    const std::string box = TitleBox(in);
    size_t at = 0;
    for (std::string_view tag : {"<body>", "</head>"}) {
        const size_t found = FindTag(html, tag);
        if (found != std::string_view::npos) {
            at = found + tag.size();
            break;
        }
    }
    std::string page;
    page.reserve(html.size() + box.size());
    page.append(html.substr(0, at));
    page += box;
    page.append(html.substr(at));
    return page;
}

// The Greek and Hebrew tags as fonts, and non-breaking hyphens as hyphens: the
// non-breaking one is not in every font, and a plain one reads the same. In one pass,
// as entries run to many thousands of tags.
std::string ConvertFontTags(std::string_view html) {
    static const std::string greek = std::string("<font face=\"") + GreekFontName + "\">";
    // A left-to-right mark first: a line that begins with a Hebrew word is still an
    // English line, and must not be laid out from the right.
    static const std::string hebrew = std::string(kLeftToRightMark) + "<font face=\"" + HebrewFontName + "\">";
    const std::pair<std::string_view, std::string_view> tags[] = {
        {"<zbgreek>", greek}, {"</zbgreek>", "</font>"}, {"<zbhebrew>", hebrew}, {"</zbhebrew>", "</font>"}};
    constexpr std::string_view kNonBreakingHyphen = "&#8209;";
    std::string out;
    out.reserve(html.size() + html.size() / 16);
    size_t at = 0;
    for (size_t i = html.find_first_of("<&"); i != std::string_view::npos; i = html.find_first_of("<&", i + 1)) {
        const std::string_view rest = html.substr(i);
        std::string_view from, to;
        if (rest.starts_with(kNonBreakingHyphen)) {
            from = kNonBreakingHyphen;
            to = "-";
        } else if (rest.size() > 2 && (rest[1] == 'z' || rest[1] == 'Z' || rest[1] == '/')) {
            for (const auto& [tag, font] : tags)
                if (rest.size() >= tag.size() && AnsiSameText(rest.substr(0, tag.size()), tag)) {
                    from = tag;
                    to = font;
                    break;
                }
        }
        if (from.empty()) continue;
        out.append(html.substr(at, i - at));
        out.append(to);
        at = i + from.size();
        i = at - 1;
    }
    out.append(html.substr(at));
    return out;
}

void MarkSearchWords(std::string& html, const TResourcePageInput& in, TResourcePage& page) {
    if (!in.SearchKeys || in.SearchKeys->Nodes.empty()) return;
    // The anchor goes in with each highlight, so that only the words found count.
    const std::string open = std::string(kSearchKeyAnchor) + HighlightSpan(in);
    MarkHits(html, ResourceWordDelimiters, in.SearchKeys->Nodes, true, false, "</span></a>", open);
    const std::string_view literal = kSearchKeyAnchor;
    std::string numbered;
    numbered.reserve(html.size());
    size_t at = 0;
    for (size_t hit = html.find(literal); hit != std::string::npos; hit = html.find(literal, at)) {
        numbered.append(html, at, hit - at);
        numbered += Format("<a name=\"skey%d\">", page.SearchKeyCount++);
        at = hit + literal.size();
    }
    numbered.append(html, at, std::string::npos);
    html = std::move(numbered);
}

}  // namespace

std::optional<TVerseLinkItem> ReadVerseLinkItem(std::string_view item) {
    const size_t plus = item.find('+');
    const std::optional<uint32_t> first = ReadHex(item.substr(0, plus));
    if (!first) return std::nullopt;
    if (plus == std::string_view::npos) return TVerseLinkItem{*first, *first};
    const std::optional<uint32_t> count = ReadHex(item.substr(plus + 1, kCountDigits));
    if (!count) return std::nullopt;
    return TVerseLinkItem{*first, static_cast<int64_t>(*first) + *count};
}

std::vector<std::string_view> SplitVerseLinkItems(std::string_view items) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = items.find(',', start);
        parts.push_back(items.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string VerseLinkItemText(const TVerseLinkItem& item) {
    char digits[40];
    char* end = std::to_chars(digits, digits + 20, static_cast<unsigned long long>(item.First), 16).ptr;
    if (item.Last > item.First) {
        *end++ = '+';
        end = std::to_chars(end, digits + sizeof digits, static_cast<unsigned long long>(item.Last - item.First), 16).ptr;
    }
    std::string text(digits, end);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TResourcePage BuildResourcePage(const TResourcePageInput& in) {
    TResourcePage page;
    if (in.ReferenceBible) page.ReferencedVerses = TBooleanArray(in.ReferenceBible->VerseCount());
    std::string html = ConvertFontTags(RenderVerseLinks(WithTitleBox(in.Html, in), in, page));
    MarkSearchWords(html, in, page);
    if (in.HighlightVerse != 0) {
        if (page.HighlightAnchorPlaced) page.ScrollAnchor = Format("v%d", in.HighlightVerse);
    } else if (page.SearchKeyCount > 0) {
        page.ScrollAnchor = "skey0";
    }
    page.Html = std::move(html);
    return page;
}

TVerseList ReferencedVerseList(const TBooleanArray& referenced) { return referenced.ToVerseList(); }

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// --- Headings ---------------------------------------------------------------------

namespace {

// The position of a commentary entry's title in the module's title list, which
// names only the entries with text, in entry order.
int TitleIndexOf(const TZBCommentaryModule& commentary, int entry) {
    int index = 0;
    for (int e = 0; e < entry; ++e)
        if (commentary.EntryHasText(e)) ++index;
    return index;
}

}  // namespace

TEntryHeading CommentaryHeading(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex) {
    TEntryHeading heading;
    const bool verse = verseIndex >= 0 && verseIndex < kjv.VerseCount();
    const std::string reference = verse ? kjv.VerseReference(verseIndex + 1) : std::string();
    const bool hasComment = verse && commentary.EntryHasText(verseIndex);
    if (verse && !commentary.ReadOnly() && !hasComment)
        heading.Subtitle = Format("<a href=\"editc:%d\">Edit this comment</a>", verseIndex);
    if (verse && !hasComment) {
        std::string neighbours;
        const int entries = std::min(commentary.EntryCount(), kjv.VerseCount());
        for (int e = std::min(verseIndex, entries) - 1; e >= 0; --e)
            if (commentary.EntryHasText(e)) {
                neighbours += Format("Preceding in this commentary: <a href=\"cen:$%X\">Cmt. on %s</a><br>",
                                     TitleIndexOf(commentary, e), HtmlEscape(kjv.VerseReference(e + 1)).c_str());
                break;
            }
        for (int e = verseIndex + 1; e < entries; ++e)
            if (commentary.EntryHasText(e)) {
                neighbours += Format("Next in this commentary: <a href=\"cen:$%X\">Cmt. on %s</a>",
                                     TitleIndexOf(commentary, e), HtmlEscape(kjv.VerseReference(e + 1)).c_str());
                break;
            }
        if (!neighbours.empty()) heading.Subtitle += (heading.Subtitle.empty() ? "" : "<br>") + neighbours;
    }
    heading.Title = HtmlEscape(commentary.ModuleName()) + "<br>";
    if (verse) heading.Title += Format("<a href=\"vr:%X\">%s</a>", verseIndex + 1, HtmlEscape(reference).c_str());
    return heading;
}

TEntryHeading BookHeading(const TZBDictionaryModule& book, int entry, TLexiconKind lexicon,
                          const TZBBibleModule* strongsLinkBible) {
    TEntryHeading heading;
    const auto& titles = book.EntryTitles();
    const bool known = entry >= 0 && static_cast<size_t>(entry) < titles.size();
    if (lexicon != TLexiconKind::None && strongsLinkBible) {
        const char letter = lexicon == TLexiconKind::Hebrew ? 'H' : 'G';
        heading.Subtitle = Format("<a href=\"stgsrch:%c%d\">Search for %c%d in %s</a>", letter, entry + 1, letter,
                                  entry + 1, HtmlEscape(strongsLinkBible->Abbreviation()).c_str());
    } else if (!book.ReadOnly() && known) {
        bool empty = false;
        try {
            empty = book.GetEntryText(entry).empty();
        } catch (const std::exception&) {
            // An entry that cannot be read is not offered for writing over.
        }
        if (empty) heading.Subtitle = Format("<a href=\"editd:%d\">Edit this entry</a>", entry);
    }
    heading.Title = HtmlEscape(book.ModuleName()) + "<br>" +
                    (known ? HtmlEscape(titles[static_cast<size_t>(entry)]) : std::string());
    return heading;
}

// --- Pop-up texts -------------------------------------------------------------------

namespace {

// Module text (a Bible's own encoding) as UTF-8.
std::string Utf8Of(const TZBBibleModule& bible, const std::string& text) {
    return bible.IsUTF8() ? text : AnsiToUtf8(text);
}

// A verse's text for a preview: no Strong's numbers, no notes, no small-print marks.
std::string PreviewVerseText(const TZBBibleModule& bible, int verse) {
    std::string text = bible.GetVerseText(verse, false, false);
    text = ReplaceAll(ReplaceAll(text, "<<", ""), ">>", "");
    return Utf8Of(bible, text);
}

std::string Italics(std::string text) { return ReplaceAll(ReplaceAll(text, "[", "<i>"), "]", "</i>"); }

// The first and last verse of an item for a Bible: a count past its end leaves the
// first verse alone; none when the first verse is not one of its verses.
std::optional<std::pair<int, int>> ItemRange(std::string_view text, const TZBBibleModule& bible) {
    std::optional<TVerseLinkItem> item = ReadVerseLinkItem(text);
    if (!item) return std::nullopt;
    if (item->Last > bible.VerseCount()) item->Last = item->First;
    if (item->First < 1 || item->First > bible.VerseCount()) return std::nullopt;
    return std::pair{static_cast<int>(item->First), static_cast<int>(item->Last)};
}

std::string VersePreview(std::string_view data, const TResourcePopupContext& context) {
    const TZBBibleModule& current = *context.CurrentBible;
    const TZBBibleModule& source = context.PreviewWithKJV && context.KJVBible ? *context.KJVBible : current;
    const auto range = ItemRange(data, current);
    if (!range) return {};
    const auto [first, last] = *range;
    int book, chapter, verse, lastBook, lastChapter, lastVerse;
    current.DecodeVerse(first, book, chapter, verse);
    current.DecodeVerse(last, lastBook, lastChapter, lastVerse);
    std::string text = Format("<b>%s %d:%d", current.BookName(book).c_str(), chapter, verse);
    if (last != first) {
        if (lastBook == book && lastChapter == chapter) text += Format("-%d", lastVerse);
        else if (lastBook == book) text += Format("-%d:%d", lastChapter, lastVerse);
        else text += Format("-%s %d:%d", current.BookAbbreviation(lastBook).c_str(), lastChapter, lastVerse);
    }
    text = Utf8Of(current, text) + "</b> (" + Utf8Of(source, source.Abbreviation()) + ")<br>";
    std::string body;
    const int end = std::min({last, first + kMaxPreviewFollowers, source.VerseCount()});
    for (int v = first; v <= end; ++v) body += PreviewVerseText(source, v) + " ";
    if (context.PreviewWithKJV || source.HasSuppliedWords()) body = Italics(std::move(body));
    return std::string(TrimBlanks(text + body));
}

std::string VerseListPreview(std::string_view data, const TResourcePopupContext& context) {
    const TZBBibleModule& bible = *context.CurrentBible;
    const std::vector<std::string_view> items = SplitVerseLinkItems(data);
    std::string text = Utf8Of(bible, bible.Abbreviation());
    for (std::string_view item : items) {
        // Enough for the cut: the rest could not be shown.
        if (text.size() > kMaxPopupLength * 4) break;
        const auto range = ItemRange(item, bible);
        if (!range) continue;
        auto [first, last] = *range;
        int book, chapter, verse, lastBook, lastChapter, lastVerse;
        bible.DecodeVerse(first, book, chapter, verse);
        bible.DecodeVerse(last, lastBook, lastChapter, lastVerse);
        std::string heading = Format("<br><br><b>%s %d:%d", bible.BookAbbreviation(book).c_str(), chapter, verse);
        if (last == first) heading += "</b>";
        else if (lastBook == book && lastChapter == chapter) heading += Format("-%d</b>", lastVerse);
        else if (lastBook == book) heading += Format("-%d:%d</b>", lastChapter, lastVerse);
        else heading += Format("-%s %d:%d</b>", bible.BookAbbreviation(lastBook).c_str(), lastChapter, lastVerse);
        text += Utf8Of(bible, heading);
        last = std::min(last, first + kMaxPreviewFollowers);
        if (items.size() == 1 || last - first < 11) {
            for (int v = first; v <= last; ++v) text += " " + std::string(TrimBlanks(PreviewVerseText(bible, v)));
        } else {
            text += " " + std::string(TrimBlanks(PreviewVerseText(bible, first))) + "...";
        }
    }
    return Italics(std::move(text));
}

// At most kMaxPopupLength characters (UTF-8), never ending inside a tag or an entity.
std::string CutPopup(std::string text) {
    size_t characters = 0, at = 0;
    for (; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (characters == kMaxPopupLength) break;
        ++characters;
    }
    if (at >= text.size()) return text;
    text.resize(at);
    const size_t tag = text.rfind('<'), entity = text.rfind('&');
    if (tag != std::string::npos && text.find('>', tag) == std::string::npos) text.resize(tag);
    else if (entity != std::string::npos && text.size() - entity <= kLongestEntity &&
             text.find(';', entity) == std::string::npos)
        text.resize(entity);
    return text + kCutMark;
}

}  // namespace

std::string ResourcePopupText(std::string_view link, const TResourcePopupContext& context) {
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view scheme = link.substr(0, colon), data = link.substr(colon + 1);
    std::string text;
    if (scheme == "h" || scheme == "g") {
        if (!ParseDigits(data)) return {};
        text = AnsiToUtf8(StrongsArticle(std::string(scheme) + std::string(data), context.HebrewLexicon,
                                         context.GreekLexicon));
    } else if (scheme == "vr" || scheme == "vrl") {
        if (!context.CurrentBible) return {};
        text = scheme == "vr" ? VersePreview(data, context) : VerseListPreview(data, context);
    } else {
        const std::string lower = AnsiLowerCase(scheme);
        if (lower == "http" || lower == "mailto" || lower == "file") text = AnsiToUtf8(HtmlEscape(link));
        else if (lower == "zbimage") text = "Click to view image.";
    }
    return CutPopup(std::move(text));
}

}  // namespace kvx
