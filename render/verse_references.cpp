// Finding the library entries related to a verse range.
#include "render/verse_references.h"

#include <algorithm>
#include <map>

#include "platform/ansi_text.h"
#include "platform/exception.h"

namespace kvx {
namespace {

// Case-insensitive order of group keys, as the sorted list of groups keeps them.
struct TCaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b) < 0; }
};

std::string WithCount(const std::string& caption, size_t count) {
    return caption + Format(" [%zu]", count);
}

}  // namespace

TVerseReferences FindVerseReferences(const TZBCommentaryModuleArray& commentaries,
                                     const TZBDictionaryModuleArray& books, const TZBBibleModule& referenceBible,
                                     int first, int last) {
    TVerseReferences refs;
    const int count = referenceBible.VerseCount();
    first = std::clamp(first, 1, std::max(1, count));
    if (last < first) last = first;
    last = std::min(last, count);
    refs.First = first;
    refs.Last = last;
    refs.Range = AnsiToUtf8(referenceBible.FormatVerseRanges({{static_cast<uint16_t>(first), static_cast<uint16_t>(last)}}));

    auto addItem = [&refs](TZBDictionaryModule* module, bool commentary, int index, bool onVerse) {
        refs.Items.push_back({module, commentary, index, onVerse});
        return static_cast<int>(refs.Items.size()) - 1;
    };

    // Commentary entries on the verses themselves.
    TVerseReferenceNode on{"Commentaries ON " + refs.Range, -1, {}};
    for (const auto& commentary : commentaries) {
        for (int v = first; v <= last; ++v) {
            if (!commentary->EntryHasText(v - 1)) continue;
            const std::string name = AnsiToUtf8(commentary->ModuleName());
            const std::string caption =
                first == last ? name : name + " - " + AnsiToUtf8(referenceBible.VerseReference(v));
            on.Children.push_back({caption, addItem(commentary.get(), true, v - 1, true), {}});
        }
    }
    if (!on.Children.empty()) {
        on.Caption = WithCount(on.Caption, on.Children.size());
        refs.Roots.push_back(std::move(on));
    }

    // Commentary entries that refer to the verses.
    TVerseReferenceNode referencing{"Commentaries REFERENCING " + refs.Range, -1, {}};
    for (const auto& commentary : commentaries) {
        TBooleanArray cited(commentary->EntryCount());
        for (int v = first; v <= last; ++v) commentary->MarkVerseEntries(v - 1, cited);
        TVerseReferenceNode moduleNode{AnsiToUtf8(commentary->ModuleName()), -1, {}};
        for (int e = 0; e < cited.Count(); ++e) {
            if (!cited.Test(e)) continue;
            moduleNode.Children.push_back(
                {AnsiToUtf8(referenceBible.VerseReference(e + 1)), addItem(commentary.get(), true, e, false), {}});
        }
        if (moduleNode.Children.empty()) continue;
        moduleNode.Caption = WithCount(moduleNode.Caption, moduleNode.Children.size());
        referencing.Children.push_back(std::move(moduleNode));
    }
    if (!referencing.Children.empty()) {
        referencing.Caption = WithCount(referencing.Caption, referencing.Children.size());
        refs.Roots.push_back(std::move(referencing));
    }

    // Book entries that refer to the verses, grouped by title ("-" read as a space).
    std::map<std::string, std::vector<int>, TCaseInsensitiveLess> groups;
    for (const auto& book : books) {
        TBooleanArray cited(book->EntryCount());
        for (int v = first; v <= last; ++v) book->MarkVerseEntries(v - 1, cited);
        const auto& titles = book->EntryTitles();
        for (int e = 0; e < cited.Count(); ++e) {
            if (!cited.Test(e)) continue;
            std::string key = static_cast<size_t>(e) < titles.size() ? titles[static_cast<size_t>(e)] : std::string();
            std::replace(key.begin(), key.end(), '-', ' ');
            groups[key].push_back(addItem(book.get(), false, e, false));
        }
    }
    for (const auto& [key, items] : groups) {
        const std::string upper = AnsiToUtf8(AnsiUpperCase(key));
        if (items.size() == 1) {
            const auto& item = refs.Items[static_cast<size_t>(items.front())];
            refs.Roots.push_back({upper + " - " + AnsiToUtf8(item.Module->ModuleName()), items.front(), {}});
            continue;
        }
        TVerseReferenceNode group{WithCount(upper, items.size()), -1, {}};
        for (int i : items)
            group.Children.push_back({AnsiToUtf8(refs.Items[static_cast<size_t>(i)].Module->ModuleName()), i, {}});
        refs.Roots.push_back(std::move(group));
    }

    refs.Status = Format("%zu entries.", refs.Items.size());
    if (refs.Items.empty())
        refs.Roots.push_back({Format("No library entries referencing %s found.", refs.Range.c_str()), -1, {}});
    return refs;
}

std::string VerseGuideCaption(const TVerseReferences& references) { return "Verse Guide: " + references.Range; }

}  // namespace kvx
