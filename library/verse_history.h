// The Bible pane's back and forward history: which places are remembered, how a step
// back or forward moves them between the two lists, and how the drop-downs name them.
// Plain C++, so the rules can be tested without a window.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kvx {

// The place the reader is at: the verse at the top of the visible text, or the
// current verse when no verse is visible (topVisible < 0).
int TopVerse(int topVisible, int currentVerse);

// The caption of a remembered place: "Genesis 14" for the first verse of a chapter,
// "Genesis 14:5" otherwise. Windows-1252, as the book name.
std::string HistoryCaption(const std::string& bookName, int chapter, int verse);

class TVerseHistory {
public:
    // At most this many places are kept to go back to.
    static constexpr size_t kMaxBackList = 15;
    // Shows a verse; called by a step with recording off.
    using TNavigate = std::function<void(int verse)>;

    // Most recent first.
    const std::vector<int>& Back() const { return back_; }
    const std::vector<int>& Forward() const { return forward_; }
    bool Recording() const { return recording_; }

    void Clear();

    // The reader leaves currentVerse, whose text shows top (see TopVerse) first. With
    // nothing shown yet (currentVerse <= 0) no place is remembered, but the way
    // forward is gone all the same. Nothing happens while recording is off.
    void Record(int currentVerse, int top);

    // Back (or forward) to entry k of that list: the place left (here, when it is a
    // verse) and the entries passed over go to the other list, nearest first, and
    // navigate shows the target without recording it. False, and nothing done, when
    // the list has no entry k.
    bool GoBack(size_t k, int here, const TNavigate& navigate);
    bool GoForward(size_t k, int here, const TNavigate& navigate);

    // Shows a verse without recording it: a new look of the same place.
    void NavigateUnrecorded(int verse, const TNavigate& navigate);

    // Reading on by a verse, down or up: the reader's place moves with the view, as it
    // does when the text is scrolled by hand. Nothing is remembered and the way forward
    // stays; otherwise a few presses would push every earlier place out of the back list.
    void ScrollTo(int verse, const TNavigate& navigate);

private:
    bool Step(std::vector<int>& from, std::vector<int>& to, size_t k, int here, const TNavigate& navigate);

    std::vector<int> back_;
    std::vector<int> forward_;
    bool recording_ = true;
};

}  // namespace kvx
