// The search dialogs' windows.
#include "views/search_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "library/settings_windows.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr int kWordListSuggestions = 15;

std::string Ansi(const QString& text) { return Utf8ToAnsi(text.toStdString()); }

}  // namespace

// ---- History boxes ----

QComboBox* NewHistoryBox(QWidget* parent, const QString& accessibleName) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setAccessibleName(accessibleName);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& pos) {
        QMenu menu(box);
        QAction* remove = menu.addAction(QStringLiteral("&Remove item from history list"));
        const int index = box->findText(box->currentText());
        remove->setEnabled(index >= 0);
        if (menu.exec(box->mapToGlobal(pos)) == remove && index >= 0) {
            box->removeItem(index);
            box->setEditText(QString());
        }
    });
    return box;
}

void SetHistory(QComboBox& box, const std::vector<std::string>& items) {
    box.clear();
    for (const std::string& item : items) box.addItem(AnsiText(item));
    box.setEditText(QString());
}

std::vector<std::string> History(const QComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(Ansi(box.itemText(i)));
    return items;
}

void RememberHistoryText(QComboBox& box) {
    const QString text = box.currentText().trimmed();
    if (text.isEmpty()) return;
    std::vector<std::string> items = History(box);
    AddToHistoryList(items, Ansi(text));
    SetHistory(box, items);
    box.setEditText(text);
}

// ---- The range picker ----

TFrameSelectVerseRange::TFrameSelectVerseRange(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    const char* names[6] = {"First book", "First chapter", "First verse", "Last book", "Last chapter", "Last verse"};
    for (int i = 0; i < 6; ++i) {
        lists_[i] = new QComboBox(this);
        lists_[i]->setAccessibleName(QString::fromLatin1(names[i]));
    }
    grid->addWidget(new QLabel(QStringLiteral("First Verse:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Last Verse:"), this), 1, 0);
    for (int row = 0; row < 2; ++row) {
        grid->addWidget(lists_[row * 3], row, 1);
        grid->addWidget(lists_[row * 3 + 1], row, 2);
        auto* colon = new QLabel(QStringLiteral("<b>:</b>"), this);
        grid->addWidget(colon, row, 3);
        grid->addWidget(lists_[row * 3 + 2], row, 4);
    }
    using Chosen = void (TVerseRangePicker::*)(int);
    const Chosen handlers[6] = {&TVerseRangePicker::FirstBookChosen, &TVerseRangePicker::FirstChapterChosen,
                                &TVerseRangePicker::FirstVerseChosen, &TVerseRangePicker::LastBookChosen,
                                &TVerseRangePicker::LastChapterChosen, &TVerseRangePicker::LastVerseChosen};
    for (int i = 0; i < 6; ++i) {
        connect(lists_[i], &QComboBox::activated, this, [this, i, handler = handlers[i]](int index) {
            (picker_.*handler)(index + 1);
            ShowPicker();
        });
    }
}

void TFrameSelectVerseRange::InitRange(const TZBBibleModule& bible, int first, int last) {
    picker_.InitRange(bible, first, last);
    for (int i : {0, 3}) {
        lists_[i]->clear();
        for (const std::string& name : picker_.Books()) lists_[i]->addItem(AnsiText(name));
    }
    ShowPicker();
}

void TFrameSelectVerseRange::ShowPicker() {
    auto fill = [](QComboBox* list, int count, int selected) {
        const QSignalBlocker quiet(list);
        if (list->count() != count) {
            list->clear();
            for (int n = 1; n <= count; ++n) list->addItem(QString::number(n));
        }
        list->setCurrentIndex(selected - 1);
    };
    int b, c, v;
    picker_.FirstPlace(b, c, v);
    {
        const QSignalBlocker quiet(lists_[0]);
        lists_[0]->setCurrentIndex(b - 1);
    }
    fill(lists_[1], picker_.FirstChapterCount(), c);
    fill(lists_[2], picker_.FirstVerseCount(), v);
    picker_.LastPlace(b, c, v);
    {
        const QSignalBlocker quiet(lists_[3]);
        lists_[3]->setCurrentIndex(b - 1);
    }
    fill(lists_[4], picker_.LastChapterCount(), c);
    fill(lists_[5], picker_.LastVerseCount(), v);
}

