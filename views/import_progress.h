// TFormImportProgress ("Build Progress"): the window shown while a module is built
// or rebuilt. It stays on top, blocks every other window of the program, has no
// close button and lets the program repaint between items without taking input, so
// nothing else can start while the module file is being replaced.
#pragma once

#include <QDialog>

#include "modules/build_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kvx {

class TFormImportProgress : public QDialog, public TBuildProgress {
    Q_OBJECT
public:
    // withStop: an import's "Stop" button, which asks the work to end between items.
    explicit TFormImportProgress(QWidget* parent = nullptr, bool withStop = false);

    void SetPassText(const std::string& text) override;
    void SetDetailText(const std::string& text) override;
    void SetRange(int min, int max) override;
    void SetPosition(int pos) override;
    void SetPositionText(int pos, const std::string& text) override;

    // Shown, every other window of the program blocked until it hides; a Stop asked
    // for earlier is forgotten.
    void Begin();
    bool StopRequested() const { return stopRequested_; }
    void RequestStop() { stopRequested_ = true; }
    QPushButton* StopButton() const { return stopButton_; }

    QLabel* PassLabel() const { return pass_; }
    QLabel* DetailLabel() const { return detail_; }
    QProgressBar* Bar() const { return bar_; }

protected:
    // A close request (the window manager, a signal turned into a close) waits for
    // the build: the window goes away only when its owner hides it.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Repaint();
    QLabel* pass_;
    QLabel* detail_;
    QProgressBar* bar_;
    QPushButton* stopButton_ = nullptr;
    bool stopRequested_ = false;
};

// Shows the window for the lifetime of the object, centred on its parent.
class TShownProgress {
public:
    explicit TShownProgress(TFormImportProgress& window);
    ~TShownProgress();

private:
    TFormImportProgress& window_;
};

}  // namespace kvx
