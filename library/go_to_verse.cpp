#include "library/go_to_verse.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "engine/bible_module.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/parse_int.h"
#include "refs/parse_refs.h"

namespace kvx {

namespace {

constexpr int kLastVerse = 255;  // as a verse number: the chapter's last
constexpr size_t kVerseDigits = 4;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Steps 2 to 4: the spacing people type mended so that the parser reads it.
std::string Normalise(std::string text) {
    ReplaceAll(text, ": ", ":");
    for (int pass = 0; pass < 2; ++pass) ReplaceAll(text, "  ", " ");
    // "2 Ti 3:16": the book's number joins its name.
    if (text.size() >= 3 && IsDigit(text[0]) && text[1] == ' ' && IsAsciiLetter(text[2])) text.erase(1, 1);
    // "Ro1": the book's name is parted from the chapter.
    if (text.find(' ') == std::string::npos) {
        size_t letter = std::string::npos;
        for (size_t i = text.size(); i-- > 1;)
            if (IsAsciiLetter(text[i])) {
                letter = i;
                break;
            }
        if (letter != std::string::npos && letter >= 1 && letter + 1 < text.size() && IsDigit(text[letter + 1]))
            text.insert(letter + 1, " ");
    }
    return text;
}

// A number as the box reads it: optional blanks around an optional sign and digits;
// none when anything else is there or the value does not fit.
std::optional<int> Number(std::string_view text) { return ParseInt(TrimBlanks(text)); }

int ChapterLength(const TZBBibleModule& bible, int verse) {
    int book = 0, chapter = 0, n = 0;
    bible.DecodeVerse(verse, book, chapter, n);
    return bible.VerseNumber(book, chapter, kLastVerse) - bible.VerseNumber(book, chapter, 1) + 1;
}

}  // namespace

std::string NotAReferenceMessage(std::string_view trimmedText) {
    return Format(
        "Sorry, \"%s\" is not a recognized verse or passage reference.\n\n"
        "Specify a book with the first two or three letters of the book name.\n"
        "For books with numbers, use a digit like this: 2Ti 3:16 (for Second Timothy 3:16).\n\n"
        "For your convenience, you may use a period instead of a colon.\n\n"
        "Here are some examples of valid verse references:\n"
        "Ge 1.1 (for Genesis, chapter 1, verse 1)\n"
        "2Ti 3.16-17 (for Second Timothy, chapter 3, verses 16 and 17)\n"
        "Ro 1 (for Romans, chapter 1)\n\n"
        "You can use the Book and Chapter pull-down menus in the Bible panel as well.",
        std::string(trimmedText).c_str());
}

TGoToVerse GoToVerseText(std::string_view typed, const TZBBibleModule& shown, const TZBBibleModule& kjv,
                         int currentVerse) {
    TGoToVerse result;
    const std::string trimmed(TrimBlanks(typed));
    if (trimmed.empty()) return result;
    result.BoxText = std::string(typed);
    result.Text = Normalise(trimmed);
    auto fail = [&] {
        result.Kind = TGoToVerseKind::Message;
        result.Message = NotAReferenceMessage(trimmed);
        return result;
    };

    bool letters = false;
    for (char c : typed) letters = letters || IsAsciiLetter(c);
    TVerseRange range;
    TVerseRangeList ranges;
    if (letters) {
        int32_t stop = 0;
        ParseRefs(result.Text, shown, stop, ranges);
        // A text that starts with a number and names no book ("3.x") is still a chapter
        // of the shown book; anything else that names nothing is explained.
        if (ranges.empty() && !IsDigit(result.Text[0])) return fail();
    }
    if (!ranges.empty()) {
        range = ranges.front();
        result.Verse = range.First;
    } else {
        if (currentVerse < 1 || currentVerse > kjv.VerseCount()) currentVerse = 1;
        int book = 0, chapter = 0, verse = 0;
        kjv.DecodeVerse(currentVerse, book, chapter, verse);
        const std::string& text = result.Text;
        size_t p = text.find(':');
        if (p == std::string::npos) p = text.find('.');
        if (p != std::string::npos) {
            const std::optional<int> typedChapter = Number(std::string_view(text).substr(0, p));
            // A chapter before the first is no place to go.
            if (!typedChapter || *typedChapter < 1) return fail();
            // The verse is the digits that follow (at most four): "3:16-17" is read at 3:16,
            // not at 3:1 for its dash; no digits at all mean verse 1.
            const std::string_view after = std::string_view(text).substr(p + 1, kVerseDigits);
            int typedVerse = 0;
            for (size_t i = 0; i < after.size() && IsDigit(after[i]); ++i) typedVerse = typedVerse * 10 + (after[i] - '0');
            chapter = *typedChapter;
            verse = typedVerse;
        } else {
            const std::optional<int> typedVerse = Number(text);
            if (!typedVerse) return fail();
            verse = *typedVerse == INT_MIN ? INT_MAX : std::abs(*typedVerse);
        }
        if (verse < 1) verse = 1;
        // The chapter and verse are clamped to the nearest that exist.
        result.Verse = kjv.VerseNumber(book, std::min(chapter, kLastVerse), std::min(verse, kLastVerse));
        range = {result.Verse, result.Verse};
    }
    if (result.Verse < 1 || result.Verse > shown.VerseCount()) return fail();
    // A range runs at most one chapter's length from its first verse.
    const int limit = range.First + ChapterLength(shown, range.First) - 1;
    range.Last = std::min(std::max(range.Last, range.First), std::min(limit, shown.VerseCount()));
    result.Range = range;
    result.Kind = TGoToVerseKind::Go;
    if (range.Last > range.First) result.BoxText = shown.FormatVerseRanges({range});
    return result;
}

}  // namespace kvx
