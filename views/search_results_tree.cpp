// The results panel's frame: shows what render/results_page and render/verse_references
// decide, and forwards tree, chooser and link clicks.
#include "views/search_results_tree.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "library/module_library.h"
#include "library/settings.h"
#include "platform/qt/system_colors.h"
#include "render/results_page.h"
#include "views/html_view.h"
#include "views/pane_text_commands.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr int kItemRole = Qt::UserRole + 1;
constexpr int kChooserVisibleLines = 30;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

template <typename TNode>
void AddNodes(QStandardItem* parent, const std::vector<TNode>& nodes, int TNode::*number) {
    for (const TNode& node : nodes) {
        auto* item = new QStandardItem(Utf8(node.Caption));
        item->setEditable(false);
        item->setData(node.*number, kItemRole);
        parent->appendRow(item);
        AddNodes(item, node.Children, number);
    }
}

}  // namespace

TFrameSearchResultsTree::TFrameSearchResultsTree(QWidget* parent)
    : QWidget(parent),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      tree_(new QTreeView(splitter_)),
      model_(new QStandardItemModel(this)),
      resultPane_(new QWidget(splitter_)),
      chooser_(new QComboBox(resultPane_)),
      viewer_(new THtmlBrowser(resultPane_)),
      commands_(new TPaneTextCommands(*viewer_, *this)),
      countLabel_(new QLabel(this)),
      descriptionLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("FrameSearchResultsTree"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setAccessibleName(QStringLiteral("Search results by module"));
    chooser_->setMaxVisibleItems(kChooserVisibleLines);
    chooser_->setAccessibleName(QStringLiteral("Result page"));
    viewer_->setAccessibleName(QStringLiteral("Search results"));
    viewer_->setContextMenuPolicy(Qt::CustomContextMenu);
    countLabel_->setAccessibleName(QStringLiteral("Result count"));
    descriptionLabel_->setAccessibleName(QStringLiteral("Search text"));
    countLabel_->setTextFormat(Qt::PlainText);
    descriptionLabel_->setTextFormat(Qt::PlainText);

    auto* paneLayout = new QVBoxLayout(resultPane_);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(chooser_);
    paneLayout->addWidget(viewer_, 1);
    splitter_->addWidget(tree_);
    splitter_->addWidget(resultPane_);
    splitter_->setStretchFactor(1, 3);

    auto* status = new QHBoxLayout;
    status->addWidget(countLabel_);
    status->addWidget(descriptionLabel_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_, 1);
    layout->addLayout(status);

    connect(tree_, &QTreeView::clicked, this, &TFrameSearchResultsTree::OnNodeActivated);
    connect(tree_, &QTreeView::activated, this, &TFrameSearchResultsTree::OnNodeActivated);
    connect(chooser_, &QComboBox::activated, this, &TFrameSearchResultsTree::OnChooserChanged);
    connect(viewer_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url.toString()); });
    connect(viewer_, &QWidget::customContextMenuRequested, this, &TFrameSearchResultsTree::ShowPageMenu);
    ApplyLook();
}

TFrameSearchResultsTree::~TFrameSearchResultsTree() = default;

bool TFrameSearchResultsTree::TreeShown() const { return !tree_->isHidden(); }
bool TFrameSearchResultsTree::PageShown() const { return !resultPane_->isHidden(); }
QString TFrameSearchResultsTree::CountText() const { return countLabel_->text(); }
QString TFrameSearchResultsTree::DescriptionText() const { return descriptionLabel_->text(); }

void TFrameSearchResultsTree::ApplyLook() {
    const TSettings& s = Settings();
    ApplyViewDisplay(*viewer_, {s.DefaultFont.MainFont, s.DefaultFont.MainSize, s.DefaultFont.BackgroundColor,
                                s.DefaultFont.TextColor, kColorBlue});
}

void TFrameSearchResultsTree::ClearAll() {
    model_->clear();
    lastNode_ = nullptr;
    chooser_->clear();
    viewer_->clear();
    source_.clear();
    results_.clear();
    currentEntry_ = -1;
    pageStart_ = 0;
    pageKeys_ = {};
}

void TFrameSearchResultsTree::ShowStore(std::unique_ptr<TSearchResultStore> store) {
    references_.reset();
    ClearAll();
    store_ = std::move(store);
    if (!store_) return;
    tree_->setVisible(store_->ModuleCount() > 1);
    resultPane_->setVisible(true);
    // The page is what is read: it gets most of the width.
    const int width = std::max(splitter_->width(), 400);
    splitter_->setSizes({width / 4, width - width / 4});
    countLabel_->setText(QStringLiteral("%1 matching entries.").arg(store_->TotalHits));
    descriptionLabel_->setText(AnsiText(store_->SearchText()));
    caption_ = store_->SearchText();
    AddNodes(model_->invisibleRootItem(), ResultsTreeNodes(*store_), &TResultsTreeNode::Entry);
    tree_->expandAll();
    const int first = FirstResultsEntry(*store_);
    if (first >= 0) SelectEntry(first);
}

void TFrameSearchResultsTree::SelectEntry(int index) {
    const QModelIndexList found = model_->match(model_->index(0, 0), kItemRole, index, 1,
                                                Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) return;
    tree_->setCurrentIndex(found.front());
    OnNodeActivated(found.front());
}

