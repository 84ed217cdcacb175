// What the main window keeps for its search commands: the search dialogs, the results
// panels with their trees, the Verse Guide panel, the Bible search's history and the
// Bible chosen in its dialog this run.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

class QAction;
class QDockWidget;

namespace kvx {

class TDlgSearchResource;
class TFormSearchBible2Dlg;
class TFormUserSets;
class TFrameSearchResultsTree;

struct TSearchPanels {
    QPointer<TFormSearchBible2Dlg> Dialog;
    QPointer<TDlgSearchResource> ResourceDialog;
    QPointer<TFormUserSets> UserSets;
    // The results panel a reused tree lives in: the last one opened.
    QPointer<QDockWidget> LastResults;
    int GeneratedCount = 0;
    QPointer<QDockWidget> VerseGuidePanel;
    QPointer<TFrameSearchResultsTree> VerseGuideTree;
    // "SearchBible" as read at start, kept while the dialog does not exist yet.
    std::vector<std::string> SearchBibleHistory;
    // "SearchResource", the same for the quick search of a book or commentary.
    std::vector<std::string> SearchResourceHistory;
    // The Bible chosen when the dialog was last confirmed; -1 while it never was.
    int ChosenBible = -1;
    QAction* SearchBible = nullptr;
    QAction* SearchBook = nullptr;
    QAction* SearchCommentary = nullptr;
    QAction* ReferenceSets = nullptr;
};

}  // namespace kvx
