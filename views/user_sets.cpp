// The reference-set editor's window.
#include "views/user_sets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr int kMemberRole = Qt::UserRole + 1;
constexpr int kSetsHelpContext = 1300;

std::string Member(const QTreeWidgetItem* item) { return Utf8ToAnsi(item->data(0, kMemberRole).toString().toStdString()); }

template <typename F>
void ForEachNode(QTreeWidget* tree, F f) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = tree->topLevelItem(i);
        f(root);
        for (int j = 0; j < root->childCount(); ++j) f(root->child(j));
    }
}

}  // namespace

TFormUserSets::TFormUserSets(const TModuleLibrary& library, TReferenceSets& sets, TMessageService& messages,
                             QWidget* parent)
    : QDialog(parent),
      library_(library),
      sets_(sets),
      messages_(messages),
      list_(new QListWidget(this)),
      tree_(new QTreeWidget(this)),
      info_(new QLabel(this)),
      deleteButton_(new QPushButton(QStringLiteral("Delete"), this)),
      helpButton_(new QPushButton(QStringLiteral("Help"), this)) {
    setObjectName(QStringLiteral("FormUserSets"));
    setWindowTitle(QStringLiteral("Reference Sets"));
    list_->setAccessibleName(QStringLiteral("Reference sets"));
    tree_->setAccessibleName(QStringLiteral("Modules in the set"));
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    info_->setWordWrap(true);
    info_->setTextFormat(Qt::PlainText);
    auto* newButton = new QPushButton(QStringLiteral("New"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    helpButton_->setEnabled(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(list_, 1);
    lists->addWidget(tree_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(deleteButton_);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(helpButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info_);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &TFormUserSets::NewSet);
    connect(deleteButton_, &QPushButton::clicked, this, &TFormUserSets::DeleteSet);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        if (help_) help_(kSetsHelpContext);
    });
    connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (showing_) return;
        SaveSet();
        current_ = Utf8ToAnsi(name.toStdString());
        ShowSet();
    });
    connect(tree_, &QTreeWidget::itemChanged, this, [this] {
        if (!showing_) info_->clear();
    });
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Expand All"), tree_, &QTreeWidget::expandAll)->setEnabled(tree_->topLevelItemCount() > 0);
        menu.addAction(QStringLiteral("Collapse All"), tree_, &QTreeWidget::collapseAll)
            ->setEnabled(tree_->topLevelItemCount() > 0);
        menu.exec(tree_->viewport()->mapToGlobal(pos));
    });
}

void TFormUserSets::SetHelp(std::function<void(int)> help) {
    help_ = std::move(help);
    helpButton_->setEnabled(static_cast<bool>(help_));
}

QString TFormUserSets::InfoText() const { return info_->text(); }

TReferenceSet* TFormUserSets::CurrentSet() { return current_.empty() ? nullptr : sets_.Find(current_); }

QTreeWidgetItem* TFormUserSets::NodeOf(const std::string& member) const {
    QTreeWidgetItem* found = nullptr;
    ForEachNode(tree_, [&](QTreeWidgetItem* node) {
        if (!found && Member(node) == member) found = node;
    });
    return found;
}

void TFormUserSets::Rebuild() {
    showing_ = true;
    tree_->clear();
    for (const TSetTreeNode& root : ReferenceSetTree(library_)) {
        auto* item = new QTreeWidgetItem(tree_, QStringList(AnsiText(root.Caption)));
        item->setData(0, kMemberRole, AnsiText(root.Member));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        item->setCheckState(0, Qt::Unchecked);
        for (const TSetTreeNode& node : root.Children) {
            auto* child = new QTreeWidgetItem(item, QStringList(AnsiText(node.Caption)));
            child->setData(0, kMemberRole, AnsiText(node.Member));
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Unchecked);
        }
    }
    tree_->expandAll();
    list_->clear();
    for (const TReferenceSet& set : sets_.Sets()) list_->addItem(AnsiText(set.Name));
    current_ = sets_.Empty() ? std::string() : sets_.Sets().front().Name;
    if (!current_.empty()) list_->setCurrentRow(0);
    showing_ = false;
    ShowSet();
}

