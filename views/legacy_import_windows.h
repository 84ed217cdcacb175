// The windows of the import commands: TFormImportProgress (the build progress window,
// here with the Stop button imports have), TFormWarnInfo (the one-time introduction
// with its "Do not show this message again." box) and the name dialog that asks an
// import for the new module's title and abbreviation. What they decide is in
// modules/legacy_import.h.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "modules/build_progress.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kvx {

class TFormImportProgress : public QDialog, public TBuildProgress {
    Q_OBJECT
public:
    // withStop: the "Stop" button of an import.
    explicit TFormImportProgress(bool withStop, QWidget* parent = nullptr);

    void SetPassText(const std::string& text) override;
    void SetDetailText(const std::string& text) override;
    void SetRange(int min, int max) override;
    void SetPosition(int pos) override;
    void SetPositionText(int pos, const std::string& text) override;

    // Shown, every other window of the program blocked until it hides.
    void Begin();
    bool StopRequested() const { return stopRequested_; }
    void RequestStop() { stopRequested_ = true; }
    QPushButton* StopButton() const { return stopButton_; }
    QProgressBar* Bar() const { return bar_; }
    QLabel* PassLabel() const { return pass_; }

private:
    void Pump();

    QLabel* pass_;
    QLabel* detail_;
    QProgressBar* bar_;
    QPushButton* stopButton_ = nullptr;
    bool stopRequested_ = false;
};

class TFormWarnInfo : public QDialog {
    Q_OBJECT
public:
    TFormWarnInfo(const QString& caption, const QString& html, std::function<void()> help, QWidget* parent = nullptr);
    bool DoNotShowAgain() const;

private:
    QCheckBox* doNotShow_;
};

// The name dialog: OK runs check (title, abbreviation, both trimmed, Windows-1252)
// and stays open showing its message when it gives one.
class TImportNameDialog : public QDialog {
    Q_OBJECT
public:
    using TCheck = std::function<std::string(const std::string& title, const std::string& abbreviation)>;
    TImportNameDialog(const QString& caption, const std::string& label, const std::string& title,
                      const std::string& abbreviation, TCheck check, std::function<void()> help,
                      std::function<void(const std::string&)> showError, QWidget* parent = nullptr);
    std::string Title() const;
    std::string Abbreviation() const;
    QLineEdit* TitleEdit() const { return title_; }
    QLineEdit* AbbreviationEdit() const { return abbreviation_; }
    void accept() override;

private:
    QLineEdit* title_;
    QLineEdit* abbreviation_;
    TCheck check_;
    std::function<void(const std::string&)> showError_;
};

}  // namespace kvx
