// The commentary and book panes' decisions (see resource_panes.h).
#include "library/resource_panes.h"

#include <algorithm>

#include "engine/search_commands.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "refs/parse_refs.h"

namespace kvx {

namespace {

// Verse indexes a commentary can comment: its entries, as far as the KJV has verses.
int CommentLimit(const TZBCommentaryModule& commentary) { return std::min(commentary.EntryCount(), kStandardVerseCount); }

bool Commented(const TZBCommentaryModule& commentary, int verseIndex) {
    return verseIndex >= 0 && verseIndex < CommentLimit(commentary) && commentary.EntryHasText(verseIndex);
}

// The entry of a sorted title list equal to text without regard to case; -1 for none.
int ExactTitle(const std::vector<std::string>& titles, std::string_view text) {
    const auto at = std::lower_bound(titles.begin(), titles.end(), text, [](const std::string& title, std::string_view k) {
        return AnsiCompareText(title, k) < 0;
    });
    if (at != titles.end() && AnsiSameText(*at, text)) return static_cast<int>(at - titles.begin());
    // A list not in the comparer's order (a user book written elsewhere) is searched whole.
    for (size_t i = 0; i < titles.size(); ++i)
        if (AnsiSameText(titles[i], text)) return static_cast<int>(i);
    return -1;
}

std::string CommentLink(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex) {
    return Format("<a href=\"cen:$%X\">Cmt. on %s</a>", CommentTitleIndex(commentary, verseIndex),
                  HtmlEscape(kjv.VerseReference(verseIndex + 1)).c_str());
}

}  // namespace

int CommentTitleIndex(const TZBCommentaryModule& commentary, int verseIndex) {
    if (!Commented(commentary, verseIndex)) return -1;
    int index = 0;
    for (int e = 0; e < verseIndex; ++e)
        if (commentary.EntryHasText(e)) ++index;
    return index;
}

int CommentTitleVerse(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int titleIndex) {
    const auto& titles = commentary.EntryTitles();
    if (titleIndex < 0 || static_cast<size_t>(titleIndex) >= titles.size()) return -1;
    int32_t stop = 0;
    TVerseRangeList ranges;
    ParseRefs(titles[static_cast<size_t>(titleIndex)], kjv, stop, ranges);
    if (ranges.empty() || ranges.front().First < 1 || ranges.front().First > kjv.VerseCount()) return -1;
    return ranges.front().First - 1;
}

int PrecedingComment(const TZBCommentaryModule& commentary, int verseIndex) {
    for (int e = std::min(verseIndex, CommentLimit(commentary)) - 1; e >= 0; --e)
        if (commentary.EntryHasText(e)) return e;
    return -1;
}

int NextComment(const TZBCommentaryModule& commentary, int verseIndex) {
    for (int e = std::max(verseIndex + 1, 0); e < CommentLimit(commentary); ++e)
        if (commentary.EntryHasText(e)) return e;
    return -1;
}

int CommentSpinTarget(const TZBCommentaryModule& commentary, int selectedTitle, int currentVerseIndex, bool next) {
    const int titles = static_cast<int>(commentary.EntryTitles().size());
    if (titles == 0) return -1;
    if (selectedTitle >= 0 && selectedTitle < titles)
        return next ? (selectedTitle + 1) % titles : (selectedTitle + titles - 1) % titles;
    if (currentVerseIndex >= 0) {
        const int neighbour =
            next ? NextComment(commentary, currentVerseIndex) : PrecedingComment(commentary, currentVerseIndex);
        if (neighbour >= 0) return CommentTitleIndex(commentary, neighbour);
    }
    return next ? 0 : titles - 1;
}

int BookSpinTarget(int entryCount, int selectedEntry, bool next) {
    if (entryCount <= 0) return -1;
    if (selectedEntry < 0 || selectedEntry >= entryCount) return next ? 0 : entryCount - 1;
    return next ? (selectedEntry + 1) % entryCount : (selectedEntry + entryCount - 1) % entryCount;
}

TTypedReference ReadTypedReference(std::string_view text, const TZBBibleModule& kjv) {
    TTypedReference result;
    int32_t stop = 0;
    TVerseRangeList ranges;
    ParseRefs(std::string(TrimBlanks(text)), kjv, stop, ranges);
    if (ranges.empty() || ranges.front().First < 1 || ranges.front().First > kjv.VerseCount())
        result.Message = kUnrecognizedReferenceMessage;
    else
        result.VerseIndex = ranges.front().First - 1;
    return result;
}

int TypedBookEntry(const TZBDictionaryModule& book, std::string_view text) {
    const std::string_view typed = TrimBlanks(text);
    const int exact = ExactTitle(book.EntryTitles(), typed);
    if (exact >= 0) return exact;
    const int closest = book.FindEntry(typed);
    return closest >= 0 && closest < static_cast<int>(book.EntryTitles().size()) ? closest : -1;
}

int BookTabEntry(const TZBDictionaryModule& book, std::string_view title) {
    if (book.EntryTitles().empty()) return -1;
    const int same = title.empty() ? -1 : ExactTitle(book.EntryTitles(), title);
    return same >= 0 ? same : 0;
}

std::vector<bool> CommentTabsCorresponding(const TZBCommentaryModuleArray& commentaries, int verseIndex) {
    std::vector<bool> result;
    for (const auto& commentary : commentaries) result.push_back(Commented(*commentary, verseIndex));
    return result;
}

std::vector<bool> BookTabsCorresponding(const TZBDictionaryModuleArray& books, std::string_view title) {
    std::vector<bool> result;
    for (const auto& book : books) result.push_back(!title.empty() && ExactTitle(book->EntryTitles(), title) >= 0);
    return result;
}

int NextCorrespondingTab(const std::vector<bool>& corresponding, const std::vector<bool>& visible, int current) {
    const int tabs = static_cast<int>(std::min(corresponding.size(), visible.size()));
    for (int step = 1; step <= tabs; ++step) {
        const int tab = ((current < 0 ? -1 : current) + step) % tabs;
        if (tab != current && corresponding[static_cast<size_t>(tab)] && visible[static_cast<size_t>(tab)]) return tab;
    }
    return current;
}

std::string CitedInCommentLinks(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex) {
    if (verseIndex < 0 || verseIndex >= kjv.VerseCount()) return {};
    std::string links;
    size_t count = 0;
    for (const uint16_t entry : commentary.GetVerseEntries(verseIndex)) {
        if (entry == verseIndex || !Commented(commentary, entry)) continue;
        links += (count == 0 ? "" : ", ") + CommentLink(commentary, kjv, entry);
        if (++count == kMaxCitedLinks) break;
    }
    return links.empty() ? links : "Cited in this commentary: " + links;
}

TEntryHeading CommentPaneHeading(const TZBCommentaryModule& commentary, const TZBBibleModule& kjv, int verseIndex) {
    TEntryHeading heading = CommentaryHeading(commentary, kjv, verseIndex);
    if (verseIndex >= 0 && !Commented(commentary, verseIndex)) {
        const std::string cited = CitedInCommentLinks(commentary, kjv, verseIndex);
        if (!cited.empty()) heading.Subtitle += (heading.Subtitle.empty() ? "" : "<br>") + cited;
    }
    return heading;
}

int StrongsVerseCount(TZBBibleModule& bible, const std::string& number) {
    TSearchBibleRequest request;
    request.Text = number;
    try {
        const TSearchBibleOutcome outcome = SearchBibleCommand(bible, request);
        return outcome.Found ? static_cast<int>(outcome.Results.Verses.size()) : 0;
    } catch (const std::exception&) {
        // A damaged word index counts nothing; the link itself still searches.
        return 0;
    }
}

TEntryHeading BookPaneHeading(const TZBDictionaryModule& book, int entry, TLexiconKind lexicon,
                              TZBBibleModule* strongsLinkBible) {
    TEntryHeading heading = BookHeading(book, entry, lexicon, strongsLinkBible);
    if (lexicon != TLexiconKind::None && strongsLinkBible && entry >= 0) {
        const char letter = lexicon == TLexiconKind::Hebrew ? 'H' : 'G';
        heading.Subtitle +=
            Format(" (%d verses)", StrongsVerseCount(*strongsLinkBible, Format("%c%d", letter, entry + 1)));
    }
    return heading;
}

std::vector<TPassageGroup> PassageMenu(std::string_view vrlData, const TZBBibleModule& kjv) {
    std::vector<TPassageGroup> groups;
    for (const std::string_view text : SplitVerseLinkItems(vrlData)) {
        const std::optional<TVerseLinkItem> item = ReadVerseLinkItem(text);
        if (!item || item->First < 1 || item->First > static_cast<uint32_t>(kjv.VerseCount())) continue;
        int book = 0, chapter = 0, verse = 0;
        kjv.DecodeVerse(static_cast<int>(item->First), book, chapter, verse);
        if (groups.empty() || groups.back().Items.size() == kPassageGroupSize) groups.emplace_back();
        groups.back().Items.push_back(
            {Format("%s %d:%d", kjv.BookAbbreviations()[static_cast<size_t>(book - 1)].c_str(), chapter, verse),
             static_cast<int>(item->First)});
    }
    for (size_t g = 1; g < groups.size(); ++g)
        groups[g].Title = groups[g].Items.front().Caption + " - " + groups[g].Items.back().Caption;
    return groups;
}

TVerseRangeList LinkRangesOf(std::string_view link, const TZBBibleModule& bible) {
    TVerseRangeList ranges;
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) return ranges;
    const std::string scheme = AnsiLowerCase(link.substr(0, colon));
    if (scheme != "vr" && scheme != "vrl") return ranges;
    for (const std::string_view text : SplitVerseLinkItems(link.substr(colon + 1))) {
        const std::optional<TVerseLinkItem> item = ReadVerseLinkItem(text);
        if (!item || item->First < 1 || item->First > static_cast<uint32_t>(bible.VerseCount())) continue;
        const uint32_t last = item->Last > static_cast<uint32_t>(bible.VerseCount()) ? item->First : item->Last;
        if (scheme == "vr") ranges.clear();  // a "vr" link copies its last item
        ranges.push_back({static_cast<int32_t>(item->First), static_cast<int32_t>(last)});
    }
    return ranges;
}

