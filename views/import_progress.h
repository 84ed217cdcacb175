// TFormImportProgress ("Build Progress"): the window shown while a module is built
// or rebuilt. It stays on top, blocks every other window of the program, has no
// close button and lets the program repaint between items without taking input, so
// nothing else can start while the module file is being replaced.
#pragma once

#include <QDialog>

#include "modules/build_progress.h"

class QLabel;
class QProgressBar;

namespace kvx {

class TFormImportProgress : public QDialog, public TBuildProgress {
    Q_OBJECT
public:
    explicit TFormImportProgress(QWidget* parent = nullptr);

    void SetPassText(const std::string& text) override;
    void SetDetailText(const std::string& text) override;
    void SetRange(int min, int max) override;
    void SetPosition(int pos) override;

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
