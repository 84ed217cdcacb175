// TDlgSuggestSearch, "Word not found": the words close to one that no verse holds,
// offered for a new search. The explanation and the words come from the quick search
// (engine/search_commands.h); the dialog only shows them and returns the choice.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace kvx {

class TDlgSuggestSearch : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSuggestSearch(QWidget* parent = nullptr);

    // The explanation (HTML, Windows-1252) and the words (Windows-1252); the first word is selected.
    void SetSuggestions(const std::string& explanation, const std::vector<std::string>& words);
    // The selected words joined by single spaces (Windows-1252); empty when none.
    std::string ChosenWords() const;

    QListWidget* List() const { return list_; }
    QPushButton* SearchButton() const { return search_; }

private:
    QLabel* explanation_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* search_ = nullptr;
};

}  // namespace kvx
