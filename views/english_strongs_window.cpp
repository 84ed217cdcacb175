// The English-Strong's indexer window.
#include "views/english_strongs_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "library/english_strongs.h"
#include "library/module_library.h"
#include "library/settings.h"
#include "library/settings_windows.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/message_service.h"
#include "views/pane_text_commands.h"
#include "views/resource_view.h"
#include "views/text_view.h"
#include "views/view_display.h"
#include "views/view_host.h"

namespace kvx {
namespace {

constexpr int kHelpTopic = 1330;
constexpr int kMinimumWidth = 384;

// The wait cursor for as long as a run lasts, on every way out of it.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

std::string BoxText(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString(), false); }

}  // namespace

TFormEnglishStrongs::TFormEnglishStrongs(TModuleLibrary& library, TSettings& settings, TViewHost* host,
                                         std::function<void(int)> help, QWidget* parent)
    : QDialog(parent, Qt::Tool), library_(library), settings_(settings), host_(host), help_(std::move(help)) {
    setObjectName(QStringLiteral("FormESI"));
    setWindowTitle(QStringLiteral("English-Strong's Indexer"));
    setMinimumWidth(kMinimumWidth);
    resize(560, 480);

    auto* label = new QLabel(QStringLiteral("Enter an English KJV word to index and click Go:"), this);
    wordBox_ = new QComboBox(this);
    wordBox_->setObjectName(QStringLiteral("RzMRUComboBoxWord"));
    wordBox_->setEditable(true);
    wordBox_->setInsertPolicy(QComboBox::NoInsert);
    wordBox_->setAccessibleName(QStringLiteral("Word to index"));
    label->setBuddy(wordBox_);
    wordBox_->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(wordBox_->lineEdit(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        std::unique_ptr<QMenu> menu(wordBox_->lineEdit()->createStandardContextMenu());
        menu->addSeparator();
        QAction* remove = menu->addAction(QStringLiteral("&Remove item from history list"));
        const std::string current = BoxText(wordBox_->currentText());
        remove->setEnabled(std::find(history_.begin(), history_.end(), current) != history_.end());
        if (menu->exec(wordBox_->lineEdit()->mapToGlobal(pos)) == remove) {
            history_.erase(std::remove(history_.begin(), history_.end(), current), history_.end());
            FillHistoryBox();
            wordBox_->setEditText(QString());
        }
    });

    goButton_ = new QPushButton(QStringLiteral("Go"), this);
    goButton_->setObjectName(QStringLiteral("ButtonGoESI"));
    goButton_->setDefault(true);
    goButton_->setAutoDefault(true);
    connect(goButton_, &QPushButton::clicked, this, &TFormEnglishStrongs::Go);
    // Enter in the box runs Go, as the default button would.
    connect(wordBox_->lineEdit(), &QLineEdit::returnPressed, this, &TFormEnglishStrongs::Go);
    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    helpButton->setObjectName(QStringLiteral("ButtonHelp"));
    helpButton->setAutoDefault(false);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (help_) help_(kHelpTopic);
    });

    radioOT_ = new QRadioButton(QStringLiteral("Old Testament"), this);
    radioOT_->setObjectName(QStringLiteral("RadioButtonOT"));
    radioNT_ = new QRadioButton(QStringLiteral("New Testament"), this);
    radioNT_->setObjectName(QStringLiteral("RadioButtonNT"));
    radioBoth_ = new QRadioButton(QStringLiteral("Both"), this);
    radioBoth_->setObjectName(QStringLiteral("RadioButtonBoth"));
    connect(radioOT_, &QRadioButton::clicked, this, [this] { ChooseTestaments(1); });
    connect(radioNT_, &QRadioButton::clicked, this, [this] { ChooseTestaments(2); });
    connect(radioBoth_, &QRadioButton::clicked, this, [this] { ChooseTestaments(0); });

    view_ = new TFrameResourceView(this);
    view_->setObjectName(QStringLiteral("ESIView"));
    view_->setAccessibleName(QStringLiteral("English-Strong's index"));
    view_->SetHost(host_);
    view_->SetLibrary(library_);
    view_->SetFindCaption(QStringLiteral("Find..."), {});

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    statusBar_->showMessage(
        QStringLiteral("Note: Italic words of the KJV are not included in the English-Strong's index."));

    auto* row = new QHBoxLayout;
    row->addWidget(wordBox_, 1);
    row->addWidget(goButton_);
    row->addWidget(helpButton);
    auto* radios = new QHBoxLayout;
    radios->addWidget(radioOT_);
    radios->addWidget(radioNT_);
    radios->addWidget(radioBoth_);
    radios->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addLayout(radios);
    layout->addWidget(view_, 1);
    layout->addWidget(statusBar_);

    auto makeAction = [this](const char* caption, const QKeySequence& key) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(action);
        return action;
    };
    actionCopy_ = makeAction("Copy Selected Text", QKeySequence::Copy);
    actionSelectAll_ = makeAction("Select All", QKeySequence::SelectAll);
    actionLoadVerses_ = makeAction("Load all referenced verses in Verse List Display", {});
    actionLoadVerses_->setStatusTip(
        QStringLiteral("Loads all the verses referenced in the results into the Verse List display."));
    actionLoadVerses_->setToolTip(actionLoadVerses_->statusTip());
    actionPrint_ = makeAction("Print this window", {});
    actionClose_ = new QAction(this);
    actionClose_->setObjectName(QStringLiteral("ActionClose"));
    actionClose_->setShortcut(QKeySequence(Qt::Key_Escape));
    actionClose_->setShortcutContext(Qt::WindowShortcut);
    addAction(actionClose_);
    // The box's own Ctrl+C and Ctrl+A stay the box's.
    view_->Viewer()->addAction(actionCopy_);
    view_->Viewer()->addAction(actionSelectAll_);
    connect(actionCopy_, &QAction::triggered, this, [this] { view_->Commands().CopySelection(); });
    connect(actionSelectAll_, &QAction::triggered, this, [this] { view_->Viewer()->selectAll(); });
    connect(actionPrint_, &QAction::triggered, this, [this] { view_->Commands().Print(); });
    connect(actionLoadVerses_, &QAction::triggered, this, &TFormEnglishStrongs::LoadVerses);
    connect(actionClose_, &QAction::triggered, this, &QDialog::close);

    // The panel's menu.
    view_->SetOnRightClick([this](const std::string&, const std::string&, const std::string&, const std::string&) {
        UpdateActions();
        QMenu menu(this);
        menu.addAction(actionCopy_);
        menu.addAction(actionSelectAll_);
        menu.addSeparator();
        menu.addAction(actionLoadVerses_);
        menu.addSeparator();
        menu.addAction(actionPrint_);
        menu.exec(view_->MenuPosition());
    });
    connect(view_->Viewer(), &QTextBrowser::selectionChanged, this, &TFormEnglishStrongs::UpdateActions);
    UpdateActions();
}

