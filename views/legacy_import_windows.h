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

#include "views/import_progress.h"

namespace kvx {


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