// --- History ---------------------------------------------------------------------------

void TPaneHistory::Clear() {
    back_.clear();
    forward_.clear();
    recording_ = true;
}

void TPaneHistory::Record(const TPaneHistoryRecord& here, bool keep) {
    if (!recording_) return;
    if (keep && here.Module && here.Entry >= 0 &&
        (back_.empty() || back_.front().Module != here.Module || back_.front().Entry != here.Entry)) {
        back_.insert(back_.begin(), here);
        if (back_.size() > kMaxBackList) back_.resize(kMaxBackList);
    }
    forward_.clear();
}

bool TPaneHistory::Step(std::vector<TPaneHistoryRecord>& from, std::vector<TPaneHistoryRecord>& to, size_t k,
                        const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate) {
    if (k >= from.size()) return false;
    const TPaneHistoryRecord target = from[k];
    if (keep && here.Module && here.Entry >= 0) to.insert(to.begin(), here);
    for (size_t i = 0; i < k; ++i) to.insert(to.begin(), from[i]);
    from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(k + 1));
    if (to.size() > kMaxBackList && &to == &back_) to.resize(kMaxBackList);
    Unrecorded([&] { navigate(target); });
    return true;
}

bool TPaneHistory::GoBack(size_t k, const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate) {
    return Step(back_, forward_, k, here, keep, navigate);
}

