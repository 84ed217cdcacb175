// The pop-up text of a link under the pointer: a small tooltip-style window showing
// HTML (a lexicon article, a commentary's title and verse, a book's entry titles). It
// comes up after the pointer has rested on the link for a moment and stays until the
// pointer leaves the link. It wears the "Popups" settings (font and colours), which
// belong to these pop-ups alone, not to the program's other tool tips.
#pragma once

#include <QFont>
#include <QPoint>
#include <QTimer>
#include <string>

#include "views/html_view.h"

namespace kvx {

// The pop-ups' font from the "Popups" settings: the named font at its size; while the
// name is still a built-in default that is not installed, the desktop's own font at
// that size instead.
QFont PopupFont(const std::string& name, int pointSize);

class THoverPopup : public THtmlBrowser {
    Q_OBJECT
public:
    // The pointer must rest this long before the text shows, unless the owner asks
    // for another delay.
    static constexpr int kShowDelayMs = 300;

    explicit THoverPopup(QWidget* parent = nullptr, int showDelayMs = kShowDelayMs);
    int ShowDelay() const { return showDelayMs_; }

    // Shows html beside the global position after the delay; an empty text hides the
    // pop-up and cancels one that is waiting.
    void ShowLater(const QString& html, const QPoint& globalPos);
    // Shows it now, as large as this text needs and no larger.
    void ShowNow(const QString& html, const QPoint& globalPos);
    void Cancel();
    bool Pending() const { return timer_.isActive(); }
    const QString& PendingText() const { return pendingText_; }
    // The text shown (without the pop-up's own page around it).
    const QString& ShownText() const { return shownText_; }

private:
    void ApplyLook();
    void FitToText();
    void Place(const QPoint& globalPos);

    int showDelayMs_;
    QTimer timer_;
    QString pendingText_;
    QString shownText_;
    QPoint pendingPos_;
};

}  // namespace kvx
