// The import commands and the English-Strong's indexer command of the main window.
#include "app/main_window_import.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>

#include "app/main_window.h"
#include "library/settings.h"
#include "library/settings_windows.h"
#include "modules/legacy_import.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/profile_file.h"
#include "platform/qt/app_folders.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/message_service.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/english_strongs_window.h"
#include "views/legacy_import_windows.h"
#include "views/view_display.h"

namespace kvx {
namespace {

constexpr int kImportHelpTopic = 1520;
constexpr char kIndexerPlacement[] = "FormESI";

const char kWarn3x[] =
    "This function allows you to convert an old <i>Karvelindorax 3.x Note Set</i> into a <i>Karvelindorax 5 "
    "Commentary Module</i>. This function is intended for use with user-created note sets and should not be used "
    "for converting note sets which were included with Karvelindorax 3.<br><br>A Karvelindorax 5 user module will "
    "be created from your old note set. The existing note set files will not be erased or altered.";
const char kWarn4x[] =
    "This function allows you to convert a user module created with Karvelindorax 4 into a Karvelindorax 5 user "
    "module.<br><br>After clicking OK, specify the existing Karvelindorax 4 user module to convert.<br><br>A "
    "Karvelindorax 5 user module will be created from your old module. The existing module file will not be erased "
    "or altered.";

}  // namespace

TLegacyCommands::TLegacyCommands(TMain& main, THelp* help) : QObject(&main), main_(main), help_(help) {
    setObjectName(QStringLiteral("LegacyCommands"));
    ChooseFile = [this](const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(&main_, caption, folder, filter);
    };
    // The rows of the command table get their work here.
    import3x_ = main.Action("ActionImport3x");
    import4x_ = main.Action("ActionImport4x");
    esi_ = main.Action("ActionESI");
    main.BindAction("ActionImport3x", {[this] { Import3x(); }});
    main.BindAction("ActionImport4x", {[this] { Import4x(); }});
    main.BindAction("ActionESI", {[this] { ShowIndexer(); }});

    main.BibleView()->SetEnglishStrongsCommand([this](const std::string& word) { OpenIndexerForWord(word); });
    indexer_ = new TFormEnglishStrongs(main.Library(), Settings(), &main, [this](int topic) { Help(topic); }, &main);
}

void TLegacyCommands::PrepareIndexer() {
    indexerUsed_ = true;
    // The settings file is known once the main window has started, which is after its
    // menus are made: the history and placement are read at the window's first use.
    if (!settingsFile_.empty() || main_.SettingsFile().empty()) return;
    settingsFile_ = main_.SettingsFile();
    const TProfileFile file = TProfileFile::Load(settingsFile_);
    indexer_->SetHistory(ReadHistoryList(file, kHistoryEnglishStrongs));
    if (auto placement = ReadWindowPlacement(file, kIndexerPlacement)) {
        indexer_->setGeometry(placement->Left, placement->Top, placement->Right - placement->Left,
                              placement->Bottom - placement->Top);
        placed_ = true;
    }
}

TLegacyCommands::~TLegacyCommands() {
    // The history and the placement go into the settings file at the end of the run
    // that used the window, beside what the settings store wrote there.
    // The main window is being torn down (this object is its child): only what this
    // object holds is used here.
    if (!indexerUsed_ || settingsFile_.empty() || !indexer_) return;
    try {
        TProfileFile file = TProfileFile::Load(settingsFile_);
        // "Clear history lists at exit" has emptied the lists already.
        if (!Settings().ClearMRUs) WriteHistoryList(file, kHistoryEnglishStrongs, indexer_->History());
        const QRect r = indexer_->geometry();
        WriteWindowPlacement(file, kIndexerPlacement, {r.left(), r.top(), r.right() + 1, r.bottom() + 1, false});
        file.Save(settingsFile_);
    } catch (const Exception&) {
        // A settings file that cannot be written loses the history, nothing else.
    }
}

TLegacyCommands* TLegacyCommands::Of(TMain& main) {
    return main.findChild<TLegacyCommands*>(QStringLiteral("LegacyCommands"), Qt::FindDirectChildrenOnly);
}

void TLegacyCommands::Help(int topic) {
    if (help_) help_->ShowTopic(topic);
}

void TLegacyCommands::ShowIndexer() {
    PrepareIndexer();
    if (!indexer_->isVisible()) {
        // Centred on the main window the first time.
        if (!placed_) {
            indexer_->move(main_.geometry().center() - QPoint(indexer_->width() / 2, indexer_->height() / 2));
            placed_ = true;
        }
        indexer_->show();
    }
    indexer_->raise();
    indexer_->activateWindow();
    indexer_->WordBox()->setFocus();
}

void TLegacyCommands::OpenIndexerForWord(const std::string& word) {
    ShowIndexer();
    indexer_->OpenForWord(word);
}

void TLegacyCommands::Import3x() { RunImport(true); }
void TLegacyCommands::Import4x() { RunImport(false); }

void TLegacyCommands::RunImport(bool noteSet) {
    TSettings& settings = Settings();
    bool& warn = noteSet ? settings.WarnImport3x : settings.WarnImport4x;
    if (warn) {
        TFormWarnInfo info(noteSet ? QStringLiteral("Import Note Set") : QStringLiteral("Import User Module"),
                           QString::fromUtf8(noteSet ? kWarn3x : kWarn4x), [this] { Help(kImportHelpTopic); }, &main_);
        const int result = main_.Messages().Exec(info);
        if (info.DoNotShowAgain()) warn = false;
        if (result != QDialog::Accepted) return;
    }
    main_.ShowStatus("Running Import process...");
    const std::string start = ImportStartFolder(noteSet, QDir::homePath().toStdString(), DocumentsFolder());
    const QString file =
        noteSet ? ChooseFile(QStringLiteral("Import Karvelindorax 3.x Note Set"), QString::fromStdString(start),
                             QStringLiteral("Karvelindorax 3.x Note Sets (*.NMI *.nmi)"))
                : ChooseFile(QStringLiteral("Import Karvelindorax 4.x User Module"), QString::fromStdString(start),
                             QStringLiteral("Karvelindorax 4.x User Modules (*.zbk *.zbc *.ZBK *.ZBC)"));
    if (file.isEmpty()) {
        main_.ShowStatus("");
        return;
    }
    const std::string path = file.toStdString();

    TFormImportProgress progress(&main_, true);
    TLegacyImportOptions options;
    options.Bible = main_.Library().KJVBible();
    options.UserFolder = main_.UserModuleFolder();
    for (const auto& item : main_.Library().ModuleNamesInUse().Items()) options.NamesInUse.push_back(item.Name);
    options.Progress = &progress;
    options.StopRequested = [&progress] { return progress.StopRequested(); };
    options.AskNames = [&](TImportNames& names) {
        const bool commentary = noteSet || LegacyFileKindOf(path) == TLegacyFileKind::Commentary;
        TImportNameDialog dialog(
            QString::fromStdString(names.Caption), names.Label, names.Title, names.Abbreviation,
            [&](const std::string& title, const std::string& abbreviation) {
                return CheckImportNames(title, abbreviation, options.NamesInUse, options.UserFolder, commentary);
            },
            [this, topic = names.HelpTopic] { Help(topic); },
            [this](const std::string& message) {
                main_.Messages().Show(TMessageKind::Error, "", AnsiToUtf8(message));
            },
            &main_);
        if (main_.Messages().Exec(dialog) != QDialog::Accepted) return false;
        names.Title = dialog.Title();
        names.Abbreviation = dialog.Abbreviation();
        progress.Begin();
        return true;
    };

    const TLegacyImportResult result = noteSet ? Import3xNoteSet(path, options) : Import4xModule(path, options);
    progress.hide();
    main_.ShowStatus("");
    switch (result.Status) {
        case TLegacyImportResult::TStatus::Cancelled: return;
        case TLegacyImportResult::TStatus::Stopped:
            main_.Messages().Show(TMessageKind::Information, "", result.Message);
            return;
        case TLegacyImportResult::TStatus::Failed:
            main_.Messages().Show(TMessageKind::Error, "", AnsiToUtf8(result.Message));
            return;
        case TLegacyImportResult::TStatus::Created: break;
    }
    ReloadUserModules(result.IsCommentary);
    const std::string folder = main_.UserModuleFolder();
    main_.Messages().Show(TMessageKind::Information, "",
                          noteSet ? "Conversion successful. The imported Note Set has been placed in \n" + folder +
                                        "\nas a user-created commentary and is now available for use."
                                  : "Conversion successful. The imported module has been placed in \n" + folder +
                                        "\n and is now available for use.");
    if (!result.Unread.empty())
        main_.Messages().Show(TMessageKind::Warning, "", AnsiToUtf8(UnreadEntriesMessage(result)));
}

void TLegacyCommands::ReloadUserModules(bool commentary) {
    TModuleLibrary& library = main_.Library();
    if (commentary) {
        library.LoadCommentaryFolder(main_.UserModuleFolder());
        library.OrderCommentaries();
        library.CollectUserCommentaries();
        main_.CommentaryView()->SetLibrary(library);
        main_.CommentaryView()->SetCommentaries(library.CommentaryModules());
    } else {
        library.LoadBookFolder(main_.UserModuleFolder());
        library.OrderBooks();
        library.FindSpecialModules();
        main_.BookView()->SetLibrary(library);
        main_.BookView()->SetBooks(library.BookModules());
    }
    main_.RebuildLibraryMenus();
}

}  // namespace kvx
