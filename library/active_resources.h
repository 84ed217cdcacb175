// What the panes showed at exit, kept in the settings list "ActiveResources" by
// position: the Bible; the commentary and its entry; the book and its entry; the Bible of
// the verse list. The start reads it back to show the same again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kvx {

struct TActiveResources {
    std::string Bible;       // abbreviation; empty for none
    std::string Commentary;  // abbreviation; empty for none
    std::optional<int> CommentaryEntry;
    std::string Book;  // abbreviation; empty for none
    std::optional<int> BookEntry;
    // The sixth item. There is no verse list window yet: the exit writes the reference
    // Bible and the start does not use it.
    std::string VerseListBible;

    // A list of fewer than five items is not used at all: every field stays empty. From
    // five on the items are taken by position, a missing sixth is empty and items past
    // the sixth are passed over. An entry is a decimal number of type int, with leading
    // white space and a sign allowed and nothing after it; anything else is none.
    static TActiveResources Read(const std::vector<std::string>& items);
    // Always six items; an entry of none is an empty item.
    std::vector<std::string> Write() const;

    bool operator==(const TActiveResources&) const = default;
};

// A saved entry when the module has it (0 to count - 1); otherwise fallback.
inline int EntryWithin(const std::optional<int>& entry, int count, int fallback) {
    return entry && *entry >= 0 && *entry < count ? *entry : fallback;
}

}  // namespace kvx
