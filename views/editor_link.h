// What the panes need of the user-module editor and of the main window around it:
// the editor (made on first use), the progress window for rebuilds, and the
// refresh of the other views after a user module changed. The main window
// implements it; the panes hold it, so they never reach into the main window.
#pragma once

namespace kvx {

class TEditorForm;
class TFormImportProgress;
class TZBDictionaryModule;

class TEditorLink {
public:
    virtual ~TEditorLink() = default;
    // Null until the editor was first needed.
    virtual TEditorForm* ExistingEditor() = 0;
    // The editor, made on first use.
    virtual TEditorForm& Editor() = 0;
    virtual TFormImportProgress& ProgressWindow() = 0;
    // A user module's entries changed: the table of contents, the Bible and the verse
    // lists are refreshed.
    virtual void UserModuleChanged(TZBDictionaryModule& module) = 0;
};

}  // namespace kvx
