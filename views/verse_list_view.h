// TFrameVerseListView: a list of verses — a search's results, the verses an entry
// refers to — each with its full reference as a link to the Bible view, cut into
// pages of 100 with a page selector, the query's words marked. It shows the list in
// the Search Results panel; the list's own commands (copying, exporting and printing
// the whole list, the switches, the Bible chooser) are not part of it yet.
#pragma once

#include <QWidget>
#include <string>

#include "engine/search_keys.h"
#include "engine/verse_types.h"

class QComboBox;
class QLabel;

namespace kvx {

class TFrameTextView;
class TModuleLibrary;
class TViewHost;
class TZBBibleModule;

// The first status pane: the list items that are not separators, "12 verses.".
std::string VerseCountText(const TVerseList& verses);

class TFrameVerseListView : public QWidget {
    Q_OBJECT
public:
    explicit TFrameVerseListView(QWidget* parent = nullptr);

    void SetHost(TViewHost* host);
    // The lexicons and Strong's data the verses' links open; the library must outlive the use.
    void SetLibrary(const TModuleLibrary& library);
    // Shows the verses of the Bible from the first page; title is Windows-1252.
    void SetListVerses(const TZBBibleModule& bible, const TVerseList& verses, const std::string& title,
                       const TZBSearchKeysData& query, bool showFootnotes = false);

    const TZBBibleModule* ListBible() const { return bible_; }
    const TVerseList& ListVerses() const { return verses_; }
    const std::string& ListTitle() const { return title_; }
    TFrameTextView* TextView() const { return textView_; }
    QComboBox* PageSelector() const { return pages_; }

private:
    TFrameTextView* textView_;
    QComboBox* pages_;
    QLabel* count_;
    QLabel* titleLabel_;
    const TZBBibleModule* bible_ = nullptr;
    TVerseList verses_;
    std::string title_;
};

}  // namespace kvx
