#include "views/navigation_dialogs.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "library/devotions.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"

namespace kvx {

namespace {

// A text on a button or radio button: its ampersands are shown, not taken as keys.
QString ButtonText(const std::string& text) { return AnsiText(MenuCaptionText(text)); }

QDialogButtonBox* OkCancelHelp(QDialog* dialog, const std::function<void(int)>* help, int topic) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, [help, topic] {
        if (*help) (*help)(topic);
    });
    return buttons;
}

}  // namespace

// --- TDlgBookmark ---------------------------------------------------------------------

TDlgBookmark::TDlgBookmark(QWidget* parent)
    : QDialog(parent), heading_(new QLabel(this)), state_(new QLabel(this)) {
    setObjectName(QStringLiteral("DlgBookmark"));
    setWindowTitle(QStringLiteral("Set Bookmark"));
    auto* layout = new QVBoxLayout(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setTextFormat(Qt::PlainText);
    state_->setTextFormat(Qt::PlainText);
    layout->addWidget(heading_);
    layout->addWidget(state_);
    auto* group = new QGroupBox(QStringLiteral("Set To:"), this);
    auto* choices = new QVBoxLayout(group);
    const char* names[] = {"Passage", "Commentary", "Dictionary"};
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QRadioButton(group);
        buttons_[i]->setObjectName(QString::fromLatin1(names[i]));
        buttons_[i]->setAccessibleName(QString::fromLatin1(names[i]));
        choices->addWidget(buttons_[i]);
    }
    layout->addWidget(group);
    QDialogButtonBox* buttons = OkCancelHelp(this, &help_, kBookmarkHelpContext);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
}

void TDlgBookmark::Prepare(const TBookmarkChoices& choices, TFocusedPane focused) {
    choices_ = choices;
    heading_->setText(AnsiText(choices.Heading));
    state_->setText(AnsiText(choices.State));
    const std::string* texts[] = {&choices.Passage, &choices.Commentary, &choices.Dictionary};
    bool any = false;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(ButtonText(*texts[i]));
        const bool storable = ChosenBookmark(choices, static_cast<TBookmarkChoice>(i)).ModuleType != kBookmarkUnused;
        buttons_[i]->setEnabled(storable);
        any = any || storable;
    }
    Button(PreselectedBookmarkChoice(choices, focused))->setChecked(true);
    // Nothing to store: OK would quietly store nothing.
    ok_->setEnabled(any);
}

TBookmarkChoice TDlgBookmark::Choice() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<TBookmarkChoice>(i);
    return TBookmarkChoice::Passage;
}

// --- TDlgTitleBmarks ------------------------------------------------------------------

TDlgTitleBmarks::TDlgTitleBmarks(TMessageService& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), table_(new QTableWidget(kBookmarkCount, 2, this)) {
    setObjectName(QStringLiteral("DlgTitleBmarks"));
    setWindowTitle(QStringLiteral("Bookmark Titles"));
    auto* layout = new QVBoxLayout(this);
    table_->setHorizontalHeaderLabels({QStringLiteral("Bookmark"), QStringLiteral("Title")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QStringLiteral("Bookmark titles"));
    table_->setMinimumWidth(480);
    layout->addWidget(table_);
    QDialogButtonBox* buttons = OkCancelHelp(this, &help_, kBookmarkHelpContext);
    QPushButton* clear = buttons->addButton(QStringLiteral("Clear All"), QDialogButtonBox::ResetRole);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (messages_.Ask("Bookmark Titles", "Are you sure you wish to clear all bookmark titles?")) ClearAll();
    });
    layout->addWidget(buttons);
}

void TDlgTitleBmarks::Fill(const TSettings& settings) {
    for (int row = 0; row < kBookmarkCount; ++row) {
        const int slot = (row + 1) % kBookmarkCount;
        auto* mark = new QTableWidgetItem(AnsiText(BookmarkTitleRow(settings.Bookmarks[static_cast<size_t>(slot)], row + 1)));
        mark->setFlags(mark->flags() & ~Qt::ItemIsEditable);
        table_->setItem(row, 0, mark);
        table_->setItem(row, 1, new QTableWidgetItem(AnsiText(settings.BookmarkTitles[static_cast<size_t>(slot)])));
    }
    table_->setCurrentCell(0, 1);
}

std::array<std::string, kBookmarkCount> TDlgTitleBmarks::Titles() const {
    std::array<std::string, kBookmarkCount> titles;
    for (int row = 0; row < kBookmarkCount; ++row) {
        const QTableWidgetItem* item = table_->item(row, 1);
        const std::string text = item ? Utf8ToAnsi(item->text().toStdString(), false) : std::string();
        titles[static_cast<size_t>((row + 1) % kBookmarkCount)] = std::string(TrimBlanks(text));
    }
    return titles;
}

void TDlgTitleBmarks::ClearAll() {
    for (int row = 0; row < kBookmarkCount; ++row)
        if (QTableWidgetItem* item = table_->item(row, 1)) item->setText(QString());
}

// --- TDlgDevotionPick -----------------------------------------------------------------

TDlgDevotionPick::TDlgDevotionPick(QWidget* parent)
    : QDialog(parent), months_(new QListWidget(this)), days_(new QListWidget(this)), times_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgDevotionalPick"));
    setWindowTitle(QStringLiteral("Select Devotional"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    for (int m = 1; m <= 12; ++m) months_->addItem(QLocale(QLocale::English).standaloneMonthName(m));
    times_->addItems({QStringLiteral("Morning"), QStringLiteral("Evening")});
    months_->setAccessibleName(QStringLiteral("Month"));
    days_->setAccessibleName(QStringLiteral("Day"));
    times_->setAccessibleName(QStringLiteral("Time of day"));
    for (QListWidget* list : {months_, days_, times_}) lists->addWidget(list);
    layout->addLayout(lists);
    layout->addWidget(OkCancelHelp(this, &help_, kDevotionPickHelpContext));
    connect(months_, &QListWidget::currentRowChanged, this, [this] { FillDays(); });
}

void TDlgDevotionPick::FillDays() {
    days_->clear();
    if (lines_ && months_->currentRow() >= 0)
        for (const std::string& day : DevotionDays(*lines_, months_->currentRow() + 1))
            days_->addItem(QString::fromStdString(day));
    if (days_->count() > 0) days_->setCurrentRow(0);
}

void TDlgDevotionPick::SelectToday(int month, int day) {
    if (month < 1 || month > 12) return;
    months_->setCurrentRow(month - 1);
    const QList<QListWidgetItem*> found = days_->findItems(QString::number(day), Qt::MatchExactly);
    if (!found.isEmpty()) days_->setCurrentItem(found.front());
    times_->setCurrentRow(0);
}

void TDlgDevotionPick::showEvent(QShowEvent* event) {
    if (months_->currentRow() < 0) {
        const QDate today = QDate::currentDate();
        SelectToday(today.month(), today.day());
    }
    QDialog::showEvent(event);
}

int TDlgDevotionPick::Month() const { return months_->currentRow() + 1; }

int TDlgDevotionPick::Day() const {
    const QListWidgetItem* item = days_->currentItem();
    return item ? item->text().toInt() : 0;
}

bool TDlgDevotionPick::Evening() const { return times_->currentRow() == 1; }

}  // namespace kvx
