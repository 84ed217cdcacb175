// The Bible pane's back and forward lists.
#include "library/verse_history.h"

#include "platform/exception.h"

namespace kvx {

int TopVerse(int topVisible, int currentVerse) { return topVisible < 0 ? currentVerse : topVisible; }

std::string HistoryCaption(const std::string& bookName, int chapter, int verse) {
    return verse == 1 ? Format("%s %d", bookName.c_str(), chapter)
                      : Format("%s %d:%d", bookName.c_str(), chapter, verse);
}

void TVerseHistory::Clear() {
    back_.clear();
    forward_.clear();
}

void TVerseHistory::Record(int currentVerse, int top) {
    if (!recording_) return;
    // The place is not written twice in a row.
    if (currentVerse > 0 && (back_.empty() || back_.front() != top)) {
        back_.insert(back_.begin(), top);
        if (back_.size() > kMaxBackList) back_.resize(kMaxBackList);
    }
    forward_.clear();
}

bool TVerseHistory::GoBack(size_t k, int here, const TNavigate& navigate) {
    return Step(back_, forward_, k, here, navigate);
}

bool TVerseHistory::GoForward(size_t k, int here, const TNavigate& navigate) {
    return Step(forward_, back_, k, here, navigate);
}

bool TVerseHistory::Step(std::vector<int>& from, std::vector<int>& to, size_t k, int here,
                         const TNavigate& navigate) {
    if (k >= from.size()) return false;
    const int target = from[k];
    if (here > 0) to.insert(to.begin(), here);
    // The places passed over go the other way, nearest first.
    for (size_t i = 0; i < k; ++i) to.insert(to.begin(), from[i]);
    from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(k + 1));
    NavigateUnrecorded(target, navigate);
    return true;
}

void TVerseHistory::NavigateUnrecorded(int verse, const TNavigate& navigate) {
    recording_ = false;
    navigate(verse);
    recording_ = true;
}

void TVerseHistory::ScrollTo(int verse, const TNavigate& navigate) { NavigateUnrecorded(verse, navigate); }

}  // namespace kvx
