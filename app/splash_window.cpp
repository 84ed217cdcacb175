// The start-up splash window.
#include "app/splash_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace kvx {

namespace {

// How long the first status waits for the desktop to put the window on the screen.
constexpr int kExposeWaitMs = 200;
constexpr int kExposePollMs = 5;

void LetTheWindowPaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

TSplashWindow::TSplashWindow(const std::string& version, int showAfterMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      showAfterMs_(showAfterMs) {
    created_.start();
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x23, 0x3a, 0x5e));
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);

    auto* title = new QLabel(QStringLiteral("Karvelindorax 5"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(32);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    version_ = new QLabel(QStringLiteral("Version ") + QString::fromStdString(version), this);
    version_->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(QStringLiteral("Initializing..."), this);
    status_->setObjectName(QStringLiteral("Status"));
    // What is being loaded may name a module; a name is never taken for HTML.
    status_->setTextFormat(Qt::PlainText);
    status_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(3);
    layout->addWidget(title);
    layout->addWidget(version_);
    layout->addStretch(4);
    layout->addWidget(status_);
    layout->addSpacing(24);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplashWindow::SetStatus(const QString& status) {
    status_->setText(status);
    if (!isVisible()) {
        if (created_.elapsed() <= showAfterMs_) return;
        show();
        // The desktop maps the window in its own time; until then nothing can paint.
        QElapsedTimer waited;
        waited.start();
        while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs) {
            LetTheWindowPaint();
            QThread::msleep(kExposePollMs);
        }
    }
    repaint();
    LetTheWindowPaint();
}

QString TSplashWindow::Status() const { return status_->text(); }

}  // namespace kvx
