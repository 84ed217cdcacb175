// The main window's small windows: the information window (installed modules, module
// information) and the library table of contents, with their placements.
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <QTreeView>

#include "app/main_window.h"
#include "app/main_window_user_modules.h"
#include "library/main_commands.h"
#include "library/update_check.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "views/view_display.h"
#include "platform/qt/message_service.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/info_window.h"
#include "views/resource_view.h"
#include "views/toc_window.h"

namespace kvx {

namespace {

constexpr const char* kInfoForm = "InfoForm";
constexpr const char* kTocForm = "TOCForm";

TWindowPlacement PlacementOf(const QWidget& window) {
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    return {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height(),
            window.isMaximized()};
}

}  // namespace

void TMain::PlaceWindow(QWidget& window, const char* section) {
    const auto stored = placements_.find(section);
    if (stored == placements_.end()) {
        // Centred on the main window until the user places it.
        window.move(geometry().center() - window.rect().center());
        return;
    }
    const TWindowPlacement& p = stored->second;
    window.setGeometry(p.Left, p.Top, p.Right - p.Left, p.Bottom - p.Top);
    if (p.Maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void TMain::RememberPlacement(const char* section, const QWidget& window) { placements_[section] = PlacementOf(window); }

void TMain::RememberWindowPlacements() {
    if (infoWindow_ && infoWindow_->isVisible()) placements_[kInfoForm] = PlacementOf(*infoWindow_);
    if (tocWindow_ && tocWindow_->isVisible()) placements_[kTocForm] = PlacementOf(*tocWindow_);
    if (const auto* userModules = findChild<TUserModuleCommands*>())
        if (const QWidget* editor = userModules->ExistingEditorWindow(); editor && editor->isVisible())
            placements_[kEditorFormSection] = PlacementOf(*editor);
}

TFormInfoWindow* TMain::InfoWindow() {
    if (!infoWindow_) {
        infoWindow_ = new TFormInfoWindow(this);
        infoWindow_->SetServices(this, library_);
        PlaceWindow(*infoWindow_, kInfoForm);
        connect(infoWindow_, &QDialog::finished, this,
                [this] { placements_[kInfoForm] = PlacementOf(*infoWindow_); });
    }
    return infoWindow_;
}

void TMain::ShowInformationWindow(const std::string& html, const std::string& caption) {
    TFormInfoWindow* window = InfoWindow();
    window->ShowInformation(html, caption, "");
    Messages().Exec(*window);
}

bool TMain::ShowResourceInformation(const TZBDictionaryModule& module) {
    const TModuleInformation info = ResourceInformation(module);
    ShowInformationWindow(info.Html, info.Caption);
    return true;
}

TFormTOC* TMain::TocWindow() {
    if (!tocWindow_) {
        tocWindow_ = new TFormTOC(this);
        PlaceWindow(*tocWindow_, kTocForm);
        connect(tocWindow_, &TFormTOC::PlaceChosen, this, [this](const TTocTarget& target) {
            using TKind = TTocTarget::TKind;
            switch (target.Kind) {
                case TKind::BibleVerse:
                    ShowBible(target.Module);
                    ShowBibleVerse(target.Index, false);
                    break;
                case TKind::BookEntry:
                    ShowBookEntry(*library_.BookModules()[static_cast<size_t>(target.Module)], target.Index, 0);
                    break;
                case TKind::CommentaryEntry: ShowCommentaryEntry(target.Module, target.Index); break;
                case TKind::None: break;
            }
        });
    }
    return tocWindow_;
}

void TMain::RefreshTableOfContents() {
    if (tocWindow_) tocWindow_->Rebuild(library_);
}

void TMain::DeleteUserModule(const TZBDictionaryModule* module) {
    if (!module || module->ReadOnly()) return;
    if (const auto* userModules = findChild<TUserModuleCommands*>(); userModules && userModules->EditorShowing()) {
        Messages().Show(TMessageKind::Information, "", "Please close the editor before deleting a user module.");
        return;
    }
    const std::string question = Format("Are you sure you wish to delete the entire user module %s (%s)?",
                                        module->Abbreviation().c_str(), module->ModuleName().c_str());
    if (!Messages().Ask("", AnsiToUtf8(question))) return;
    const bool commentary = module->IsCommentary();
    const int entry = commentaryView_->CurrentVerseIndex();
    const int bibleIndex = bibleView_->CurrentIndex();
    const int verse = bibleView_->CurrentVerse();
    std::unique_ptr<TZBDictionaryModule> reader = library_.RemoveResourceModule(module);
    if (!reader) return;
    const std::string fileName = reader->FileName();
    RebuildLibraryMenus();
    // Every view lets go of the module before its reader is freed.
    if (commentary) {
        const auto& commentaries = library_.CommentaryModules();
        commentaryView_->SetCommentaries(commentaries);
        if (commentaries.empty()) {
            commentaryView_->ResourceView()->Clear();
            commentaryPanel_->hide();
        } else {
            commentaryView_->ShowComment(0, std::max(entry, 0));
        }
    } else {
        const auto& books = library_.BookModules();
        bookView_->SetBooks(books);
        if (books.empty()) {
            bookView_->ResourceView()->Clear();
            bookPanel_->hide();
        } else {
            bookView_->ShowBookEntry(*books.front(), 0);
        }
    }
    bibleView_->SetLibrary(library_);
    bibleView_->SelectBibleTab(std::max(bibleIndex, 0));
    if (verse > 0) bibleView_->GoToVerse(verse);
    RefreshTableOfContents();
    reader.reset();
    // Our own trash rather than Qt's, which without a desktop puts the file into the
    // working folder.
    if (!MoveToTrash(fileName)) {
        std::error_code ec;
        std::filesystem::remove(fileName, ec);
    }
    actionsDirty_ = true;
}

bool TMain::ExportUserModuleTo(const TZBDictionaryModule& module, const std::string& fileName) {
    const std::string text = UserModuleExportText(module, *library_.KJVBible(), ProgramVersion());
    if (text.empty()) {
        Messages().Show(TMessageKind::Information, "", kNothingToExportMessage);
        return false;
    }
    return WriteOutgoingFile(fileName, text, "The module could not be exported to %s: %s");
}

void TMain::ExportUserModule(const TZBDictionaryModule& module) {
    if (UserModuleExportText(module, *library_.KJVBible(), ProgramVersion()).empty()) {
        Messages().Show(TMessageKind::Information, "", kNothingToExportMessage);
        return;
    }
    const std::string caption =
        (module.IsCommentary() ? "Export User Commentary: " : "Export User Book: ") + module.Abbreviation();
    QFileDialog save(this, AnsiText(caption),
                     QString::fromStdString(context_.DocumentsFolder) + AnsiText(module.Abbreviation() + ".txt"));
    save.setObjectName(QStringLiteral("SaveDialogUserModule"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setNameFilter(QStringLiteral("Text files (*.txt)"));
    save.setDefaultSuffix(QStringLiteral("txt"));
    if (Messages().Exec(save) != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
    ExportUserModuleTo(module, save.selectedFiles().front().toStdString());
}

void TMain::BindWindowActions() {
    BindAction("ActionShowInstalledModules",
               {[this] { ShowInformationWindow(InstalledModulesHtml(library_), "Installed Modules"); }, {}, {}, {}});
    BindAction("ActionTOC", {[this] {
                                 TFormTOC* toc = TocWindow();
                                 toc->Rebuild(library_);
                                 toc->show();
                                 toc->raise();
                                 toc->activateWindow();
                                 toc->Tree()->setFocus();
                             },
                             {}, {}, {}});
}

}  // namespace kvx
