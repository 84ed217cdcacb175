// The shared machinery of the commentary and book panes.
#include "views/entry_pane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "library/bookmarks.h"
#include "library/settings.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "platform/qt/system_colors.h"
#include "views/pane_text_commands.h"
#include "views/text_view.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {

void TEntryTitleModel::SetTitles(const std::vector<std::string>* titles) {
    beginResetModel();
    titles_ = titles;
    endResetModel();
}

int TEntryTitleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !titles_ ? 0 : static_cast<int>(titles_->size());
}

QVariant TEntryTitleModel::data(const QModelIndex& index, int role) const {
    if (!titles_ || !index.isValid() || index.row() >= static_cast<int>(titles_->size())) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return AnsiText((*titles_)[static_cast<size_t>(index.row())]);
}

TFrameEntryPane::TFrameEntryPane(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs_ = new TModuleTabBar(this);
    tabs_->setObjectName(QStringLiteral("RzTabControl1"));
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tabs_);

    auto* bar = bar_ = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    auto button = [this, bar](const char* name, Qt::ArrowType arrow, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setArrowType(arrow);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    back_ = button("ActionBack", Qt::LeftArrow, QStringLiteral("Back"));
    forward_ = button("ActionForward", Qt::RightArrow, QStringLiteral("Forward"));
    for (QToolButton* b : {back_, forward_}) {
        auto* menu = new QMenu(b);
        b->setMenu(menu);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        const bool isBack = b == back_;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, isBack] { FillHistoryMenu(menu, isBack); });
    }
    connect(back_, &QToolButton::clicked, this, [this] { GoBack(0); });
    connect(forward_, &QToolButton::clicked, this, [this] { GoForward(0); });

    entryBox_ = new QComboBox(this);
    entryBox_->setObjectName(QStringLiteral("VComboBox"));
    entryBox_->setEditable(true);
    entryBox_->setInsertPolicy(QComboBox::NoInsert);
    entryBox_->setMaxVisibleItems(20);
    // Sizing to the contents would measure every title at each change of module.
    entryBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    entryBox_->setMinimumContentsLength(16);
    entryBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    titles_ = new TEntryTitleModel(entryBox_);
    entryBox_->setModel(titles_);
    bar->addWidget(entryBox_, 1);
    connect(entryBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (!quietBox_ && index >= 0) EntryChosen(index);
    });
    // The combo box passes Return on to its line edit a second time; the key is taken
    // here once, before either sees it.
    entryBox_->lineEdit()->installEventFilter(this);

    previous_ = button("RzSpinButtonsUp", Qt::UpArrow, QString());
    next_ = button("RzSpinButtonsDown", Qt::DownArrow, QString());
    connect(previous_, &QToolButton::clicked, this, [this] { Spin(false); });
    connect(next_, &QToolButton::clicked, this, [this] { Spin(true); });
    layout->addLayout(bar);

    resource_ = new TFrameResourceView(this);
    resource_->setObjectName(QStringLiteral("FrameResourceView1"));
    layout->addWidget(resource_, 1);
    resource_->SetOnRightClick([this](const std::string& link, const std::string&, const std::string& selected,
                                      const std::string&) {
        // Beside the pointer for a right click, under the caret for the menu key.
        PrepareContextMenu(link, selected)->popup(resource_->MenuPosition());
    });

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("PopupRightClick"));
    tabMenu_ = new QMenu(this);
    tabMenu_->setObjectName(QStringLiteral("PopupMenuTabs"));
    connect(tabs_, &TModuleTabBar::TabChosen, this, [this](int index) {
        if (index >= 0) TabChanged(index);
    });
    connect(tabs_, &TModuleTabBar::TabMenuRequested, this,
            [this](int tab, const QPoint& pos) { PrepareTabMenu(tab)->popup(pos); });
}

bool TFrameEntryPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entryBox_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString text = entryBox_->lineEdit()->text();
            const int index = entryBox_->findText(text, Qt::MatchFixedString);
            if (index >= 0) EntryChosen(index);
            else TextTyped(text);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrameEntryPane::SetHost(TViewHost* host) {
    host_ = host;
    resource_->SetHost(host);
}

void TFrameEntryPane::SetLibrary(const TModuleLibrary& library) {
    library_ = &library;
    resource_->SetLibrary(library);
}

QTextBrowser* TFrameEntryPane::Text() const { return resource_->Viewer(); }
int TFrameEntryPane::TabCount() const { return tabs_->count(); }
bool TFrameEntryPane::TabVisible(int index) const { return tabs_->isTabVisible(index); }
void TFrameEntryPane::RevealAllTabs() { tabs_->RevealAllTabs(); }

void TFrameEntryPane::PushHistory() { history_.Record(Here(), HereWorthKeeping()); }

