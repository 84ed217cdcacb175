// TFormTOC, the "Library Table of Contents Tool": the library's table of contents
// (library/library_toc.h) in a tree whose nodes are read when first opened, with the
// two copy commands and Enter showing a node's place.
#pragma once

#include <QAbstractItemModel>
#include <QWidget>
#include <memory>
#include <vector>

#include "library/library_toc.h"

class QTreeView;

namespace kvx {

// The tree model over TLibraryToc: a node's children are read by fetchMore.
class TTocModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TTocModel(QObject* parent = nullptr);
    ~TTocModel() override;

    // Starts again from the three roots of the library (or none without one).
    void SetLibrary(const TModuleLibrary* library);
    const TLibraryToc* Toc() const { return toc_.get(); }
    // The node of an index; nullptr for the invisible top.
    const TTocNode* Node(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct TItem;
    TItem* ItemOf(const QModelIndex& index) const;
    std::unique_ptr<TLibraryToc> toc_;
    std::unique_ptr<TItem> top_;
};

class TFormTOC : public QWidget {
    Q_OBJECT
public:
    explicit TFormTOC(QWidget* parent = nullptr);

    // Reads the library afresh (when shown and whenever the library changes).
    void Rebuild(const TModuleLibrary& library);
    QTreeView* Tree() const { return tree_; }
    TTocModel* Model() const { return model_; }
    // "Copy Selected Item" and "Copy Selected Item and all Child Items" on the current node.
    void CopySelected(bool withChildren);

signals:
    // Enter or activation on a node that has a place.
    void PlaceChosen(const TTocTarget& target);

private:
    QTreeView* tree_ = nullptr;
    TTocModel* model_ = nullptr;
};

}  // namespace kvx
