// TFormEnglishStrongs: the English-Strong's indexer window. The user types an English
// word of the KJV and sees every Strong's number it renders, with counts, definitions
// and verses, in an embedded resource view. The run itself and Go's checks are plain
// functions (library/english_strongs.h); this window shows and forwards.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace kvx {

class TFrameResourceView;
class TModuleLibrary;
class TViewHost;
struct TSettings;

class TFormEnglishStrongs : public QDialog {
    Q_OBJECT
public:
    // settings holds "EngStrBooks" and the "Book Text" appearance; help opens a topic.
    TFormEnglishStrongs(TModuleLibrary& library, TSettings& settings, TViewHost* host,
                        std::function<void(int)> help, QWidget* parent = nullptr);
    ~TFormEnglishStrongs() override;

    // The history of the word box ("ESI"), most recent first, Windows-1252.
    void SetHistory(const std::vector<std::string>& items);
    const std::vector<std::string>& History() const { return history_; }

    // Go: the box's text checked, put at the top of the history and indexed.
    void Go();
    // From another pane: the word lowered into the box, to the top of the history, and
    // indexed without Go's checks.
    void OpenForWord(const std::string& word);
    // One run; false (the page and the last word kept) when it failed.
    bool BuildEnglishStrongsIndex(const std::string& word);
    // The testament buttons: 0 both, 1 Old, 2 New; run again after a first run.
    void ChooseTestaments(int choice);

    const std::string& LastIndexedWord() const { return lastIndexedWord_; }
    TFrameResourceView* View() const { return view_; }
    QComboBox* WordBox() const { return wordBox_; }
    QAction* CopyAction() const { return actionCopy_; }
    QAction* SelectAllAction() const { return actionSelectAll_; }
    QAction* PrintAction() const { return actionPrint_; }
    QAction* LoadVersesAction() const { return actionLoadVerses_; }
    // Enables the actions as the state says (the idle update of the original).
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillHistoryBox();
    void ShowMessage(const std::string& text);
    void LoadVerses();

    TModuleLibrary& library_;
    TSettings& settings_;
    TViewHost* host_;
    std::function<void(int)> help_;
    std::vector<std::string> history_;
    std::string lastIndexedWord_;

    QComboBox* wordBox_;
    QPushButton* goButton_;
    QRadioButton* radioOT_;
    QRadioButton* radioNT_;
    QRadioButton* radioBoth_;
    TFrameResourceView* view_;
    QStatusBar* statusBar_;
    QAction* actionCopy_;
    QAction* actionSelectAll_;
    QAction* actionPrint_;
    QAction* actionLoadVerses_;
    QAction* actionClose_;
};

}  // namespace kvx