bool TPaneHistory::GoForward(size_t k, const TPaneHistoryRecord& here, bool keep, const TNavigate& navigate) {
    return Step(forward_, back_, k, here, keep, navigate);
}

void TPaneHistory::Unrecorded(const std::function<void()>& f) {
    const bool was = recording_;
    recording_ = false;
    try {
        f();
    } catch (...) {
        recording_ = was;
        throw;
    }
    recording_ = was;
}

std::string CommentHistoryCaption(const TPaneHistoryRecord& record, const TZBBibleModule& kjv) {
    if (!record.Module || record.Entry < 0 || record.Entry >= kjv.VerseCount()) return "Internal Error";
    int book = 0, chapter = 0, verse = 0;
    kjv.DecodeVerse(record.Entry + 1, book, chapter, verse);
    return Format("%s - %s %d:%d", record.Module->Abbreviation().c_str(),
                  kjv.BookNames()[static_cast<size_t>(book - 1)].c_str(), chapter, verse);
}

std::string BookHistoryCaption(const TPaneHistoryRecord& record) {
    if (!record.Module || record.Entry < 0 || static_cast<size_t>(record.Entry) >= record.Module->EntryTitles().size())
        return "Internal Error";
    return record.Module->Abbreviation() + " - " + record.Module->EntryTitles()[static_cast<size_t>(record.Entry)];
}

}  // namespace kvx
