// The search dialogs: TFormSearchBible2Dlg (the Bible search dialog) with its Book
// pop-up, TSetSearchRangeDlg holding TFrameSelectVerseRange (the custom range),
// TDlgWordList (a Bible's word list with suggestions) and TDlgSearchResource (the quick
// search of a book or commentary). Their rules are in library/search_dialogs.h; these
// classes show them and forward.
#pragma once

#include <QDialog>
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "engine/search_commands.h"
#include "library/search_dialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace kvx {

class TMessageService;

// An editable history box: most recent first, with "&Remove item from history list" on
// its context menu.
QComboBox* NewHistoryBox(QWidget* parent, const QString& accessibleName);
void SetHistory(QComboBox& box, const std::vector<std::string>& items);  // Windows-1252 items
std::vector<std::string> History(const QComboBox& box);
// Puts the box's text at the top of its history.
void RememberHistoryText(QComboBox& box);

class TFrameSelectVerseRange : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSelectVerseRange(QWidget* parent = nullptr);
    void InitRange(const TZBBibleModule& bible, int first, int last);
    int First() const { return picker_.First(); }
    int Last() const { return picker_.Last(); }
    QComboBox* List(int i) const { return lists_[i]; }  // first book, chapter, verse; last book, chapter, verse

private:
    void ShowPicker();
    TVerseRangePicker picker_;
    QComboBox* lists_[6];
};

class TSetSearchRangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSetSearchRangeDlg(QWidget* parent = nullptr);
    TFrameSelectVerseRange* Frame() const { return frame_; }

private:
    TFrameSelectVerseRange* frame_;
};

class TDlgWordList : public QDialog {
    Q_OBJECT
public:
    explicit TDlgWordList(QWidget* parent = nullptr);
    // Refills the list only when the Bible differs from the last one shown.
    void SetBible(TZBBibleModule* bible);
    const std::string& ChosenWord() const { return chosen_; }
    QLineEdit* Edit() const { return edit_; }
    QListView* Words() const { return words_; }
    QListWidget* Suggestions() const { return suggestions_; }
    // The text typed: the first word beginning with it is selected and chosen.
    void TextEdited(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ChooseSuggestion(const QString& word);
    TZBBibleModule* bible_ = nullptr;
    std::string shownAbbreviation_;
    std::vector<std::string> list_;
    std::string chosen_;
    QLineEdit* edit_;
    QListView* words_;
    QStringListModel* model_;
    QListWidget* suggestions_;
};

// The Book pop-up under the "&Book..." button: four columns of the Bible's books.
class TBookPopup : public QFrame {
    Q_OBJECT
public:
    TBookPopup(const TZBBibleModule& bible, int currentBook, std::function<void(int)> chosen, QWidget* parent);
    QPushButton* BookButton(int book) const;

private:
    std::vector<QPushButton*> buttons_;
};

class TFormSearchBible2Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TFormSearchBible2Dlg(QWidget* parent = nullptr);

    void SetLibrary(const TModuleLibrary* library) { library_ = library; }
    void SetMessages(TMessageService* messages) { messages_ = messages; }
    void SetHelp(std::function<void(int)> help);
    // The book the Book pop-up opens on (the Bible view's); 0 for none.
    void SetCurrentBook(int book) { currentBook_ = book; }

    // What the dialog does as it shows: method, preselected Bible, list, repaired range,
    // footnote option, focus on the text.
    void Prepare(const TSearchBiblePreselect& preselect);

    std::string SearchText() const;  // Windows-1252
    void SetSearchText(const std::string& text);
    int BibleIndex() const;          // into the library's Bibles; -1 for none
    TSearchMethod Method() const;
    TSearchBibleOptions Options() const;
    int RangeFirst() const { return rangeFirst_; }
    int RangeLast() const { return rangeLast_; }
    void SetRange(int first, int last);
    QString RangeText() const;

    QComboBox* BibleBox() const { return bibleBox_; }
    QComboBox* TextBox() const { return textBox_; }
    QPushButton* BookButton() const { return bookButton_; }
    QCheckBox* FootnotesBox() const { return options_[0]; }
    TDlgWordList* WordList() const { return wordList_; }
    // The pop-up the Book button opened last (null once closed).
    TBookPopup* BookPopup() const { return bookPopup_; }
    void ShowBookPopup();
    void UseWordList();
    void ChooseCustomRange();

private:
    const TZBBibleModule* SelectedBible() const;
    void BibleChanged();
    void ShowRange();

    const TModuleLibrary* library_ = nullptr;
    TMessageService* messages_ = nullptr;
    std::function<void(int)> help_;
    int currentBook_ = 0;
    int rangeFirst_ = 1, rangeLast_ = 31102;
    QComboBox* bibleBox_;
    QComboBox* textBox_;
    QButtonGroup* methods_;
    QCheckBox* options_[5];
    QLabel* rangeLabel_;
    QPushButton* bookButton_;
    QPushButton* helpButton_;
    TDlgWordList* wordList_;
    TSetSearchRangeDlg* rangeDialog_;
    TBookPopup* bookPopup_ = nullptr;
};

class TDlgSearchResource : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSearchResource(QWidget* parent = nullptr);
    // "Quick search in " + abbreviation, the word in the history box.
    void Prepare(const std::string& abbreviation, const std::string& word);
    std::string SearchText() const;  // Windows-1252
    QComboBox* TextBox() const { return textBox_; }
    void SetMessages(TMessageService* messages) { messages_ = messages; }

private:
    void DoSearch();
    QComboBox* textBox_;
    QLabel* libraryLink_;
    TMessageService* messages_ = nullptr;
};

}  // namespace kvx
