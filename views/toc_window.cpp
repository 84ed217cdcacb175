// The table of contents window and its tree model.
#include "views/toc_window.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

#include "views/outgoing_clipboard.h"
#include "views/view_display.h"

namespace kvx {

struct TTocModel::TItem {
    TTocNode Node;
    TItem* Parent = nullptr;
    int Row = 0;
    bool Fetched = false;
    std::vector<std::unique_ptr<TItem>> Children;
};

TTocModel::TTocModel(QObject* parent) : QAbstractItemModel(parent), top_(std::make_unique<TItem>()) {
    top_->Fetched = true;
}

TTocModel::~TTocModel() = default;

void TTocModel::SetLibrary(const TModuleLibrary* library) {
    beginResetModel();
    toc_ = library ? std::make_unique<TLibraryToc>(*library) : nullptr;
    top_ = std::make_unique<TItem>();
    top_->Fetched = true;
    if (toc_) {
        for (const TTocNode& node : toc_->Roots()) {
            auto item = std::make_unique<TItem>();
            item->Node = node;
            item->Parent = top_.get();
            item->Row = static_cast<int>(top_->Children.size());
            top_->Children.push_back(std::move(item));
        }
    }
    endResetModel();
}

TTocModel::TItem* TTocModel::ItemOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TItem*>(index.internalPointer()) : top_.get();
}

const TTocNode* TTocModel::Node(const QModelIndex& index) const {
    return index.isValid() ? &ItemOf(index)->Node : nullptr;
}

QModelIndex TTocModel::index(int row, int column, const QModelIndex& parent) const {
    const TItem* item = ItemOf(parent);
    if (column != 0 || row < 0 || static_cast<size_t>(row) >= item->Children.size()) return {};
    return createIndex(row, 0, item->Children[static_cast<size_t>(row)].get());
}

QModelIndex TTocModel::parent(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const TItem* parent = ItemOf(index)->Parent;
    if (!parent || parent == top_.get()) return {};
    return createIndex(parent->Row, 0, const_cast<TItem*>(parent));
}

int TTocModel::rowCount(const QModelIndex& parent) const {
    return static_cast<int>(ItemOf(parent)->Children.size());
}

int TTocModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TTocModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !toc_ || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    return AnsiText(toc_->Text(ItemOf(index)->Node));
}

bool TTocModel::hasChildren(const QModelIndex& parent) const {
    const TItem* item = ItemOf(parent);
    if (!parent.isValid()) return !item->Children.empty();
    return item->Fetched ? !item->Children.empty() : toc_ && toc_->HasChildren(item->Node);
}

bool TTocModel::canFetchMore(const QModelIndex& parent) const {
    return parent.isValid() && !ItemOf(parent)->Fetched;
}

void TTocModel::fetchMore(const QModelIndex& parent) {
    TItem* item = ItemOf(parent);
    if (item->Fetched || !toc_) return;
    item->Fetched = true;
    const std::vector<TTocNode> nodes = toc_->Children(item->Node);
    if (nodes.empty()) return;
    beginInsertRows(parent, 0, static_cast<int>(nodes.size()) - 1);
    for (const TTocNode& node : nodes) {
        auto child = std::make_unique<TItem>();
        child->Node = node;
        child->Parent = item;
        child->Row = static_cast<int>(item->Children.size());
        item->Children.push_back(std::move(child));
    }
    endInsertRows();
}

TFormTOC::TFormTOC(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormTOC"));
    setWindowTitle(QStringLiteral("Library Table of Contents Tool"));
    resize(420, 520);
    model_ = new TTocModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("TreeTOC"));
    tree_->setAccessibleName(QStringLiteral("Library table of contents"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setModel(model_);
    tree_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copyItem = new QAction(QStringLiteral("Copy Selected Item"), tree_);
    copyItem->setObjectName(QStringLiteral("ActionCopyItem"));
    auto* copyAll = new QAction(QStringLiteral("Copy Selected Item and all Child Items"), tree_);
    copyAll->setObjectName(QStringLiteral("ActionCopyAll"));
    tree_->addAction(copyItem);
    tree_->addAction(copyAll);
    connect(copyItem, &QAction::triggered, this, [this] { CopySelected(false); });
    connect(copyAll, &QAction::triggered, this, [this] { CopySelected(true); });
    connect(tree_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        const TTocNode* node = model_->Node(index);
        if (!node || !model_->Toc()) return;
        const TTocTarget target = model_->Toc()->Target(*node);
        if (target.Kind != TTocTarget::TKind::None) emit PlaceChosen(target);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
}

void TFormTOC::Rebuild(const TModuleLibrary& library) { model_->SetLibrary(&library); }

void TFormTOC::CopySelected(bool withChildren) {
    const TTocNode* node = model_->Node(tree_->currentIndex());
    if (!node || !model_->Toc()) return;
    const std::string text = withChildren ? model_->Toc()->SubtreeText(*node) : model_->Toc()->Text(*node);
    CopyOutgoing(text, {}, false);
}

}  // namespace kvx