TSetSearchRangeDlg::TSetSearchRangeDlg(QWidget* parent) : QDialog(parent), frame_(new TFrameSelectVerseRange(this)) {
    setObjectName(QStringLiteral("SetSearchRangeDlg"));
    setWindowTitle(QStringLiteral("Set Custom Search Range"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addWidget(buttons);
}

// ---- The word list ----

TDlgWordList::TDlgWordList(QWidget* parent)
    : QDialog(parent),
      edit_(new QLineEdit(this)),
      words_(new QListView(this)),
      model_(new QStringListModel(this)),
      suggestions_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgWordList"));
    setWindowTitle(QStringLiteral("Word List"));
    auto* instruction = new QLabel(
        QStringLiteral("Start typing a word to look it up in the word list. The box below shows additional words that "
                       "may match what you are looking for. Clicking OK or pressing enter will add the selected word "
                       "to your search."),
        this);
    instruction->setWordWrap(true);
    edit_->setAccessibleName(QStringLiteral("Word"));
    words_->setModel(model_);
    words_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    words_->setUniformItemSizes(true);
    words_->setAccessibleName(QStringLiteral("Word list"));
    suggestions_->setAccessibleName(QStringLiteral("Suggestions"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDlgWordList::reject);

    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(edit_);
    left->addWidget(words_, 1);
    lists->addLayout(left, 2);
    lists->addWidget(suggestions_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);

    connect(edit_, &QLineEdit::textEdited, this, &TDlgWordList::TextEdited);
    connect(edit_, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(words_, &QListView::clicked, this, [this](const QModelIndex& index) {
        chosen_ = Ansi(index.data().toString());
        edit_->setText(index.data().toString());
    });
    connect(words_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        chosen_ = Ansi(index.data().toString());
        accept();
    });
    connect(suggestions_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseSuggestion(item->text()); });
    connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ChooseSuggestion(item->text());
        accept();
    });
}

void TDlgWordList::SetBible(TZBBibleModule* bible) {
    bible_ = bible;
    if (!bible) return;
    setWindowTitle(AnsiText(bible->Abbreviation() + " Word List"));
    if (bible->Abbreviation() == shownAbbreviation_) return;
    shownAbbreviation_ = bible->Abbreviation();
    list_ = bible->SuggestionWordList();
    QStringList words;
    words.reserve(static_cast<qsizetype>(list_.size()));
    for (const std::string& w : list_) words.append(AnsiText(w));
    model_->setStringList(words);
}

void TDlgWordList::showEvent(QShowEvent* event) {
    chosen_.clear();
    edit_->setFocus();
    QDialog::showEvent(event);
}

void TDlgWordList::reject() {
    chosen_.clear();
    QDialog::reject();
}

