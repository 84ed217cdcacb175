// The import commands' windows.
#include "views/legacy_import_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr int kTitleMaxTyped = 59;
constexpr int kAbbreviationMaxTyped = 9;

std::string FieldText(const QLineEdit* edit) {
    return std::string(TrimBlanks(Utf8ToAnsi(edit->text().toUtf8().toStdString(), false)));
}

// OK, Cancel and Help under a dialog.
QDialogButtonBox* OkCancelHelp(QDialog& dialog, const std::function<void()>& help) {
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, [help] {
        if (help) help();
    });
    return buttons;
}

}  // namespace

TFormWarnInfo::TFormWarnInfo(const QString& caption, const QString& html, std::function<void()> help,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormWarnInfo"));
    setWindowTitle(caption);
    auto* text = new QLabel(html, this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    doNotShow_ = new QCheckBox(QStringLiteral("Do not show this message again."), this);
    QDialogButtonBox* buttons = OkCancelHelp(*this, help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(doNotShow_);
    layout->addWidget(buttons);
}

bool TFormWarnInfo::DoNotShowAgain() const { return doNotShow_->isChecked(); }

TImportNameDialog::TImportNameDialog(const QString& caption, const std::string& label, const std::string& title,
                                     const std::string& abbreviation, TCheck check, std::function<void()> help,
                                     std::function<void(const std::string&)> showError, QWidget* parent)
    : QDialog(parent), check_(std::move(check)), showError_(std::move(showError)) {
    setObjectName(QStringLiteral("ImportNameDlg"));
    setWindowTitle(caption);
    auto* old = new QLabel(AnsiText(label), this);
    old->setObjectName(QStringLiteral("LabelOldName"));
    title_ = new QLineEdit(AnsiText(title), this);
    title_->setObjectName(QStringLiteral("EditNewName"));
    title_->setMaxLength(kTitleMaxTyped);
    title_->setAccessibleName(QStringLiteral("Title"));
    abbreviation_ = new QLineEdit(AnsiText(abbreviation), this);
    abbreviation_->setObjectName(QStringLiteral("EditNewAbbreviation"));
    abbreviation_->setMaxLength(kAbbreviationMaxTyped);
    abbreviation_->setAccessibleName(QStringLiteral("Abbreviation"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Title:"), title_);
    form->addRow(QStringLiteral("&Abbreviation:"), abbreviation_);
    QDialogButtonBox* buttons = OkCancelHelp(*this, help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(old);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

std::string TImportNameDialog::Title() const { return FieldText(title_); }
std::string TImportNameDialog::Abbreviation() const { return FieldText(abbreviation_); }

void TImportNameDialog::accept() {
    title_->setText(AnsiText(Title()));
    abbreviation_->setText(AnsiText(Abbreviation()));
    const std::string message = check_ ? check_(Title(), Abbreviation()) : std::string();
    if (!message.empty()) {
        if (showError_) showError_(message);
        return;
    }
    QDialog::accept();
}

}  // namespace kvx
