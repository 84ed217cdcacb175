// The find window.
#include "views/find_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {

namespace {
constexpr int kMaxFindLength = 30;
}

TDlgFindInDisplayedText::TDlgFindInDisplayedText(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("DlgFindInDisplayedText"));
    setWindowTitle(QStringLiteral("Find..."));
    setModal(false);

    edit_ = new QLineEdit(this);
    edit_->setMaxLength(kMaxFindLength);
    matchCase_ = new QCheckBox(QStringLiteral("Match case"), this);
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    up_ = new QRadioButton(QStringLiteral("Up"), direction);
    down_ = new QRadioButton(QStringLiteral("Down"), direction);
    down_->setChecked(true);
    auto* directions = new QHBoxLayout(direction);
    directions->addWidget(up_);
    directions->addWidget(down_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* findNext = buttons->addButton(QStringLiteral("Find Next"), QDialogButtonBox::ActionRole);
    findNext->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(findNext, &QPushButton::clicked, this, &TDlgFindInDisplayedText::FindNext);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDlgFindInDisplayedText::reject);

    auto* explanation = new QLabel(
        QStringLiteral("This function performs a simple word or phrase search of the text displayed in the selected "
                       "panel. To search the entire library, module(s), or use more sophisticated search methods, use "
                       "the Search Bible or Full Library Search items on the Search menu."),
        this);
    explanation->setWordWrap(true);
    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("LabelOutcome"));
    outcome_->setTextFormat(Qt::PlainText);
    // Another text, or another way of searching, is a new search with nothing to say yet.
    connect(edit_, &QLineEdit::textChanged, outcome_, &QLabel::clear);
    connect(matchCase_, &QCheckBox::toggled, outcome_, &QLabel::clear);
    connect(up_, &QRadioButton::toggled, outcome_, &QLabel::clear);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Find Text:"), this), 0, 0);
    grid->addWidget(edit_, 0, 1);
    grid->addWidget(matchCase_, 1, 0, 1, 2);
    grid->addWidget(direction, 2, 0, 1, 2);
    grid->addWidget(buttons, 0, 2, 3, 1);
    grid->addWidget(outcome_, 3, 0, 1, 3);
    grid->addWidget(explanation, 4, 0, 1, 3);
    setFixedWidth(420);
}

void TDlgFindInDisplayedText::OpenFind(const QString& caption, TFindCallback callback) {
    setWindowTitle(caption);
    outcome_->clear();
    callback_ = std::move(callback);
    if (!callback_) {
        hide();
        return;
    }
    show();
    raise();
    activateWindow();
    edit_->setFocus();
    edit_->selectAll();
}

void TDlgFindInDisplayedText::SetFindText(const QString& text) { edit_->setText(text); }

QString TDlgFindInDisplayedText::FindText() const { return edit_->text(); }

void TDlgFindInDisplayedText::FindNext() {
    if (!callback_) return;
    const QString text = edit_->text();
    const bool down = down_->isChecked();
    const bool found = callback_(text, down, matchCase_->isChecked());
    // The search goes one way from the caret and does not wrap: the text may still be
    // found the other way.
    if (found || text.isEmpty()) {
        outcome_->clear();
        return;
    }
    const QString way = down ? QStringLiteral("down") : QStringLiteral("up");
    outcome_->setText(QStringLiteral("\"%1\" not found (searching %2).").arg(text, way));
}

QString TDlgFindInDisplayedText::Outcome() const { return outcome_->text(); }

void TDlgFindInDisplayedText::closeEvent(QCloseEvent* event) {
    callback_ = nullptr;
    QDialog::closeEvent(event);
}

void TDlgFindInDisplayedText::reject() {
    callback_ = nullptr;
    QDialog::reject();
}

}  // namespace kvx
