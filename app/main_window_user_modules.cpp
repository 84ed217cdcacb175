// User modules in the main window (see main_window_user_modules.h).
#include "app/main_window_user_modules.h"

#include <QAction>
#include <QApplication>
#include <QSessionManager>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "library/settings.h"
#include "library/user_editor.h"
#include "modules/user_module.h"
#include "platform/ansi_text.h"
#include "platform/qt/message_service.h"
#include "refs/parse_refs.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/editor_form.h"
#include "views/import_name_dialog.h"
#include "views/import_progress.h"
#include "views/view_display.h"

namespace kvx {

TUserModuleCommands::TUserModuleCommands(TMain& main) : QObject(&main), main_(main) {
    main_.installEventFilter(this);
    // A desktop log-out closes without asking; unsaved text is kept as a draft.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { KeepDraftForForcedClose(); });
    main_.CommentaryView()->SetEditorLink(this);
    main_.BookView()->SetEditorLink(this);

    // The command table's rows for creating modules get their work here.
    main_.BindAction("ActionNewCommentary", {[this] { CreateUserModule(true); }});
    main_.BindAction("ActionNewBook", {[this] { CreateUserModule(false); }});
}

bool TUserModuleCommands::EditorShowing() const { return editor_ && editor_->isVisible(); }

const QWidget* TUserModuleCommands::ExistingEditorWindow() const { return editor_; }

TEditorForm& TUserModuleCommands::Editor() {
    if (!editor_) {
        editor_ = new TEditorForm(main_.Messages(), *main_.Library().KJVBible(), &main_);
        editor_->setWindowFlag(Qt::Window);
        editor_->installEventFilter(this);
        editor_->SetDraftFile(main_.SettingsFolder() + kDraftFileName);
        main_.PlaceWindow(*editor_, kEditorFormSection);
        connect(editor_, &TEditorForm::EntrySaved, this, [this](TZBDictionaryModule* module, int entry) {
            if (module->IsCommentary()) {
                const int index = main_.Library().IndexOfCommentary(module);
                main_.CommentaryView()->ReloadCommentaries(main_.Library().CommentaryModules());
                main_.CommentaryView()->ShowComment(index, entry, 0, 0, true);
            } else {
                main_.BookView()->SelectBook(*module);
                main_.BookView()->OpenEntry(entry, kNoHighlightVerse, 0);
            }
            UserModuleChanged(*module);
        });
    }
    const TSettings& s = Settings();
    TEditorForm::TOptions options;
    options.RawHtml = s.EditorRawHTML;
    options.StayOnTop = s.EditorStayOnTop;
    options.CmtText = s.CmtText;
    options.BookText = s.BookText;
    editor_->SetOptions(options);
    return *editor_;
}

TFormImportProgress& TUserModuleCommands::ProgressWindow() {
    if (!progress_) progress_ = new TFormImportProgress(&main_);
    return *progress_;
}

void TUserModuleCommands::UserModuleChanged(TZBDictionaryModule&) {
    // Verse links of the Bible view and the lists follow the user modules.
    if (main_.BibleView()) main_.BibleView()->Refresh();
    main_.CommentaryView()->UpdateEditCommands();
    main_.BookView()->UpdateEditCommands();
}

void TUserModuleCommands::OpenCommentaryEditor(int userIndex, int entry) {
    const auto& users = main_.Library().UserCommentaryModules();
    if (userIndex < 0 || static_cast<size_t>(userIndex) >= users.size()) return;
    Editor().OpenEditor(*users[static_cast<size_t>(userIndex)], entry);
}

bool TUserModuleCommands::EditAtStart(const std::string& abbreviation, const std::string& key) {
    TModuleLibrary& library = main_.Library();
    const TZBBibleModule* kjv = library.KJVBible();
    for (const auto& c : library.CommentaryModules()) {
        if (c->ReadOnly() || !AnsiSameText(c->Abbreviation(), abbreviation)) continue;
        int32_t stop = 0;
        TVerseRangeList ranges;
        ParseRefs(key, *kjv, stop, ranges);
        if (ranges.empty() || ranges[0].First < 1 || ranges[0].First > c->EntryCount()) break;
        Editor().OpenEditor(*c, ranges[0].First - 1);
        return true;
    }
    for (const auto& b : library.BookModules()) {
        if (b->ReadOnly() || !AnsiSameText(b->Abbreviation(), abbreviation)) continue;
        const auto& titles = b->EntryTitles();
        for (size_t i = 0; i < titles.size(); ++i)
            if (AnsiSameText(titles[i], key)) {
                Editor().OpenEditor(*b, static_cast<int>(i));
                return true;
            }
    }
    main_.Messages().Show(TMessageKind::Error, "Editor",
                          AnsiToUtf8("No user module " + abbreviation + " with the entry " + key + "."));
    return false;
}

bool TUserModuleCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &main_ && event->type() == QEvent::Close && editor_ && editor_->isVisible()) {
        // The main window closes only when the editor agrees.
        if (!editor_->close()) {
            event->ignore();
            return true;
        }
    }
    if (watched == editor_ && event->type() == QEvent::Hide) main_.RememberPlacement(kEditorFormSection, *editor_);
    if (watched == editor_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
        main_.CommentaryView()->UpdateEditCommands();
        main_.BookView()->UpdateEditCommands();
    }
    return QObject::eventFilter(watched, event);
}

