// The build progress window.
#include "views/import_progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/view_display.h"

namespace kvx {

TFormImportProgress::TFormImportProgress(QWidget* parent, bool withStop)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName("FormImportProgress");
    setWindowTitle(QStringLiteral("Build Progress"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    pass_ = new QLabel(this);
    pass_->setObjectName("LabelPass");
    detail_ = new QLabel(this);
    detail_->setObjectName("LabelProg");
    auto* wait = new QLabel(QStringLiteral("Please Wait..."), this);
    QFont bold = wait->font();
    bold.setBold(true);
    wait->setFont(bold);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("PBar");
    bar_->setAccessibleName(QStringLiteral("Build progress"));
    bar_->setTextVisible(false);
    bar_->setRange(1, 2);
    bar_->setValue(1);
    layout->addWidget(pass_);
    layout->addWidget(detail_);
    layout->addWidget(wait);
    layout->addWidget(bar_);
    if (withStop) {
        stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
        stopButton_->setObjectName(QStringLiteral("ButtonStop"));
        connect(stopButton_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
        layout->addWidget(stopButton_, 0, Qt::AlignRight);
    }
    setMinimumWidth(360);
}

void TFormImportProgress::Begin() {
    stopRequested_ = false;
    show();
    Repaint();
}

void TFormImportProgress::Repaint() {
    if (!isVisible()) return;
    // With a Stop button its click must come through; the window's modality keeps the
    // other windows from taking input.
    QApplication::processEvents(stopButton_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void TFormImportProgress::SetPassText(const std::string& text) {
    pass_->setText(AnsiText(text));
    Repaint();
}

void TFormImportProgress::SetDetailText(const std::string& text) {
    detail_->setText(AnsiText(text));
    Repaint();
}

void TFormImportProgress::SetRange(int min, int max) {
    bar_->setRange(min, max > min ? max : min + 1);
    Repaint();
}

void TFormImportProgress::SetPosition(int pos) {
    if (pos == bar_->value()) return;
    bar_->setValue(pos);
    Repaint();
}

void TFormImportProgress::SetPositionText(int pos, const std::string& text) {
    detail_->setText(AnsiText(text));
    if (pos != bar_->value()) bar_->setValue(pos);
    Repaint();
}

void TFormImportProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

void TFormImportProgress::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog in the middle of a build.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

TShownProgress::TShownProgress(TFormImportProgress& window) : window_(window) {
    if (QWidget* parent = window_.parentWidget()) {
        window_.adjustSize();
        const QRect area = parent->window()->geometry();
        window_.move(area.center() - window_.rect().center());
    }
    window_.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TShownProgress::~TShownProgress() { window_.hide(); }

}  // namespace kvx
