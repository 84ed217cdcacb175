// The verse dialog: a Bible list, a reference field with its history, the examples.
#include "views/export_verses_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "library/main_commands.h"
#include "library/module_library.h"
#include "library/settings_windows.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/message_service.h"
#include "views/view_display.h"

namespace kvx {

TDLGExportVerses::TDLGExportVerses(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DLGExportVerses"));
    setWindowTitle(QStringLiteral("Copy Verses"));
    bibles_ = new QComboBox(this);
    bibles_->setObjectName(QStringLiteral("ComboBoxBible"));
    bibles_->setAccessibleName(QStringLiteral("Bible"));
    reference_ = new QComboBox(this);
    reference_->setObjectName(QStringLiteral("EditReference"));
    reference_->setAccessibleName(QStringLiteral("Verse references"));
    reference_->setEditable(true);
    reference_->setInsertPolicy(QComboBox::NoInsert);
    reference_->setMinimumContentsLength(30);
    auto* examples = new QLabel(QStringLiteral("Examples:\n1) Joh 3:16\n2) Eph 6:17 Heb 4:12\n"
                                               "3) 2Ti 2:15 3:16-17 Isa 28:9-10"),
                                this);
    examples->setObjectName(QStringLiteral("LabelExamples"));

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("ButtonOK"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("ButtonHelp"));
    format_ = new QPushButton(QStringLiteral("Configure &Formatting..."), this);
    format_->setObjectName(QStringLiteral("ButtonFormat"));
    // The format dialog comes with the copy-formatting commands.
    format_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &TDLGExportVerses::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (help_) help_->ShowTopic(helpTopic_);
    });

    auto* form = new QFormLayout;
    auto* bibleLabel = new QLabel(QStringLiteral("&Bible:"), this);
    bibleLabel->setBuddy(bibles_);
    auto* referenceLabel = new QLabel(QStringLiteral("&Verse reference(s):"), this);
    referenceLabel->setBuddy(reference_);
    form->addRow(bibleLabel, bibles_);
    form->addRow(referenceLabel, reference_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(examples);
    layout->addWidget(format_, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
}

void TDLGExportVerses::Prepare(const std::string& caption, int helpTopic, const TModuleLibrary& library,
                               int shownBible, const std::vector<std::string>& history) {
    library_ = &library;
    helpTopic_ = helpTopic;
    setWindowTitle(QString::fromStdString(caption));
    ranges_.clear();
    bibleIndex_ = -1;
    history_ = history;
    bibles_->clear();
    for (const auto& bible : library.BibleModules())
        bibles_->addItem(AnsiText(Format("%s (%s)", bible->Abbreviation().c_str(), bible->ModuleName().c_str())));
    bibles_->setCurrentIndex(std::max(shownBible, 0));
    const QString text = reference_->currentText();
    reference_->clear();
    for (const std::string& item : history_) reference_->addItem(AnsiText(item));
    reference_->setEditText(text);
}

void TDLGExportVerses::SetFormatButtonVisible(bool visible) { format_->setVisible(visible); }

void TDLGExportVerses::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reference_->setFocus();
    reference_->lineEdit()->selectAll();
}

void TDLGExportVerses::OkClicked() {
    if (!library_ || !library_->KJVBible()) return;
    const std::string text = Utf8ToAnsi(reference_->currentText().toStdString(), false);
    TVerseRangeList ranges = ReadVerseDialogReferences(text, *library_->KJVBible());
    if (ranges.empty()) {
        if (messages_) messages_->Show(TMessageKind::Information, "", kUnrecognizedVerseReferenceMessage);
        reference_->setFocus();
        return;
    }
    ranges_ = std::move(ranges);
    bibleIndex_ = bibles_->currentIndex();
    accept();
}

void TDLGExportVerses::done(int result) {
    // Whatever ends the dialog, what was typed joins the history.
    AddToHistoryList(history_, Utf8ToAnsi(reference_->currentText().toStdString(), false));
    QDialog::done(result);
}

}  // namespace kvx