void TDlgWordList::TextEdited(const QString& text) {
    const std::string typed = AsciiLowerCase(Ansi(text));
    // The list is sorted without regard to case and lowered: the first word at or
    // after the text is the first one beginning with it, if any does.
    const auto it = std::lower_bound(list_.begin(), list_.end(), typed,
                                     [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    chosen_.clear();
    if (!typed.empty() && it != list_.end() && it->compare(0, typed.size(), typed) == 0) {
        const QModelIndex index = model_->index(static_cast<int>(it - list_.begin()));
        words_->setCurrentIndex(index);
        words_->scrollTo(index, QAbstractItemView::PositionAtTop);
        chosen_ = *it;
    } else {
        words_->clearSelection();
    }
    const std::string trimmed(TrimBlanks(Ansi(text)));
    if (!bible_ || trimmed.empty()) return;
    const QListWidgetItem* current = suggestions_->currentItem();
    if (current && current->isSelected() && Ansi(current->text()) == trimmed) return;
    suggestions_->clearSelection();
    std::string word = trimmed;
    const std::vector<std::string> found = bible_->Suggestions(word, kWordListSuggestions);
    if (found.empty()) return;
    suggestions_->clear();
    for (const std::string& w : found) suggestions_->addItem(AnsiText(w));
}

void TDlgWordList::ChooseSuggestion(const QString& word) {
    chosen_ = Ansi(word);
    edit_->setText(word);
}

// ---- The Book pop-up ----

TBookPopup::TBookPopup(const TZBBibleModule& bible, int currentBook, std::function<void(int)> chosen, QWidget* parent)
    : QFrame(parent, Qt::Popup) {
    setObjectName(QStringLiteral("BookPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    const auto columns = BookMenuColumns(BookMenuItems(bible));
    QPushButton* current = nullptr;
    for (const auto& column : columns) {
        if (column.front().Bar) {
            auto* bar = new QFrame(this);
            bar->setFrameShape(QFrame::VLine);
            layout->addWidget(bar);
        }
        auto* col = new QVBoxLayout;
        col->setSpacing(0);
        for (const TBookMenuItem& item : column) {
            auto* button = new QPushButton(AnsiText(item.Caption), this);
            button->setFlat(true);
            button->setStyleSheet(QStringLiteral("text-align: left; padding: 1px 6px;"));
            const int book = item.Book;
            connect(button, &QPushButton::clicked, this, [this, book, chosen] {
                close();
                chosen(book);
            });
            buttons_.push_back(button);
            col->addWidget(button);
            if (book == currentBook) current = button;
        }
        col->addStretch(1);
        layout->addLayout(col);
    }
    if (!current && !buttons_.empty()) current = buttons_.front();
    if (current) current->setFocus();
}

QPushButton* TBookPopup::BookButton(int book) const {
    return book >= 1 && book <= static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(book - 1)] : nullptr;
}

// ---- The Bible search dialog ----

TFormSearchBible2Dlg::TFormSearchBible2Dlg(QWidget* parent)
    : QDialog(parent),
      bibleBox_(new QComboBox(this)),
      textBox_(NewHistoryBox(this, QStringLiteral("Search text"))),
      methods_(new QButtonGroup(this)),
      rangeLabel_(new QLabel(this)),
      bookButton_(new QPushButton(QStringLiteral("&Book..."), this)),
      helpButton_(new QPushButton(QStringLiteral("Help"), this)),
      wordList_(new TDlgWordList(this)),
      rangeDialog_(new TSetSearchRangeDlg(this)) {
    setObjectName(QStringLiteral("FormSearchBible2Dlg"));
    setWindowTitle(QString::fromLatin1(kSearchBibleCaption));
    bibleBox_->setAccessibleName(QStringLiteral("Search in"));
    auto* layout = new QVBoxLayout(this);
    auto* inRow = new QHBoxLayout;
    auto* inLabel = new QLabel(QStringLiteral("Search &in:"), this);
    inLabel->setBuddy(bibleBox_);
    inRow->addWidget(inLabel);
    inRow->addWidget(bibleBox_, 1);
    layout->addLayout(inRow);

    auto* textGroup = new QGroupBox(QStringLiteral(" Search Text "), this);
    auto* textLayout = new QVBoxLayout(textGroup);
    auto* textLabel =
        new QLabel(QStringLiteral("Specify the words, phrase, or boolean expression to search for:"), textGroup);
    textLabel->setBuddy(textBox_);
    textLayout->addWidget(textLabel);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(textBox_, 1);
    auto* wordListButton = new QPushButton(QStringLiteral("Use &Word List..."), textGroup);
    textRow->addWidget(wordListButton);
    textLayout->addLayout(textRow);
    layout->addWidget(textGroup);

    auto* methodGroup = new QGroupBox(QStringLiteral(" Search Method "), this);
    auto* methodLayout = new QVBoxLayout(methodGroup);
    const char* methodCaptions[4] = {"Find verses with ALL of the words specified",
                                     "Find verses with ANY of the words specified",
                                     "Find verses with the exact PHRASE specified",
                                     "Find verses matching the BOOLEAN EXPRESSION specified"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(methodCaptions[i]), methodGroup);
        methods_->addButton(radio, i);
        methodLayout->addWidget(radio);
    }
    layout->addWidget(methodGroup);

    auto* optionGroup = new QGroupBox(QStringLiteral(" Search Options "), this);
    auto* optionLayout = new QVBoxLayout(optionGroup);
    const char* optionCaptions[5] = {"Include footnotes in search, if any", "Match case",
                                     "\"Substring\" search (partial word matches)",
                                     "Find all word forms (English stemming)",
                                     "Find close word matches (fuzzy searching)"};
    for (int i = 0; i < 5; ++i) {
        options_[i] = new QCheckBox(QString::fromLatin1(optionCaptions[i]), optionGroup);
        optionLayout->addWidget(options_[i]);
    }
    layout->addWidget(optionGroup);

    auto* rangeGroup = new QGroupBox(QStringLiteral(" Search Range: "), this);
    auto* rangeLayout = new QVBoxLayout(rangeGroup);
    QFont bold = rangeLabel_->font();
    bold.setBold(true);
    rangeLabel_->setFont(bold);
    rangeLabel_->setTextFormat(Qt::PlainText);
    rangeLabel_->setAccessibleName(QStringLiteral("Search range"));
    rangeLayout->addWidget(rangeLabel_);
    auto* rangeRow = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("&All"), rangeGroup);
    auto* ot = new QPushButton(QStringLiteral("&Old Testament"), rangeGroup);
    auto* nt = new QPushButton(QStringLiteral("&New Testament"), rangeGroup);
    auto* custom = new QPushButton(QStringLiteral("&Custom..."), rangeGroup);
    for (QPushButton* b : {all, ot, nt, bookButton_, custom}) {
        b->setAutoDefault(false);
        rangeRow->addWidget(b);
    }
    rangeLayout->addLayout(rangeRow);
    layout->addWidget(rangeGroup);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* doSearch = buttons->addButton(QStringLiteral("Do Search"), QDialogButtonBox::AcceptRole);
    doSearch->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(helpButton_, QDialogButtonBox::HelpRole);
    helpButton_->setEnabled(false);
    wordListButton->setAutoDefault(false);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        if (help_) help_(kSearchBibleHelpContext);
    });
    connect(bibleBox_, &QComboBox::currentIndexChanged, this, &TFormSearchBible2Dlg::BibleChanged);
    connect(wordListButton, &QPushButton::clicked, this, &TFormSearchBible2Dlg::UseWordList);
    connect(all, &QPushButton::clicked, this, [this] {
        if (library_ && library_->KJVBible()) {
            const TVerseRange r = AllVersesRange(*library_->KJVBible());
            SetRange(r.First, r.Last);
        }
    });
    connect(ot, &QPushButton::clicked, this, [this] {
        const TVerseRange r = OldTestamentRange();
        SetRange(r.First, r.Last);
    });
    connect(nt, &QPushButton::clicked, this, [this] {
        if (library_ && library_->KJVBible()) {
            const TVerseRange r = NewTestamentRange(*library_->KJVBible());
            SetRange(r.First, r.Last);
        }
    });
    connect(bookButton_, &QPushButton::clicked, this, &TFormSearchBible2Dlg::ShowBookPopup);
    connect(custom, &QPushButton::clicked, this, &TFormSearchBible2Dlg::ChooseCustomRange);
}