void TFrameSearchResultsTree::OnNodeActivated(const QModelIndex& index) {
    QStandardItem* node = model_->itemFromIndex(index);
    if (!node) return;
    const int number = node->data(kItemRole).toInt();
    // A reference opens each time it is chosen; a store entry shows once until another is.
    if (!references_) {
        if (node == lastNode_ || QCoreApplication::closingDown()) return;
        lastNode_ = node;
    }
    if (references_) {
        if (number < 0) {
            tree_->expand(index);
            return;
        }
        OpenReferenceItem(number);
        return;
    }
    if (!store_ || !referenceBible_) return;
    if (number < 0) {
        // A group: nothing of its own to show.
        viewer_->clear();
        source_.clear();
        tree_->expand(index);
        return;
    }
    currentEntry_ = number;
    const TSearchStoreEntry& entry = store_->EntryAt(number);
    results_ = ResultList(entry);
    {
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        for (const std::string& line : ResultsChooserLines(entry, results_, *referenceBible_))
            chooser_->addItem(Utf8(line));
        chooser_->setCurrentIndex(0);
    }
    ShowPage(0);
}

void TFrameSearchResultsTree::OnChooserChanged(int line) {
    if (line >= 0) ShowPage(PageStart(line));
}

void TFrameSearchResultsTree::ShowPage(int start) {
    if (!store_ || currentEntry_ < 0 || !referenceBible_) return;
    const TSearchStoreEntry& entry = store_->EntryAt(currentEntry_);
    if (start < 0 || start >= static_cast<int>(results_.size())) start = 0;
    pageStart_ = start;
    pageKeys_ = entry.Keys;
    {
        const QSignalBlocker quiet(chooser_);
        chooser_->setCurrentIndex(PageLine(start));
    }
    TResultsPageStyle style;
    style.HitColor = ResolveSystemColor(Settings().KeyHilightColor, palette());
    ApplyLook();
    source_ = Utf8(ResultsPageHtml(entry, results_, start, *referenceBible_, style));
    viewer_->setHtml(source_);
}

void TFrameSearchResultsTree::FollowLink(const QString& href) {
    const auto link = ParseResultsLink(href.toStdString());
    if (!link || !store_ || currentEntry_ < 0) return;
    if (link->LoadView) {
        if (link->Number < static_cast<int>(results_.size())) ShowPage(link->Number);
        return;
    }
    TSearchStoreEntry& entry = store_->EntryAt(currentEntry_);
    switch (entry.Kind) {
        case TSearchModuleKind::Bible:
            if (link->Number >= 1 && link->Number <= entry.Bible->VerseCount() && openers_.Bible)
                openers_.Bible(*entry.Bible, link->Number, pageKeys_);
            break;
        case TSearchModuleKind::Commentary:
            if (link->Number >= 1 && link->Number <= entry.Resource->EntryCount() && openers_.Commentary)
                openers_.Commentary(*entry.Resource, link->Number - 1, pageKeys_, 0, 0);
            break;
        case TSearchModuleKind::Book:
            if (link->Number < entry.Resource->EntryCount() && openers_.Book)
                openers_.Book(*entry.Resource, link->Number, pageKeys_, 0, 0);
            break;
    }
}

void TFrameSearchResultsTree::ShowReferences(const TModuleLibrary& library, int first, int last) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    store_.reset();
    ClearAll();
    referenceBible_ = library.KJVBible();
    references_ = std::make_unique<TVerseReferences>(
        FindVerseReferences(library.CommentaryModules(), library.BookModules(), *library.KJVBible(), first, last));
    caption_ = VerseGuideCaption(*references_);
    descriptionLabel_->setText(Utf8(caption_));
    countLabel_->setText(Utf8(references_->Status));
    AddNodes(model_->invisibleRootItem(), references_->Roots, &TVerseReferenceNode::Item);
    tree_->setVisible(true);
    resultPane_->setVisible(false);
    QApplication::restoreOverrideCursor();
}

void TFrameSearchResultsTree::OpenReferenceItem(int item) {
    if (!references_ || item < 0 || item >= static_cast<int>(references_->Items.size())) return;
    const TVerseReferenceItem& ref = references_->Items[static_cast<size_t>(item)];
    const int first = ref.OnVerse ? 0 : references_->First;
    const int last = ref.OnVerse ? 0 : references_->Last;
    if (ref.Commentary) {
        if (openers_.Commentary) openers_.Commentary(*ref.Module, ref.Index, {}, first, last);
    } else if (openers_.Book) {
        openers_.Book(*ref.Module, ref.Index, {}, first, last);
    }
}

void TFrameSearchResultsTree::CopyAllResults() {
    if (!store_ || currentEntry_ < 0 || !referenceBible_) return;
    const TCopiedResults copied = kvx::CopyAllResults(store_->EntryAt(currentEntry_), results_, *referenceBible_);
    // The pane's own copy path over a viewer holding every result, so that the
    // clipboard gets the same formats as any other Copy All.
    THtmlBrowser all;
    all.setHtml(Utf8(copied.Html));
    TPaneTextCommands(all, *this).CopyAll();
}

void TFrameSearchResultsTree::ShowPageMenu(const QPoint& pos) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"), [this] { commands_->CopySelection(); });
    copy->setEnabled(commands_->HasSelection());
    QAction* copyAll = menu.addAction(QStringLiteral("Copy &All Results"), [this] { CopyAllResults(); });
    copyAll->setEnabled(store_ && currentEntry_ >= 0);
    menu.exec(viewer_->mapToGlobal(pos));
}

}  // namespace kvx
