// The user-module name dialog.
#include "views/import_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"

namespace kvx {

namespace {
// What the fields take: one less than the header's fields hold.
constexpr int kTitleLength = 59;
constexpr int kAbbreviationLength = 9;
}  // namespace

TImportNameDlg::TImportNameDlg(TMessageService& messages, std::vector<TModuleNames> loaded, int exempt,
                               QWidget* parent)
    : QDialog(parent), messages_(messages), loaded_(std::move(loaded)), exempt_(exempt) {
    setObjectName("ImportNameDlg");
    auto* layout = new QVBoxLayout(this);
    explanation_ = new QLabel(this);
    explanation_->setObjectName("LabelOldName");
    explanation_->setWordWrap(true);
    layout->addWidget(explanation_);
    auto* form = new QFormLayout;
    title_ = new QLineEdit(this);
    title_->setObjectName("EditNewName");
    title_->setMaxLength(kTitleLength);
    title_->setAccessibleName(QStringLiteral("Title"));
    abbreviation_ = new QLineEdit(this);
    abbreviation_->setObjectName("EditNewAbbreviation");
    abbreviation_->setMaxLength(kAbbreviationLength);
    abbreviation_->setAccessibleName(QStringLiteral("Abbreviation"));
    form->addRow(QStringLiteral("&Title:"), title_);
    form->addRow(QStringLiteral("&Abbreviation:"), abbreviation_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // The help file is not part of this installation.
    buttons->button(QDialogButtonBox::Help)->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &TImportNameDlg::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TImportNameDlg::SetExplanation(const QString& text) { explanation_->setText(text); }

void TImportNameDlg::SetNames(const QString& title, const QString& abbreviation) {
    title_->setText(title);
    abbreviation_->setText(abbreviation);
}

std::string TImportNameDlg::Title() const { return Utf8ToAnsi(title_->text().toStdString(), true); }

std::string TImportNameDlg::Abbreviation() const { return Utf8ToAnsi(abbreviation_->text().toStdString(), true); }

bool TImportNameDlg::TryAccept() {
    std::string title = Title();
    std::string abbreviation = Abbreviation();
    std::string messages = CheckModuleNames(title, abbreviation, loaded_, exempt_);
    SetNames(AnsiText(title), AnsiText(abbreviation));
    if (!messages.empty()) {
        while (!messages.empty() && messages.back() == '\n') messages.pop_back();
        messages_.Show(TMessageKind::Error, "Error", AnsiToUtf8(messages));
        return false;
    }
    accept();
    return true;
}

}  // namespace kvx
