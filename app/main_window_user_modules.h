// The main window's part in user modules: the editor (made on first use) and the
// build progress window, the panes' user-module commands connected to them, the
// close of the main window waiting for the editor's agreement, the create and
// rename commands, and the refresh after a change.
#pragma once

#include <QObject>

#include "views/editor_link.h"

class QMenu;
class QWidget;

namespace kvx {

// The settings section that keeps the editor's placement.
inline constexpr const char* kEditorFormSection = "EditorForm";

class TEditorForm;
class TFormImportProgress;
class TMain;

class TUserModuleCommands : public QObject, public TEditorLink {
    Q_OBJECT
public:
    explicit TUserModuleCommands(TMain& main);

    TEditorForm* ExistingEditor() override { return editor_; }
    TEditorForm& Editor() override;
    TFormImportProgress& ProgressWindow() override;
    void UserModuleChanged(TZBDictionaryModule& module) override;

    // The editor at the entry of the user module with that abbreviation: a
    // commentary's verse by reference, a book's entry by title. False with a message
    // when there is no such module or entry.
    bool EditAtStart(const std::string& abbreviation, const std::string& key);

    void CreateUserModule(bool commentary);
    void RenameUserModule(TZBDictionaryModule& module);
    // The editor is up: modules may not be renamed or deleted under it.
    bool EditorShowing() const;
    const QWidget* ExistingEditorWindow() const;
    void OpenCommentaryEditor(int userIndex, int entry);
    // The program is made to close: the editor's unsaved text goes to its draft.
    void KeepDraftForForcedClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AfterLibraryChange(bool commentaries, const std::string& abbreviation, int commentaryEntry);

    TMain& main_;
    TEditorForm* editor_ = nullptr;
    TFormImportProgress* progress_ = nullptr;
};

// Made once by the main window after a complete start; returns the object, owned by
// the main window.
TUserModuleCommands* InstallUserModuleCommands(TMain& main);

}  // namespace kvx