void TFormUserSets::ShowSet() {
    showing_ = true;
    info_->setText(sets_.Empty() ? QString::fromLatin1(kNoSetsMessage) : QString());
    const TReferenceSet* set = CurrentSet();
    tree_->setEnabled(set != nullptr);
    deleteButton_->setEnabled(set != nullptr);
    // Children first, so that a root's own mark is not overwritten by its children's.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = tree_->topLevelItem(i);
        for (int j = 0; j < root->childCount(); ++j) {
            QTreeWidgetItem* child = root->child(j);
            child->setCheckState(0, set && set->Members.Contains(Member(child)) ? Qt::Checked : Qt::Unchecked);
        }
        if (set && set->Members.Contains(Member(root))) root->setCheckState(0, Qt::Checked);
        else if (root->childCount() == 0) root->setCheckState(0, Qt::Unchecked);
    }
    showing_ = false;
}

void TFormUserSets::SaveSet() {
    TReferenceSet* set = CurrentSet();
    if (!set) return;
    std::vector<std::pair<std::string, bool>> checks;
    ForEachNode(tree_, [&](QTreeWidgetItem* node) { checks.emplace_back(Member(node), node->checkState(0) == Qt::Checked); });
    StoreSetMembers(*set, checks);
}

void TFormUserSets::SelectSet(const std::string& name) {
    showing_ = true;
    list_->clear();
    int row = -1;
    for (size_t i = 0; i < sets_.Count(); ++i) {
        list_->addItem(AnsiText(sets_.Sets()[i].Name));
        if (AnsiSameText(sets_.Sets()[i].Name, name)) row = static_cast<int>(i);
    }
    list_->setCurrentRow(row);
    current_ = row >= 0 ? sets_.Sets()[static_cast<size_t>(row)].Name : std::string();
    showing_ = false;
    ShowSet();
}

void TFormUserSets::NewSet() {
    SaveSet();
    std::string proposed = ProposedSetName(sets_);
    for (;;) {
        QInputDialog ask(this);
        ask.setObjectName(QStringLiteral("NewReferenceSet"));
        ask.setWindowTitle(QStringLiteral("New Reference Set"));
        ask.setLabelText(QStringLiteral("What do you wish to call this set?"));
        ask.setTextValue(AnsiText(proposed));
        if (messages_.Exec(ask) != QDialog::Accepted) return;
        const std::string name = Utf8ToAnsi(ask.textValue().toStdString());
        const TSetNameCheck check = CheckSetName(name, sets_, library_);
        if (check == TSetNameCheck::Accepted) {
            const std::string trimmed(TrimBlanks(name));
            sets_.Add(trimmed);
            SelectSet(trimmed);
            info_->setText(QString::fromLatin1(kNewSetMessage));
            return;
        }
        if (check == TSetNameCheck::InUse) messages_.Show(TMessageKind::Information, "", kSetNameInUseMessage);
        proposed = name;
    }
}

void TFormUserSets::DeleteSet() {
    TReferenceSet* set = CurrentSet();
    if (!set || !list_->currentItem()) return;
    const std::string name = set->Name;
    if (!messages_.Ask("", AnsiToUtf8(DeleteSetQuestion(name)))) return;
    sets_.Remove(name);
    current_.clear();
    Rebuild();
}

int TFormUserSets::EditReferenceSets() {
    Rebuild();
    if (isVisible()) return QDialog::Accepted;
    return messages_.Exec(*this);
}

void TFormUserSets::done(int result) {
    SaveSet();
    lastEditedSet_ = current_;
    QDialog::done(result);
}

}  // namespace kvx