namespace {
std::vector<TModuleNames> LoadedNames(const TModuleLibrary& library, const TZBDictionaryModule* exempt, int& index) {
    std::vector<TModuleNames> names;
    index = -1;
    for (const auto& b : library.BibleModules()) names.push_back({b->ModuleName(), b->Abbreviation()});
    for (const auto& c : library.CommentaryModules()) {
        if (c.get() == exempt) index = static_cast<int>(names.size());
        names.push_back({c->ModuleName(), c->Abbreviation()});
    }
    for (const auto& b : library.BookModules()) {
        if (b.get() == exempt) index = static_cast<int>(names.size());
        names.push_back({b->ModuleName(), b->Abbreviation()});
    }
    return names;
}
}  // namespace

void TUserModuleCommands::CreateUserModule(bool commentary) {
    TModuleLibrary& library = main_.Library();
    if (!library.KJVBible()) return;
    int exempt = -1;
    TImportNameDlg dialog(main_.Messages(), LoadedNames(library, nullptr, exempt), -1, &main_);
    dialog.setWindowTitle(commentary ? QStringLiteral("Create User Commentary") : QStringLiteral("Create User Book"));
    dialog.SetExplanation(commentary ? QStringLiteral("Specify commentary title and abbreviation.")
                                     : QStringLiteral("Specify book title and abbreviation."));
    if (main_.Messages().Exec(dialog) != QDialog::Accepted) return;
    const std::string folder = main_.UserModuleFolder();
    const bool ok = commentary ? CreateUserCommentary(dialog.Title(), dialog.Abbreviation(), folder, *library.KJVBible())
                               : CreateUserBook(dialog.Title(), dialog.Abbreviation(), folder, *library.KJVBible());
    if (!ok) {
        main_.Messages().Show(TMessageKind::Error, "Error",
                              commentary ? "Error creating user commentary." : "Error creating user book.");
        return;
    }
    const int entry = main_.CommentaryView()->CurrentVerseIndex();
    if (commentary)
        library.LoadCommentaryFolder(folder);
    else
        library.LoadBookFolder(folder);
    AfterLibraryChange(commentary, dialog.Abbreviation(), entry);
}

void TUserModuleCommands::AfterLibraryChange(bool commentary, const std::string& abbreviation, int commentaryEntry) {
    TModuleLibrary& library = main_.Library();
    if (commentary) {
        library.OrderCommentaries();
        library.CollectUserCommentaries();
    } else {
        library.OrderBooks();
    }
    main_.RebuildLibraryMenus();
    if (commentary) {
        const auto& all = library.CommentaryModules();
        int index = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->Abbreviation() == abbreviation) index = static_cast<int>(i);
        main_.CommentaryView()->ReloadCommentaries(all);
        main_.CommentaryView()->ShowComment(index, std::max(commentaryEntry, 0), 0, 0, true);
    } else {
        const auto& all = library.BookModules();
        main_.BookView()->ReloadBooks(all);
        for (const auto& b : all)
            if (b->Abbreviation() == abbreviation) {
                main_.BookView()->SelectBook(*b);
                main_.BookView()->OpenEntry(0, 0, 0);
            }
    }
    main_.CommentaryView()->UpdateEditCommands();
    main_.BookView()->UpdateEditCommands();
}

void TUserModuleCommands::RenameUserModule(TZBDictionaryModule& module) {
    if (editor_ && editor_->isVisible()) {
        main_.Messages().Show(TMessageKind::Information, "", "Please close the editor before renaming a user module.");
        return;
    }
    const bool commentary = module.IsCommentary();
    int exempt = -1;
    std::vector<TModuleNames> names = LoadedNames(main_.Library(), &module, exempt);
    TImportNameDlg dialog(main_.Messages(), std::move(names), exempt, &main_);
    dialog.setWindowTitle(commentary ? QStringLiteral("Rename User Commentary") : QStringLiteral("Rename User Book"));
    dialog.SetExplanation(AnsiText(module.ModuleName() + " (" + module.Abbreviation() + ")"));
    dialog.SetNames(AnsiText(module.ModuleName()), AnsiText(module.Abbreviation()));
    if (main_.Messages().Exec(dialog) != QDialog::Accepted) return;
    const std::string oldFile = module.FileName(), oldTitle = module.ModuleName(), oldAbbreviation = module.Abbreviation();
    if (!SetNameAndAbbreviation(module, dialog.Title(), dialog.Abbreviation()))
        main_.Messages().Show(TMessageKind::Error, "Error",
                              "Renaming failed -- it may be necessary to restart Karvelindorax.");
    main_.Library().ModuleRenamed(module, oldFile, oldTitle, oldAbbreviation);
    AfterLibraryChange(commentary, module.Abbreviation(), main_.CommentaryView()->CurrentVerseIndex());
}

void TUserModuleCommands::KeepDraftForForcedClose() {
    if (editor_ && editor_->isVisible()) editor_->KeepDraftAndClose();
}

TUserModuleCommands* InstallUserModuleCommands(TMain& main) { return new TUserModuleCommands(main); }

}  // namespace kvx