void TFormSearchBible2Dlg::SetHelp(std::function<void(int)> help) {
    help_ = std::move(help);
    helpButton_->setEnabled(static_cast<bool>(help_));
}

void TFormSearchBible2Dlg::Prepare(const TSearchBiblePreselect& preselect) {
    if (!methods_->checkedButton()) methods_->button(0)->setChecked(true);
    if (!library_) return;
    const TZBBibleModuleArray& bibles = library_->BibleModules();
    TSearchBiblePreselect input = preselect;
    input.ListCount = bibleBox_->count();
    input.Selected = bibleBox_->currentIndex();
    const int chosen = PreselectSearchBible(bibles, library_->KJVBible(), input);
    {
        const QSignalBlocker quiet(bibleBox_);
        bibleBox_->clear();
        for (const auto& bible : bibles) bibleBox_->addItem(ModuleText(SearchBibleItem(*bible), bible->IsUTF8()));
        bibleBox_->setCurrentIndex(chosen);
    }
    const int count = library_->KJVBible() ? library_->KJVBible()->VerseCount() : 31102;
    RepairSearchRange(rangeFirst_, rangeLast_, count);
    BibleChanged();
    textBox_->setFocus();
    if (textBox_->lineEdit()) textBox_->lineEdit()->selectAll();
}

const TZBBibleModule* TFormSearchBible2Dlg::SelectedBible() const {
    const int i = BibleIndex();
    return library_ && i >= 0 ? library_->BibleModules()[static_cast<size_t>(i)].get() : nullptr;
}

int TFormSearchBible2Dlg::BibleIndex() const {
    const int i = bibleBox_->currentIndex();
    return library_ && i >= 0 && i < static_cast<int>(library_->BibleModules().size()) ? i : -1;
}

void TFormSearchBible2Dlg::BibleChanged() {
    const TZBBibleModule* bible = SelectedBible();
    options_[0]->setEnabled(bible && bible->HasFootnotes());
    ShowRange();
}

void TFormSearchBible2Dlg::SetRange(int first, int last) {
    rangeFirst_ = first;
    rangeLast_ = last;
    ShowRange();
}

void TFormSearchBible2Dlg::ShowRange() {
    const TZBBibleModule* bible = SelectedBible();
    rangeLabel_->setText(bible ? AnsiText(SearchRangeLabel(*bible, rangeFirst_, rangeLast_)) : QString());
}

QString TFormSearchBible2Dlg::RangeText() const { return rangeLabel_->text(); }

