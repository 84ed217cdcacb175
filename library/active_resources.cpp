// Reading and writing the "ActiveResources" list.
#include "library/active_resources.h"

#include <cstdint>
#include <stdexcept>

namespace kvx {

namespace {

// The number of items that must be there for any of them to be used.
constexpr size_t kUsableItems = 5;

std::optional<int> ParseEntry(const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int>(value);
    } catch (const std::exception&) {
        return std::nullopt;  // no number, or beyond a long
    }
}

std::string EntryText(const std::optional<int>& entry) { return entry ? std::to_string(*entry) : std::string(); }

}  // namespace

TActiveResources TActiveResources::Read(const std::vector<std::string>& items) {
    TActiveResources active;
    if (items.size() < kUsableItems) return active;
    active.Bible = items[0];
    active.Commentary = items[1];
    active.CommentaryEntry = ParseEntry(items[2]);
    active.Book = items[3];
    active.BookEntry = ParseEntry(items[4]);
    if (items.size() > 5) active.VerseListBible = items[5];
    return active;
}

std::vector<std::string> TActiveResources::Write() const {
    return {Bible, Commentary, EntryText(CommentaryEntry), Book, EntryText(BookEntry), VerseListBible};
}

}  // namespace kvx