TFormEnglishStrongs::~TFormEnglishStrongs() = default;

void TFormEnglishStrongs::showEvent(QShowEvent* event) {
    const int choice = settings_.EngStrBooks;
    (choice == 1 ? radioOT_ : choice == 2 ? radioNT_ : radioBoth_)->setChecked(true);
    UpdateActions();
    QDialog::showEvent(event);
}

void TFormEnglishStrongs::SetHistory(const std::vector<std::string>& items) {
    history_ = items;
    FillHistoryBox();
}

void TFormEnglishStrongs::FillHistoryBox() {
    const QString text = wordBox_->currentText();
    wordBox_->clear();
    for (const auto& item : history_) wordBox_->addItem(AnsiText(item));
    wordBox_->setEditText(text);
}

void TFormEnglishStrongs::ShowMessage(const std::string& text) {
    if (host_) host_->Messages().Show(TMessageKind::Information, "", AnsiToUtf8(text));
}

void TFormEnglishStrongs::Go() {
    TZBBibleModule* kjv = library_.KJVBible();
    if (!kjv) return;
    const std::string boxText = BoxText(wordBox_->currentText());
    std::string word;
    const std::string refusal = CheckIndexWord(boxText, *kjv, word);
    if (!refusal.empty()) {
        ShowMessage(refusal);
        return;
    }
    AddToHistoryList(history_, boxText);
    FillHistoryBox();
    BuildEnglishStrongsIndex(word);
}

void TFormEnglishStrongs::OpenForWord(const std::string& word) {
    show();
    raise();
    activateWindow();
    const std::string lowered = AsciiLowerCase(word);
    wordBox_->setEditText(AnsiText(lowered));
    AddToHistoryList(history_, lowered);
    FillHistoryBox();
    BuildEnglishStrongsIndex(lowered);
}

bool TFormEnglishStrongs::BuildEnglishStrongsIndex(const std::string& word) {
    view_->SetPreviewWithKJV(true);
    TEnglishStrongsIndex index;
    {
        TWaitCursor wait;
        try {
            index = kvx::BuildEnglishStrongsIndex(word, static_cast<TIndexTestaments>(settings_.EngStrBooks),
                                                  {library_.KJVBible(), library_.StrongsData(),
                                                   library_.StrHebModule(), library_.StrGrkModule()});
            view_->Clear();
            view_->ApplyDisplay(settings_.BookText);
            view_->ShowEntry(index.Page, index.Title, 0, 0);
        } catch (const std::exception& e) {
            UpdateActions();
            ShowMessage(e.what());
            return false;
        }
    }
    lastIndexedWord_ = word;
    UpdateActions();
    return true;
}

void TFormEnglishStrongs::ChooseTestaments(int choice) {
    settings_.EngStrBooks = choice;
    (choice == 1 ? radioOT_ : choice == 2 ? radioNT_ : radioBoth_)->setChecked(true);
    if (!lastIndexedWord_.empty()) BuildEnglishStrongsIndex(lastIndexedWord_);
}

void TFormEnglishStrongs::LoadVerses() {
    if (host_) host_->ShowVerseList("References", library_.KJVBible(), view_->GetReferencedVerses(), {});
}

void TFormEnglishStrongs::UpdateActions() {
    const bool started = view_->PreviewWithKJV();
    actionCopy_->setEnabled(view_->Commands().HasSelection());
    actionSelectAll_->setEnabled(started);
    actionPrint_->setEnabled(started);
    actionLoadVerses_->setEnabled(started);
}

}  // namespace kvx