std::string TFormSearchBible2Dlg::SearchText() const { return Ansi(textBox_->currentText()); }
void TFormSearchBible2Dlg::SetSearchText(const std::string& text) { textBox_->setEditText(AnsiText(text)); }

TSearchMethod TFormSearchBible2Dlg::Method() const {
    switch (methods_->checkedId()) {
        case 1: return TSearchMethod::Any;
        case 2: return TSearchMethod::Phrase;
        case 3: return TSearchMethod::Boolean;
        default: return TSearchMethod::All;
    }
}

TSearchBibleOptions TFormSearchBible2Dlg::Options() const {
    TSearchBibleOptions o;
    o.Footnotes = options_[0]->isEnabled() && options_[0]->isChecked();
    o.MatchCase = options_[1]->isChecked();
    o.Substring = options_[2]->isChecked();
    o.Stem = options_[3]->isChecked();
    o.Fuzzy = options_[4]->isChecked();
    return o;
}

void TFormSearchBible2Dlg::ShowBookPopup() {
    const TZBBibleModule* bible = SelectedBible();
    if (!bible) return;
    bookPopup_ = new TBookPopup(*bible, currentBook_, [this, bible](int book) {
        const TVerseRange r = BookRange(*bible, book);
        SetRange(r.First, r.Last);
    }, this);
    connect(bookPopup_, &QObject::destroyed, this, [this] { bookPopup_ = nullptr; });
    bookPopup_->adjustSize();
    bookPopup_->move(bookButton_->mapToGlobal(QPoint(0, bookButton_->height())));
    bookPopup_->show();
}

void TFormSearchBible2Dlg::UseWordList() {
    TZBBibleModule* bible = library_ && BibleIndex() >= 0 ? library_->BibleModules()[static_cast<size_t>(BibleIndex())].get()
                                                          : nullptr;
    if (!bible) return;
    wordList_->SetBible(bible);
    const int result = messages_ ? messages_->Exec(*wordList_) : wordList_->exec();
    if (result != QDialog::Accepted || wordList_->ChosenWord().empty()) return;
    SetSearchText(AppendSearchWord(SearchText(), wordList_->ChosenWord()));
}

void TFormSearchBible2Dlg::ChooseCustomRange() {
    if (!library_ || !library_->KJVBible()) return;
    rangeDialog_->Frame()->InitRange(*library_->KJVBible(), rangeFirst_, rangeLast_);
    const int result = messages_ ? messages_->Exec(*rangeDialog_) : rangeDialog_->exec();
    if (result == QDialog::Accepted) SetRange(rangeDialog_->Frame()->First(), rangeDialog_->Frame()->Last());
}

// ---- The quick search of a book or commentary ----

TDlgSearchResource::TDlgSearchResource(QWidget* parent)
    : QDialog(parent), textBox_(NewHistoryBox(this, QStringLiteral("Search text"))), libraryLink_(new QLabel(this)) {
    setObjectName(QStringLiteral("DlgSearchResource"));
    setWindowTitle(QStringLiteral("Search Resource"));
    auto* label = new QLabel(QStringLiteral("Specify the words, phrase, or boolean expression to search for:"), this);
    label->setBuddy(textBox_);
    // The full library search is not part of this program yet.
    libraryLink_->setText(QStringLiteral("Full Library Search."));
    libraryLink_->setEnabled(false);
    libraryLink_->setAccessibleName(QStringLiteral("Full Library Search"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* doSearch = buttons->addButton(QStringLiteral("Do Search"), QDialogButtonBox::AcceptRole);
    doSearch->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TDlgSearchResource::DoSearch);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(textBox_);
    layout->addWidget(libraryLink_);
    layout->addWidget(buttons);
}

void TDlgSearchResource::Prepare(const std::string& abbreviation, const std::string& word) {
    setWindowTitle(AnsiText("Quick search in " + abbreviation));
    textBox_->setEditText(AnsiText(word));
    textBox_->setFocus();
    if (textBox_->lineEdit()) textBox_->lineEdit()->selectAll();
}

std::string TDlgSearchResource::SearchText() const { return Ansi(textBox_->currentText()); }

void TDlgSearchResource::DoSearch() {
    if (TrimSearchText(SearchText()).empty()) {
        if (messages_) messages_->Show(TMessageKind::Information, "", kSpecifySearchTextMessage);
        return;
    }
    RememberHistoryText(*textBox_);
    accept();
}

}  // namespace kvx
