// TEditorForm ("Editor"): the window in which the user writes one entry of a user
// book or one comment of a user commentary, visually (a rich-text editor) or as raw
// HTML. Verse links appear in their typed form "#Joh 3:16|" and are stored as links
// again on saving. Other panes send links into it while an entry is open. What it
// shows and what a save stores are decided in library/user_editor.h.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "render/display_options.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTextEdit;
class QToolBar;

namespace kvx {

class TFormImportProgress;
class TMessageService;
class TZBBibleModule;
class TZBDictionaryModule;

class TEditorForm : public QMainWindow {
    Q_OBJECT
public:
    // The settings the editor reads when an entry is opened.
    struct TOptions {
        bool RawHtml = false;    // "EditorRawHTML"
        bool StayOnTop = true;   // "EditorStayOnTop"
        TPropertiesResourceView CmtText;
        TPropertiesResourceView BookText;
    };

    TEditorForm(TMessageService& messages, const TZBBibleModule& kjv, QWidget* parent = nullptr);
    ~TEditorForm() override;

    void SetOptions(const TOptions& options) { options_ = options; }
    // Where unsaved text goes when the program is made to close; empty: nowhere.
    void SetDraftFile(const std::string& path) { draftFile_ = path; }
    // The program is made to close (log-out, a termination signal): unsaved text is
    // written to the draft file and the window closes without asking. True when
    // nothing was lost.
    bool KeepDraftAndClose();
    // The entry (a book's entry number, a commentary's verse number minus 1) opened
    // for editing; refused with a message while another entry is being edited.
    void OpenEditor(TZBDictionaryModule& module, int entry);
    // Replaces the selection: as text in raw mode, as HTML in visual mode (so an
    // anchor becomes a link). Text is Windows-1252.
    void InsertAtCaret(const std::string& text);
    bool EntryOpen() const { return entryOpen_; }
    TZBDictionaryModule* EditedModule() const { return module_; }
    int EditedEntry() const { return entry_; }

    // The close query: true when the window may close (saved, discarded, or nothing
    // to save); false when the user cancelled. The main window asks it first.
    bool CloseQuery();
    // ActionSave; true when the entry was stored.
    bool Save();
    bool Modified() const;
    bool RawMode() const;
    // Switches between visual and raw editing (ActionEditSource).
    void SwitchMode();

    QTextEdit* Visual() const { return visual_; }
    QPlainTextEdit* Raw() const { return raw_; }
    QAction* Action(const std::string& name) const;
    QString StatusMessage() const;
    QFontComboBox* FontBox() const { return fontBox_; }
    QComboBox* SizeBox() const { return sizeBox_; }

signals:
    // After a successful save: the panes show the entry again and refresh.
    void EntrySaved(kvx::TZBDictionaryModule* module, int entry);
    // After every save attempt: the table of contents is refreshed.
    void SaveAttempted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* MakeAction(const char* name, const QString& caption, const QString& hint, const QKeySequence& key,
                        bool visualOnly);
    void BuildMenusAndToolbars();
    void ShowMode(bool raw);
    void UpdateState();
    void Toggle(const char* what);
    void Align(Qt::Alignment alignment);
    void List(int style);
    void Indent(int delta);
    void ChooseColour(bool background);
    void ApplySize(int index);
    QString CurrentHtmlForSave() const;
    void SetStatus(const QString& text);

    TMessageService& messages_;
    const TZBBibleModule& kjv_;
    TOptions options_;
    TFormImportProgress* progress_;
    QStackedWidget* stack_;
    QTextEdit* visual_;
    QPlainTextEdit* raw_;
    QToolBar* formatBar_;
    QFontComboBox* fontBox_;
    QComboBox* sizeBox_;
    QLabel* message_;
    QLabel* capsLock_;
    QLabel* insertState_;
    std::map<std::string, QAction*> actions_;
    TZBDictionaryModule* module_ = nullptr;
    int entry_ = -1;
    bool entryOpen_ = false;
    bool closing_ = false;
    bool openedVisual_ = false;
    bool updating_ = false;
    std::string draftFile_;
};

}  // namespace kvx
