// The window that shows while the program loads its library: the program's name, its
// version and a status line that names the step under way. A quick start never shows
// it; a slow one shows it once loading has taken a moment.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <string>

class QLabel;

namespace kvx {

class TSplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 440;
    // A start-up usually takes well under this; a window that flashes up for it only
    // distracts.
    static constexpr int kShowAfterMs = 300;

    // The window stays hidden until a status comes more than showAfterMs after this.
    explicit TSplashWindow(const std::string& version, int showAfterMs = kShowAfterMs, QWidget* parent = nullptr);
    // Shows the text at once: loading runs without the event loop, so the window's
    // own events (its first appearance, its painting) are let through here, the
    // user's input is not.
    void SetStatus(const QString& status);
    QString Status() const;

private:
    QLabel* version_;
    QLabel* status_;
    QElapsedTimer created_;
    int showAfterMs_;
};

}  // namespace kvx
