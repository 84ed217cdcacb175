// TFrameSearchResultsTree: a results panel's content. In store mode a tree of the
// searched modules with their hit counts beside a page chooser and a page of up to 100
// results with their hits marked; a click on a result opens it where it belongs. In
// reference mode the tree alone lists the library entries related to a verse range
// (the Verse Guide). What is listed and shown comes from render/results_page.h and
// render/verse_references.h; this frame only shows it and forwards clicks.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/search_keys.h"
#include "modules/search_result_store.h"
#include "render/verse_references.h"

class QComboBox;
class QLabel;
class QModelIndex;
class QSplitter;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace kvx {

class THtmlBrowser;
class TPaneTextCommands;
class TModuleLibrary;

// Where a result opens. keys are what the search found in that module, for marking;
// first..last a verse range to highlight (0 for none).
struct TResultsOpeners {
    std::function<void(TZBBibleModule& bible, int verse, const TZBSearchKeysData& keys)> Bible;
    std::function<void(TZBDictionaryModule& commentary, int entry, const TZBSearchKeysData& keys, int first,
                       int last)>
        Commentary;
    std::function<void(TZBDictionaryModule& book, int entry, const TZBSearchKeysData& keys, int first, int last)>
        Book;
};

class TFrameSearchResultsTree : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSearchResultsTree(QWidget* parent = nullptr);
    ~TFrameSearchResultsTree() override;

    void SetReferenceBible(const TZBBibleModule* bible) { referenceBible_ = bible; }
    void SetOpeners(TResultsOpeners openers) { openers_ = std::move(openers); }

    // Store mode: the frame owns the store from now on (a previous one is freed).
    void ShowStore(std::unique_ptr<TSearchResultStore> store);
    // Reference mode over verses first..last of the reference Bible.
    void ShowReferences(const TModuleLibrary& library, int first, int last);
    // The caption of what is shown ("Verse Guide: Ge 1:1" in reference mode).
    const std::string& Caption() const { return caption_; }

    const TSearchResultStore* Store() const { return store_.get(); }
    // The store entry shown; -1 for none.
    int CurrentEntry() const { return currentEntry_; }
    int PageStartShown() const { return pageStart_; }
    bool TreeShown() const;
    bool PageShown() const;
    QTreeView* Tree() const { return tree_; }
    QComboBox* PageChooser() const { return chooser_; }
    THtmlBrowser* Viewer() const { return viewer_; }
    QString CountText() const;
    QString DescriptionText() const;
    // The loaded page's HTML.
    const QString& Source() const { return source_; }

    // The tree node showing store entry index, selected as a click would.
    void SelectEntry(int index);
    // Shows the page starting at that result of the current entry.
    void ShowPage(int start);
    // The page's links: "loadview:N" and "loadentry:N"; anything else does nothing.
    void FollowLink(const QString& href);
    // Opens reference item `item` (reference mode) as a click on its node does.
    void OpenReferenceItem(int item);
    // Every result of the shown entry, ascending, onto the clipboard as the pane's Copy
    // All does: HTML and plain text.
    void CopyAllResults();

signals:
    // The frame wants to go (its panel may close); not emitted by this class itself.
    void Closing();

private:
    void OnNodeActivated(const QModelIndex& index);
    void OnChooserChanged(int line);
    void ShowPageMenu(const QPoint& pos);
    void ApplyLook();
    void ClearAll();

    QSplitter* splitter_;
    QTreeView* tree_;
    QStandardItemModel* model_;
    QWidget* resultPane_;
    QComboBox* chooser_;
    THtmlBrowser* viewer_;
    TPaneTextCommands* commands_;
    QLabel* countLabel_;
    QLabel* descriptionLabel_;

    const TZBBibleModule* referenceBible_ = nullptr;
    TResultsOpeners openers_;
    std::unique_ptr<TSearchResultStore> store_;
    int currentEntry_ = -1;
    std::vector<int> results_;
    int pageStart_ = 0;
    TZBSearchKeysData pageKeys_;
    QString source_;
    std::string caption_;
    std::unique_ptr<TVerseReferences> references_;
    QStandardItem* lastNode_ = nullptr;
};

}  // namespace kvx