void TFrameEntryPane::GoBack(size_t k) {
    history_.GoBack(k, Here(), HereWorthKeeping(), [this](const TPaneHistoryRecord& r) { ShowRecord(r); });
}

void TFrameEntryPane::GoForward(size_t k) {
    history_.GoForward(k, Here(), HereWorthKeeping(), [this](const TPaneHistoryRecord& r) { ShowRecord(r); });
}

void TFrameEntryPane::FillHistoryMenu(QMenu* menu, bool back) {
    menu->clear();
    const auto& records = back ? history_.Back() : history_.Forward();
    for (size_t k = 0; k < records.size(); ++k)
        connect(menu->addAction(AnsiText(RecordCaption(records[k]))), &QAction::triggered, this,
                [this, k, back] { back ? GoBack(k) : GoForward(k); });
}

void TFrameEntryPane::SetTitleList(const std::vector<std::string>* titles) {
    quietBox_ = true;
    titles_->SetTitles(titles);
    entryBox_->setCurrentIndex(-1);
    quietBox_ = false;
}

void TFrameEntryPane::SelectEntryQuietly(int index) {
    quietBox_ = true;
    if (index < -1 || index >= entryBox_->count()) index = -1;
    if (entryBox_->currentIndex() != index) entryBox_->setCurrentIndex(index);
    quietBox_ = false;
}

int TFrameEntryPane::SelectedEntry() const { return entryBox_->currentIndex(); }

void TFrameEntryPane::SetEntryText(const std::string& text) { entryBox_->lineEdit()->setText(AnsiText(text)); }

void TFrameEntryPane::ColourTabsBy(const std::vector<bool>& corresponding) {
    tabs_->SetTabsCorresponding(corresponding);
}

void TFrameEntryPane::SetTabsFrom(const std::vector<const TZBDictionaryModule*>& modules) {
    std::vector<TModuleTabBar::TTab> tabs;
    for (const TZBDictionaryModule* m : modules) tabs.push_back({m->Abbreviation(), m->ModuleName(), m->TabShown()});
    tabs_->SetTabs(tabs);
}

void TFrameEntryPane::ApplyTabFlags(const std::vector<const TZBDictionaryModule*>& modules) {
    std::vector<bool> shown;
    for (const TZBDictionaryModule* m : modules) shown.push_back(m->TabShown());
    tabs_->SetTabVisibility(shown);
}

QToolButton* TFrameEntryPane::AddToolButton(const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    bar_->addWidget(b);
    return b;
}

void TFrameEntryPane::ShowModuleInformation(const TZBDictionaryModule& module) {
    if (!host_) return;
    const std::string caption = "[" + module.Abbreviation() + "] " + module.ModuleName();
    const std::string info = module.InfoText().empty() ? "<br>No additional details available." : module.InfoText();
    host_->Messages().Show(TMessageKind::Information, AnsiToUtf8(caption), AnsiToUtf8(info));
}

QAction* TFrameEntryPane::AddItem(QMenu* menu, const char* name, const QString& caption, bool enabled) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromUtf8(name));
    action->setEnabled(enabled);
    return action;
}

QAction* TFrameEntryPane::ContextItem(const QString& name) const {
    for (QMenu* menu : {contextMenu_, tabMenu_})
        for (QAction* action : menu->findChildren<QAction*>(name)) return action;
    return nullptr;
}

