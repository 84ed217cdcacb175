// The start-up splash: hidden through a quick start, and each status painted at once
// while the program loads without its event loop.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <thread>

#include "app/splash_window.h"

namespace kvx {
namespace {

// The text the status line last painted.
class TPaintedText : public QObject {
public:
    explicit TPaintedText(QLabel& label) : label_(label) { label.installEventFilter(this); }
    QString Text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Text = label_.text();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel& label_;
};

TEST(SplashWindow, AQuickStartNeverShowsIt) {
    TSplashWindow splash("5.0.0.1", 60000);
    splash.SetStatus(QStringLiteral("Loading Bibles..."));
    splash.SetStatus(QStringLiteral("Initializing"));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Status(), QStringLiteral("Initializing"));
}

TEST(SplashWindow, ASlowStartShowsItAndPaintsEachStatusAtOnce) {
    constexpr int kDelayMs = 20;
    TSplashWindow splash("5.0.0.1", kDelayMs);
    auto* status = splash.findChild<QLabel*>(QStringLiteral("Status"));
    ASSERT_NE(status, nullptr);
    TPaintedText painted(*status);
    splash.SetStatus(QStringLiteral("Initializing..."));
    EXPECT_FALSE(splash.isVisible());
    std::this_thread::sleep_for(std::chrono::milliseconds(kDelayMs + 10));
    // No event loop runs in between, as in the program's start-up. On a desktop the
    // window is mapped and painted through events the window system sends; an event
    // waiting in the queue stands in for them here.
    for (const char* text : {"Loading Bibles...", "Loading books...", "Initializing"}) {
        bool handled = false;
        QTimer::singleShot(0, &splash, [&handled] { handled = true; });
        splash.SetStatus(QString::fromUtf8(text));
        EXPECT_TRUE(handled) << text;
        EXPECT_TRUE(splash.isVisible()) << text;
        ASSERT_NE(splash.windowHandle(), nullptr);
        EXPECT_TRUE(splash.windowHandle()->isExposed()) << text;
        EXPECT_EQ(painted.Text.toStdString(), text);
    }
}

}  // namespace
}  // namespace kvx
