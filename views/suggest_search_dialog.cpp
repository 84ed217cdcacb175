// The "Word not found" dialog.
#include "views/suggest_search_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "views/view_display.h"

namespace kvx {

TDlgSuggestSearch::TDlgSuggestSearch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgSuggestSearch"));
    setWindowTitle(QStringLiteral("Word not found"));
    explanation_ = new QLabel(this);
    explanation_->setObjectName(QStringLiteral("LabelExplanation"));
    explanation_->setTextFormat(Qt::RichText);
    explanation_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBoxWords"));
    list_->setAccessibleName(QStringLiteral("Suggested words"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    explanation_->setBuddy(list_);
    auto* buttons = new QDialogButtonBox(this);
    search_ = buttons->addButton(QStringLiteral("Search"), QDialogButtonBox::AcceptRole);
    search_->setObjectName(QStringLiteral("ButtonSearch"));
    search_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
}

void TDlgSuggestSearch::SetSuggestions(const std::string& explanation, const std::vector<std::string>& words) {
    explanation_->setText(AnsiText(explanation));
    list_->clear();
    for (const std::string& word : words) list_->addItem(AnsiText(word));
    if (list_->count() > 0) list_->setCurrentRow(0);
    list_->setFocus();
}

std::string TDlgSuggestSearch::ChosenWords() const {
    std::string words;
    for (int i = 0; i < list_->count(); ++i) {
        if (!list_->item(i)->isSelected()) continue;
        if (!words.empty()) words += ' ';
        words += Utf8ToAnsi(list_->item(i)->text().toStdString(), false);
    }
    return words;
}

}  // namespace kvx
