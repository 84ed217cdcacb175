// TImportNameDlg: the title and abbreviation of a user module being created,
// renamed or imported. OK checks the trimmed names against every loaded module
// (library/user_editor.h) and stays open, with the problems in one error box, until
// they are acceptable.
#pragma once

#include <QDialog>
#include <vector>

#include "library/user_editor.h"

class QLabel;
class QLineEdit;

namespace kvx {

class TMessageService;

class TImportNameDlg : public QDialog {
    Q_OBJECT
public:
    // loaded: every loaded Bible, commentary and book; exempt: the index of the module
    // being renamed (-1: none).
    TImportNameDlg(TMessageService& messages, std::vector<TModuleNames> loaded, int exempt = -1,
                   QWidget* parent = nullptr);

    void SetExplanation(const QString& text);
    void SetNames(const QString& title, const QString& abbreviation);
    QLineEdit* TitleEdit() const { return title_; }
    QLineEdit* AbbreviationEdit() const { return abbreviation_; }
    // The names as accepted, Windows-1252.
    std::string Title() const;
    std::string Abbreviation() const;

    // The OK button's check: true (and the dialog accepted) when the names are fine.
    bool TryAccept();

private:
    TMessageService& messages_;
    std::vector<TModuleNames> loaded_;
    int exempt_;
    QLabel* explanation_;
    QLineEdit* title_;
    QLineEdit* abbreviation_;
};

}  // namespace kvx
