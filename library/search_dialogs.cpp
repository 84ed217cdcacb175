// The decisions of the search dialog, the range picker, the reference-set editor and
// the quick resource search.
#include "library/search_dialogs.h"

#include <algorithm>

#include "engine/bible_search.h"
#include "modules/resource_search.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"

namespace kvx {

namespace {
constexpr int kAnyChapterOrVerse = 255;
constexpr const char* kStrongsTwinAbbreviation = "KJVSL";
}  // namespace

std::string SearchBibleItem(const TZBBibleModule& bible) {
    return Format("%s (%s)", bible.Abbreviation().c_str(), bible.ModuleName().c_str());
}

int PreselectSearchBible(const TZBBibleModuleArray& bibles, const TZBBibleModule* referenceBible,
                         const TSearchBiblePreselect& input) {
    auto indexOf = [&bibles](const TZBBibleModule* bible) {
        for (size_t i = 0; i < bibles.size(); ++i)
            if (bibles[i].get() == bible) return static_cast<int>(i);
        return -1;
    };
    if (input.FollowBibleView && input.ActiveBible) {
        if (const int i = indexOf(input.ActiveBible); i >= 0) return i;
    }
    if (!input.FollowBibleView && input.ListCount == static_cast<int>(bibles.size()) && input.Selected >= 0 &&
        input.Selected < input.ListCount)
        return input.Selected;
    for (size_t i = 0; i < bibles.size(); ++i)
        if (AnsiSameText(bibles[i]->Abbreviation(), input.DefaultAbbreviation)) return static_cast<int>(i);
    return std::max(0, indexOf(referenceBible));
}

void RepairSearchRange(int& first, int& last, int verseCount) {
    if (first < 1 || first > verseCount) first = 1;
    if (last < first || last > verseCount) last = verseCount;
}

std::string SearchRangeLabel(const TZBBibleModule& bible, int first, int last) {
    int b1 = 0, c1 = 0, v1 = 0, b2 = 0, c2 = 0, v2 = 0;
    bible.DecodeVerse(first, b1, c1, v1);
    bible.DecodeVerse(last, b2, c2, v2);
    return Format("%s %d:%d - %s %d:%d", bible.BookName(b1).c_str(), c1, v1, bible.BookName(b2).c_str(), c2, v2);
}

TVerseRange AllVersesRange(const TZBBibleModule& referenceBible) {
    return {1, static_cast<uint16_t>(referenceBible.VerseCount())};
}
TVerseRange OldTestamentRange() { return {1, static_cast<uint16_t>(kLastOldTestamentVerse)}; }
TVerseRange NewTestamentRange(const TZBBibleModule& referenceBible) {
    return {static_cast<uint16_t>(kFirstNewTestamentVerse), static_cast<uint16_t>(referenceBible.VerseCount())};
}
TVerseRange BookRange(const TZBBibleModule& bible, int book) {
    return {static_cast<uint16_t>(bible.VerseNumber(book, 1, 1)),
            static_cast<uint16_t>(bible.VerseNumber(book, kAnyChapterOrVerse, kAnyChapterOrVerse))};
}

std::vector<TBookMenuItem> BookMenuItems(const TZBBibleModule& bible) {
    std::vector<TBookMenuItem> items;
    for (int b = 1; b <= bible.BookCount(); ++b) {
        TBookMenuItem item;
        item.Book = b;
        item.Caption = bible.BookName(b);
        item.NewColumn = b == 21 || b == 40 || b == 60;
        item.Bar = b == 40;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::vector<TBookMenuItem>> BookMenuColumns(const std::vector<TBookMenuItem>& items) {
    std::vector<std::vector<TBookMenuItem>> columns;
    for (const TBookMenuItem& item : items) {
        if (columns.empty() || item.NewColumn) columns.emplace_back();
        columns.back().push_back(item);
    }
    return columns;
}

std::string AppendSearchWord(const std::string& text, const std::string& word) {
    if (word.empty()) return text;
    if (text.empty() || text.back() == ' ') return text + word;
    return text + " " + word;
}

uint32_t SearchBibleFlags(const TSearchBibleOptions& o) {
    uint32_t flags = 0;
    if (o.MatchCase) flags |= kSearchMatchCase;
    if (o.Footnotes) flags |= kSearchFootnotes;
    if (o.Fuzzy) flags |= kSearchFuzzy;
    if (o.Substring) flags |= kSearchSubstring;
    if (o.Stem) flags |= kSearchStem;
    return flags;
}

TZBBibleModule* SearchedBible(const TZBBibleModuleArray& bibles, TZBBibleModule* referenceBible, int chosen,
                              const std::string& remembered) {
    if (chosen >= 0 && chosen < static_cast<int>(bibles.size())) return bibles[static_cast<size_t>(chosen)].get();
    for (const auto& bible : bibles)
        if (AnsiSameText(bible->Abbreviation(), remembered)) return bible.get();
    return referenceBible;
}

std::string LastSearchedVersionAtExit(const TZBBibleModuleArray& bibles, int chosen, const std::string& readAtStart) {
    if (chosen >= 0 && chosen < static_cast<int>(bibles.size()))
        return bibles[static_cast<size_t>(chosen)]->Abbreviation();
    return readAtStart;
}

// ---- The verse-range picker ----

void TVerseRangePicker::InitRange(const TZBBibleModule& bible, int first, int last) {
    bible_ = &bible;
    books_.clear();
    for (int b = 1; b <= bible.BookCount(); ++b) books_.push_back(bible.BookName(b));
    first_ = last_ = 0;
    firstChapters_ = firstVerses_ = lastChapters_ = lastVerses_ = 0;
    // The first verse decides; a last verse before it has already moved when it is applied.
    last_ = std::clamp(last, 1, bible.VerseCount());
    SetFirst(first);
    SetLast(last_);
}

int TVerseRangePicker::ChapterEnd(int book, int chapter) const {
    return bible_->VerseNumber(book, chapter, kAnyChapterOrVerse);
}

void TVerseRangePicker::FirstPlace(int& book, int& chapter, int& verse) const {
    bible_->DecodeVerse(first_, book, chapter, verse);
}
void TVerseRangePicker::LastPlace(int& book, int& chapter, int& verse) const {
    bible_->DecodeVerse(last_, book, chapter, verse);
}

namespace {

// The number of chapters in a verse's book and of verses in its chapter: the sizes of
// a book's chapter and verse lists.
void ListSizes(const TZBBibleModule& bible, int verse, int& chapters, int& verses) {
    int b, c, v;
    bible.DecodeVerse(verse, b, c, v);
    chapters = bible.ChapterCount(b);
    int eb, ec;
    bible.DecodeVerse(bible.VerseNumber(b, c, kAnyChapterOrVerse), eb, ec, verses);
}

}  // namespace

void TVerseRangePicker::SetFirst(int verse) {
    if (!bible_) return;
    first_ = std::clamp(verse, 1, bible_->VerseCount());
    ListSizes(*bible_, first_, firstChapters_, firstVerses_);
    int b, c, v;
    FirstPlace(b, c, v);
    if (last_ < first_) SetLast(ChapterEnd(b, c));
}

void TVerseRangePicker::SetLast(int verse) {
    if (!bible_) return;
    last_ = std::clamp(verse, 1, bible_->VerseCount());
    ListSizes(*bible_, last_, lastChapters_, lastVerses_);
    int b, c, v;
    LastPlace(b, c, v);
    if (last_ < first_) SetFirst(bible_->VerseNumber(b, c, 1));
}

void TVerseRangePicker::FirstBookChosen(int book) {
    if (!bible_) return;
    SetFirst(bible_->VerseNumber(book, 1, 1));
    SetLast(bible_->VerseNumber(book, kAnyChapterOrVerse, kAnyChapterOrVerse));
}
void TVerseRangePicker::FirstChapterChosen(int chapter) {
    int b, c, v;
    FirstPlace(b, c, v);
    SetFirst(bible_->VerseNumber(b, chapter, 1));
}
void TVerseRangePicker::FirstVerseChosen(int verse) {
    int b, c, v;
    FirstPlace(b, c, v);
    SetFirst(bible_->VerseNumber(b, c, verse));
}
void TVerseRangePicker::LastBookChosen(int book) {
    if (!bible_) return;
    SetLast(bible_->VerseNumber(book, kAnyChapterOrVerse, kAnyChapterOrVerse));
}
void TVerseRangePicker::LastChapterChosen(int chapter) {
    int b, c, v;
    LastPlace(b, c, v);
    SetLast(ChapterEnd(b, chapter));
}
void TVerseRangePicker::LastVerseChosen(int verse) {
    int b, c, v;
    LastPlace(b, c, v);
    SetLast(bible_->VerseNumber(b, c, verse));
}

// ---- The reference-set editor ----

std::vector<TSetTreeNode> ReferenceSetTree(const TModuleLibrary& library) {
    std::vector<TSetTreeNode> roots;
    TSetTreeNode bibles{"Bibles", kBiblesMarker, {}};
    for (const auto& bible : library.BibleModules())
        if (bible->Abbreviation() != kStrongsTwinAbbreviation)
            bibles.Children.push_back({bible->ModuleName(), bible->ModuleName(), {}});
    roots.push_back(std::move(bibles));
    TSetTreeNode books{library.BookModules().empty() ? "Books (none loaded)" : "Books", kBooksMarker, {}};
    for (const auto& book : library.BookModules()) books.Children.push_back({book->ModuleName(), book->ModuleName(), {}});
    roots.push_back(std::move(books));
    TSetTreeNode commentaries{
        library.CommentaryModules().empty() ? "Commentaries (none loaded)" : "Commentaries", kCommentariesMarker, {}};
    for (const auto& commentary : library.CommentaryModules())
        commentaries.Children.push_back({commentary->ModuleName(), commentary->ModuleName(), {}});
    roots.push_back(std::move(commentaries));
    return roots;
}

std::string ProposedSetName(const TReferenceSets& sets) { return Format("Reference Set %zu", sets.Count() + 1); }

TSetNameCheck CheckSetName(const std::string& name, const TReferenceSets& sets, const TModuleLibrary& library) {
    const std::string_view trimmed = TrimBlanks(name);
    if (trimmed.empty()) return TSetNameCheck::Empty;
    if (sets.Find(trimmed) || library.ModuleNamesInUse().Contains(trimmed)) return TSetNameCheck::InUse;
    auto clashes = [trimmed](const std::string& a, const std::string& b) {
        return AnsiSameText(a, trimmed) || AnsiSameText(b, trimmed);
    };
    for (const auto& m : library.BibleModules())
        if (clashes(m->ModuleName(), m->Abbreviation())) return TSetNameCheck::InUse;
    for (const auto& m : library.BookModules())
        if (clashes(m->ModuleName(), m->Abbreviation())) return TSetNameCheck::InUse;
    for (const auto& m : library.CommentaryModules())
        if (clashes(m->ModuleName(), m->Abbreviation())) return TSetNameCheck::InUse;
    return TSetNameCheck::Accepted;
}

std::string DeleteSetQuestion(const std::string& name) {
    return "Are you sure you wish to delete reference set \"" + name + "?\"";
}

void StoreSetMembers(TReferenceSet& set, const std::vector<std::pair<std::string, bool>>& nodeChecks) {
    for (const auto& [member, checked] : nodeChecks) {
        if (checked)
            set.Members.Add(member);
        else
            set.Members.Remove(member);
    }
}

// ---- The quick search of a book or commentary ----

TResourceQuickSearch QuickSearchResource(TZBDictionaryModule& resource, const std::string& query) {
    TResourceQuickSearch outcome;
    const std::string text = TrimSearchText(query);
    if (text.empty()) {
        outcome.Message = kSpecifySearchTextMessage;
        return outcome;
    }
    auto store = std::make_unique<TSearchResultStore>(text);
    store->Boolean = true;
    const int index = store->Add(resource);
    if (SearchStoreEntry(*store, index) == 0) {
        outcome.Message = Format(
            "No matching entries found in %s for your search phrase.%sTry the Full Library Search function to widen "
            "your search.",
            resource.Abbreviation().c_str(), "\n");
        return outcome;
    }
    outcome.Caption = resource.Abbreviation() + " Search: " + text;
    outcome.Store = std::move(store);
    return outcome;
}

}  // namespace kvx
