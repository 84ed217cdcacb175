// The devotional readings: a day's morning or evening line of the devotional index,
// the verse it names and the anchor of the reading in the devotional commentary, and
// the days a month has readings for.
#pragma once

#include <string>
#include <vector>

namespace kvx {

struct TDevotionReading {
    bool Found = false;
    std::string Key;      // "01/05/AM"
    std::string Line;     // the index line read
    int Verse = 0;        // the reading's verse
    std::string Anchor;   // the reading's anchor in the commentary: the line's "MM/DD/AM"
    std::string Message;  // when nothing was found
};

// The reading for month (1-12), day and time: the first index line at or after the
// day's key, round to the first line after the last. lines are the index as loaded
// (sorted); verseCount bounds the verse a line may name.
TDevotionReading FindDevotion(const std::vector<std::string>& lines, int month, int day, bool evening,
                              int verseCount);

// The days of a month that have a reading, as the day list shows them ("1", "2", ...).
std::vector<std::string> DevotionDays(const std::vector<std::string>& lines, int month);

}  // namespace kvx