QMenu* TFrameEntryPane::PrepareContextMenu(const std::string& link, const std::string& selectedText) {
    QMenu* menu = contextMenu_;
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
    TPaneTextCommands& text = resource_->Commands();
    const bool selection = text.HasSelection() || !selectedText.empty();
    const size_t colon = link.find(':');
    const std::string scheme = colon == std::string::npos ? std::string() : AnsiLowerCase(link.substr(0, colon));
    TZBBibleModule* bible = host_ ? host_->CurrentBible() : nullptr;
    linkRanges_ = bible ? LinkRangesOf(link, *bible) : TVerseRangeList{};

    connect(AddItem(menu, "ActionCopySelected", QStringLiteral("Copy Selected Text\tCtrl+C"), selection),
            &QAction::triggered, &text, &TPaneTextCommands::CopySelection);
    connect(AddItem(menu, "ActionAppendSelection", QStringLiteral("Append Selected Text\tCtrl+Shift+C"), selection),
            &QAction::triggered, &text, &TPaneTextCommands::AppendSelection);
    // Copying a link's verses needs the copy styles' passage command, which comes later.
    AddItem(menu, "PUCopyLinkedVerse", QStringLiteral("Copy Verse(s) from this Link"), false);
    connect(AddItem(menu, "ActionCopyAll", QStringLiteral("Copy All"), true), &QAction::triggered, &text,
            &TPaneTextCommands::CopyAll);
    menu->addSeparator();
    const std::string selected = selectedText.empty() ? Utf8ToAnsi(text.SelectedText().toStdString(), false) : selectedText;
    connect(AddItem(menu, "ActionSearchSelected", QStringLiteral("Search Bible for Selected Text"),
                    selection && host_ && bible),
            &QAction::triggered, this, [this, selected, bible] {
                if (host_) host_->SearchBible(selected, bible);
            });
    AddItem(menu, "PUTopicText", QStringLiteral("Topic Guide for Selected Text"), false);
    menu->addSeparator();
    connect(AddItem(menu, "ActionLoadVerseList", QStringLiteral("Load all Referenced Verses"),
                    resource_->HasVerseLinks() && host_),
            &QAction::triggered, this, [this] {
                if (host_) host_->ShowVerseList("References", host_->CurrentBible(), resource_->GetReferencedVerses());
            });
    if (scheme == "vrl" && library_) {
        auto* go = new QMenu(QStringLiteral("Go to Bible Passage"), menu);
        go->setObjectName(QStringLiteral("PUGoBible"));
        go->menuAction()->setObjectName(QStringLiteral("PUGoBible"));
        menu->addMenu(go);
        for (const TPassageGroup& group : PassageMenu(link.substr(colon + 1), *library_->KJVBible())) {
            QMenu* into = go;
            if (!group.Title.empty()) into = go->addMenu(AnsiText(group.Title));
            for (const TPassageItem& item : group.Items)
                connect(into->addAction(AnsiText(item.Caption)), &QAction::triggered, this, [this, verse = item.Verse] {
                    if (host_) host_->ShowBibleVerse(verse, true);
                });
        }
    }
    AddGuideItem(menu);
    menu->addSeparator();
    auto* bookmarks = new QMenu(QStringLiteral("Set Bookmark"), menu);
    bookmarks->setObjectName(QStringLiteral("PUSetBookmark"));
    bookmarks->menuAction()->setObjectName(bookmarks->objectName());
    menu->addMenu(bookmarks);
    bookmarks->setEnabled(CanBookmark());
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        connect(bookmarks->addAction(AnsiText(SetBookmarkCaption(Settings(), slot))), &QAction::triggered, this,
                [this, slot] { SetBookmark(slot); });
    menu->addSeparator();
    connect(AddItem(menu, "ActionPrint", QStringLiteral("Print this window"), true), &QAction::triggered, &text,
            &TPaneTextCommands::Print);
    connect(AddItem(menu, "ActionFindInText", QStringLiteral("Find in displayed text..."), true),
            &QAction::triggered, &text, &TPaneTextCommands::OpenFind);
    menu->addSeparator();
    AddEditItems(menu);
    QAction* source = AddItem(menu, "ActionCopyHTMLSource", QStringLiteral("Copy HTML Source"), true);
    source->setVisible(false);
    connect(source, &QAction::triggered, resource_, &TFrameResourceView::CopyHtmlSource);
    menu->addSeparator();
    connect(AddItem(menu, "ActionShowAuthorDetail", InformationCaption(), !TabModules().empty()),
            &QAction::triggered, this, [this] { ShowInformation(); });
    return menu;
}

QMenu* TFrameEntryPane::PrepareTabMenu(int tab) {
    QMenu* menu = tabMenu_;
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
    const std::vector<const TZBDictionaryModule*> modules = TabModules();
    if (tab < 0 || static_cast<size_t>(tab) >= modules.size()) return menu;
    QAction* info = AddItem(menu, "PopupMenuItemShowAuthorDetails",
                            tabs_->tabText(tab) + QStringLiteral(" Module Information..."), true);
    connect(info, &QAction::triggered, this, [this, tab] {
        ChooseTab(tab);
        ShowInformation();
    });
    menu->addSeparator();
    auto* all = new QMenu(AllTabsCaption(), menu);
    all->setObjectName(QStringLiteral("PopupSubmenuAllTabs"));
    all->menuAction()->setObjectName(all->objectName());
    menu->addMenu(all);
    for (size_t i = 0; i < modules.size(); ++i) {
        QAction* choice =
            all->addAction(AnsiText("[" + modules[i]->Abbreviation() + "] " + modules[i]->ModuleName()));
        choice->setCheckable(true);
        choice->setChecked(static_cast<int>(i) == CurrentTab());
        connect(choice, &QAction::triggered, this, [this, i] { ChooseTab(static_cast<int>(i)); });
    }
    // Choosing tabs is a page of the preferences, which do not exist yet.
    AddItem(menu, "ActionTabsConfigure", QStringLiteral("Select Tabs to Show..."), false);
    return menu;
}

}  // namespace kvx
