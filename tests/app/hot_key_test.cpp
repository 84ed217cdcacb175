// The verse-paste key on a real X server (Xvfb, started here): the grab of Ctrl+Alt+V,
// keys typed with XTest into the window in front, and the whole press: the verse
// dialog, the verses copied, and Ctrl+V typed into the window that was in front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/qt/error_display.h"
#include "platform/qt/global_hot_key.h"
#include "tests/app/main_window_harness.h"
#include "views/export_verses_dialog.h"

namespace kvx {
namespace {

bool xServer = false;

// Runs the event loop until the condition holds or two seconds pass.
bool WaitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition()) return true;
        QThread::msleep(5);
    }
    return condition();
}

// A window of this program standing in for another program's window in front.
struct TOtherWindow {
    QLineEdit edit;
    TOtherWindow() {
        edit.setWindowTitle(QStringLiteral("Other program"));
        edit.resize(400, 30);
        edit.show();
        WaitFor([&] { return edit.isVisible(); });
    }
    uint32_t Window() const { return static_cast<uint32_t>(edit.winId()); }
};

TEST(HotKey, TheKeyIsGrabbedAndKeysAreTypedIntoTheWindowInFront) {
    if (!xServer) GTEST_SKIP() << "no X server could be started";
    TGlobalHotKey key;
    ASSERT_TRUE(key.Register()) << key.Unavailable();
    TOtherWindow other;
    ASSERT_TRUE(key.Activate(other.Window()));
    ASSERT_TRUE(key.SendKeys("Jn 3:16"));
    EXPECT_TRUE(WaitFor([&] { return other.edit.text() == QStringLiteral("Jn 3:16"); }))
        << other.edit.text().toStdString();
    // Ctrl+Alt+V, also with Caps Lock on, reaches the grab and names the window in front.
    bool pressed = false;
    uint32_t pressedFor = 0;
    QObject::connect(&key, &TGlobalHotKey::Pressed, [&](uint32_t window) {
        pressed = true;
        pressedFor = window;
    });
    ASSERT_TRUE(key.SendKeys("{^&v}"));
    EXPECT_TRUE(WaitFor([&] { return pressed; }));
    EXPECT_EQ(pressedFor, other.Window());
    // The key went to the grab, not to the window.
    EXPECT_EQ(other.edit.text(), QStringLiteral("Jn 3:16"));
    // A window that is gone gets nothing.
    auto* closing = new TOtherWindow;
    const uint32_t gone = closing->Window();
    delete closing;
    QApplication::processEvents();
    EXPECT_FALSE(key.Activate(gone));
}

TEST(HotKey, APressCopiesTheChosenVersesAndPastesThemIntoTheWindowThatWasInFront) {
    if (!xServer) GTEST_SKIP() << "no X server could be started";
    test::TInstallation install;
    test::InstallViewLibrary(install);
    test::TProgramRun run(install);
    ASSERT_TRUE(run.ShowAndWaitForIdle());
    TMain& main = run.Main();
    ASSERT_NE(main.HotKey(), nullptr);
    ASSERT_TRUE(main.HotKey()->Registered()) << main.HotKey()->Unavailable();
    TOtherWindow other;
    ASSERT_TRUE(main.HotKey()->Activate(other.Window()));
    int dialogs = 0;
    run.Messages.DialogAnswer = [&](QDialog& dialog) {
        auto* verses = qobject_cast<TDLGExportVerses*>(&dialog);
        if (!verses) return int(QDialog::Rejected);
        ++dialogs;
        // A second press while the dialog is open only brings it forward.
        main.VersePasteHotKey(other.Window());
        verses->ReferenceBox()->setEditText(QStringLiteral("Joh 3:16"));
        verses->OkButton()->click();
        return verses->result();
    };
    const uint32_t front = main.HotKey()->ActiveWindow();
    EXPECT_EQ(front, other.Window());
    main.VersePasteHotKey(front);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(WaitFor([&] { return other.edit.text().contains(QStringLiteral("For God so loved the world")); }))
        << other.edit.text().toStdString();
}

}  // namespace
}  // namespace kvx

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A display of its own: the key is grabbed on it and keys are typed into it.
    QProcess server;
    // A display number no other server holds.
    std::string displayName;
    for (int n = 150 + static_cast<int>(::getpid() % 50); n < 400 && displayName.empty(); ++n)
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            displayName = ":" + std::to_string(n);
    server.start(QStringLiteral("Xvfb"), {QString::fromStdString(displayName), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1280x1024x24")});
    if (!displayName.empty() && server.waitForStarted(3000)) {
        const std::string socket = "/tmp/.X11-unix/X" + displayName.substr(1);
        for (int i = 0; i < 150 && !std::filesystem::exists(socket); ++i) QThread::msleep(20);
        kvx::xServer = std::filesystem::exists(socket) && server.state() == QProcess::Running;
    }
    if (kvx::xServer) {
        ::setenv("DISPLAY", displayName.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("WAYLAND_DISPLAY");
    } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int status = 0;
    {
        kvx::TGuardedApplication app(argc, argv);
        app.setQuitOnLastWindowClosed(false);
        status = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(3000);
    return status;
}
