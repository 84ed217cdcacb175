#include "library/devotions.h"

#include <algorithm>

#include "platform/ansi_text.h"
#include "platform/exception.h"

namespace kvx {

namespace {

// "MM/DD/AM/vvvv": the verse is the four hexadecimal digits after the third slash.
constexpr size_t kVerseAt = 9, kVerseDigits = 4, kAnchorLength = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int LineVerse(const std::string& line) {
    if (line.size() < kVerseAt + kVerseDigits) return 0;
    int verse = 0;
    for (size_t i = kVerseAt; i < kVerseAt + kVerseDigits; ++i) {
        const int digit = HexDigit(line[i]);
        if (digit < 0) return 0;
        verse = verse * 16 + digit;
    }
    return verse;
}

bool Before(const std::string& line, const std::string& key) { return AnsiCompareText(line, key) < 0; }

}  // namespace

TDevotionReading FindDevotion(const std::vector<std::string>& lines, int month, int day, bool evening,
                              int verseCount) {
    TDevotionReading reading;
    reading.Key = Format("%.2d/%.2d/%s", month, day, evening ? "PM" : "AM");
    auto it = std::lower_bound(lines.begin(), lines.end(), reading.Key + "/0000", Before);
    // After the last day of the year comes the first.
    if (it == lines.end()) it = lines.begin();
    const int verse = it == lines.end() ? 0 : LineVerse(*it);
    if (verse < 1 || verse > verseCount) {
        reading.Message = Format("The devotional index has no usable reading for %s.", reading.Key.c_str());
        return reading;
    }
    reading.Found = true;
    reading.Line = *it;
    reading.Verse = verse;
    // The line found may be another day's (29 February, a gap): its own anchor, not the key's.
    reading.Anchor = it->substr(0, kAnchorLength);
    return reading;
}

std::vector<std::string> DevotionDays(const std::vector<std::string>& lines, int month) {
    std::vector<std::string> days;
    const std::string prefix = Format("%.2d/", month);
    std::string last;
    for (auto it = std::lower_bound(lines.begin(), lines.end(), prefix + "00", Before);
         it != lines.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
        if (it->size() < 5) continue;
        const std::string day = it->substr(3, 2);
        if (day == last) continue;
        last = day;
        const bool digits = day[0] >= '0' && day[0] <= '9' && day[1] >= '0' && day[1] <= '9';
        if (digits && day != "00") days.push_back(std::to_string((day[0] - '0') * 10 + (day[1] - '0')));
    }
    return days;
}

}  // namespace kvx
