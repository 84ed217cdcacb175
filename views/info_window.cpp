// The information window.
#include "views/info_window.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "library/settings.h"
#include "platform/ansi_text.h"
#include "views/pane_text_commands.h"
#include "views/resource_view.h"
#include "views/text_view.h"
#include "views/view_display.h"

namespace kvx {

namespace {

constexpr int kClientWidth = 462;
constexpr int kClientHeight = 341;
constexpr int kMinimumSide = 200;

}  // namespace

TFormInfoWindow::TFormInfoWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInfoWindow"));
    setWindowTitle(QStringLiteral("Information"));
    setMinimumSize(kMinimumSide, kMinimumSide);
    resize(kClientWidth, kClientHeight);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    view_ = new TFrameResourceView(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(view_);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("ButtonOK"));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // The viewer's menu: Select All and Copy, whose keys work inside this window.
    auto* selectAll = new QAction(QStringLiteral("Select All"), this);
    selectAll->setObjectName(QStringLiteral("ActionSelectAll"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("ActionCopySelection"));
    copy->setShortcut(QKeySequence::Copy);
    addAction(selectAll);
    addAction(copy);
    connect(selectAll, &QAction::triggered, this, [this] { view_->Viewer()->selectAll(); });
    connect(copy, &QAction::triggered, this, [this] { view_->Commands().CopySelection(); });
    view_->SetOnRightClick([this, selectAll, copy](const std::string&, const std::string&, const std::string&,
                                                    const std::string&) {
        copy->setEnabled(view_->Commands().HasSelection());
        QMenu menu(this);
        menu.addAction(selectAll);
        menu.addAction(copy);
        menu.exec(view_->MenuPosition());
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
}

void TFormInfoWindow::SetServices(TViewHost* host, const TModuleLibrary& library) {
    view_->SetHost(host);
    view_->SetLibrary(library);
}

void TFormInfoWindow::ShowInformation(const std::string& html, const std::string& caption,
                                      const std::string& subtitle) {
    setWindowTitle(AnsiText(caption));
    const TPropertiesBibleView& bible = Settings().BibleText;
    TPropertiesResourceView look;
    look.MainFont = bible.MainFont;
    look.MainSize = bible.MainSize;
    look.TextColor = bible.TextColor;
    look.BackgroundColor = bible.BackgroundColor;
    look.UseDefaultFont = bible.UseDefaultFont;
    view_->ApplyDisplay(look);
    view_->SetSubtitle(subtitle);
    view_->ShowEntry(html, caption, 0, 0);
    close_->setFocus();
}

}  // namespace kvx
