// The main window's start-up sequence, first idle moment and orderly close.
#include "app/main_window.h"
#include "app/main_window_search.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "app/main_window_user_modules.h"
#include "library/active_resources.h"
#include "library/settings.h"
#include "library/settings_windows.h"
#include "app/splash_window.h"
#include "library/startup_files.h"
#include "app/startup_forms.h"
#include "library/startup_state.h"
#include "library/update_check.h"
#include "platform/ansi_text.h"
#include "platform/file_util.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/error_display.h"
#include "platform/qt/message_service.h"
#include "platform/qt/system_colors.h"
#include "platform/exception.h"
#include "platform/qt/window_activation.h"
#include "platform/user_folders.h"
#include "views/bible_view.h"
#include "views/comment_view.h"
#include "views/dict_view.h"
#include "views/image_view.h"
#include "views/verse_list_view.h"

namespace kvx {

namespace {

constexpr const char* kMainFormSection = "MainForm";
constexpr const char* kInfoFormSection = "InfoForm";
constexpr const char* kTocFormSection = "TOCForm";
// The window's size until a saved placement gives another, cut to a smaller screen.
constexpr int kDesignedWidth = 1100;
constexpr int kDesignedHeight = 760;

void RemoveFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// The index of the last module, down to index 1, abbreviated exactly so; 0 when none is.
template <typename TArray>
int LastIndexOf(const TArray& modules, const std::string& abbreviation) {
    for (size_t i = modules.size(); i-- > 1;)
        if (modules[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return 0;
}

// A saved window rectangle that the user can still reach: on a screen that is there
// now (screens come and go), and no larger than it.
std::optional<QRect> FitOnScreen(const QRect& rect) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (!area.intersects(rect)) continue;
        return QRect(rect.topLeft(), QSize(std::min(rect.width(), area.width()), std::min(rect.height(), area.height())));
    }
    return std::nullopt;
}

}  // namespace

TMain::TMain(const TProgramContext& context, QWidget* parent) : QMainWindow(parent), context_(context) {
    setWindowTitle(QString::fromUtf8(kMainWindowTitle));
    setObjectName(QStringLiteral("Main"));
    QSize size(kDesignedWidth, kDesignedHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    CreatePanels();
    CreateMenus();
    BindActions();
    BindSearchActions();
    CreateToolbars();
    startupSucceeded_ = RunStartupSequence();
    if (!startupSucceeded_) {
        delete splash_;
        return;
    }
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMain::OnAboutToBlock);
    InstallUserModuleCommands(*this);
}

TMain::~TMain() { delete splash_; }

void TMain::SetStartupForms(TFormQuickStart* quickStart, TFormCheckUpdateReminder* reminder) {
    quickStart_ = quickStart;
    updateReminder_ = reminder;
}

std::string TMain::LayoutFile() const { return settingsFolder_ + kLastLayoutFile; }

void TMain::SetSplashStatus(const char* status) {
    if (splash_) splash_->SetStatus(QString::fromUtf8(status));
}

void TMain::Fail(const std::string& message) {
    // The splash stays on top of everything; the message must not hide behind it.
    if (splash_) splash_->hide();
    context_.Messages->Show(TMessageKind::Error, "", message);
}

bool TMain::RunStartupSequence() {
    TStartupState& state = StartupState();
    state = TStartupState{};

    // Settings folder; without a configuration folder the program folder stands in.
    const TSettingsLocation location = ResolveSettingsLocation(context_.ConfigFolder, context_.ProgramPath);
    settingsFolder_ = location.Folder;
    settingsFile_ = location.SettingsFile;
    if (location.PerUser) {
        ForceFolders(settingsFolder_);
        dcontentFile_ = settingsFolder_ + kDContentFile;
    }

    // The last layout is used once: a layout that breaks the start must not break the next.
    const std::string layoutFile = LayoutFile();
    if (FileExists(layoutFile)) {
        try {
            RestoreLayout(layoutFile);
            RemoveFile(layoutFile);
        } catch (const std::exception&) {
            RemoveFile(layoutFile);
            Fail(kLayoutErrorMessage);
            state.StartupFailed = true;
            if (context_.Errors) context_.Errors->SetSilent(true);
            return false;
        }
    } else {
        state.DefaultLayoutPending = true;
    }

    const std::string documents = context_.DocumentsFolder.empty() ? settingsFolder_ : context_.DocumentsFolder;
    userModuleFolder_ = documents + kUserModuleFolderName;
    ForceFolders(userModuleFolder_);

    splash_ = new TSplashWindow(ProgramVersion());
    splash_->SetStatus(QStringLiteral("Initializing..."));

    // A machine without a printer still prints: the print dialog always offers a PDF
    // file. Only where there is no print dialog at all is printing refused.
    state.NoPrinter = !QT_CONFIG(printdialog);

    TProfileFile profile;
    try {
        profile = TProfileFile::Load(settingsFile_);
    } catch (const std::exception&) {
        // Unreadable: the defaults stand, and the exit will not write over it unread.
    }
    LoadSettings(Settings(), profile);
    ReadSearchHistory(profile);
    showWelcome_ = ReadShowWelcome(profile);
    // The toolbars' stored places win over those of the restored layout.
    ApplyToolbarPlaces(ReadControlBar(profile, DesignedToolbarPlaces()).value_or(DesignedToolbarPlaces()));
    exportHistory_ = ReadHistoryList(profile, kHistoryExport);
    for (const char* section : {kInfoFormSection, kTocFormSection, kEditorFormSection})
        if (auto placement = ReadWindowPlacement(profile, section)) placements_[section] = *placement;
    if (auto placement = ReadWindowPlacement(profile, kMainFormSection)) {
        const QRect stored(placement->Left, placement->Top, placement->Right - placement->Left,
                           placement->Bottom - placement->Top);
        if (auto fitted = FitOnScreen(stored)) setGeometry(*fitted);
        if (placement->Maximized) setWindowState(windowState() | Qt::WindowMaximized);
    }
    ApplyLayoutLock();
    ApplyDisplaySettings();

    const TInstallationLoad load = library_.LoadInstallation(
        {context_.ProgramFolder, userModuleFolder_}, [this](const char* status) { SetSplashStatus(status); });
    if (!load.Loaded()) {
        Fail(load.Message);
        return false;
    }

    SetSplashStatus("Initializing Images");
    imageViewer_ = std::make_unique<TImageViewForm>();
    imageViewer_->SetCentreOn(this);
    imageViewer_->SetPlacementFile(settingsFile_);
    AttachImagesMenu(Menu("Images"), *imageViewer_, context_.ProgramFolder + "Images");
    BindAction("ActionImageViewer", {[this] {
                                         imageViewer_->show();
                                         imageViewer_->raise();
                                         imageViewer_->activateWindow();
                                     },
                                     [this] { return imageViewer_ && imageViewer_->ImageCount() > 0; }});

    SetSplashStatus("Initializing");
    library_.ApplyModuleFlags(Settings().HiddenTabs, Settings().ExcludeFromLinking);
    bibleView_->SetLibrary(library_);
    verseList_->SetLibrary(library_);
    RestoreLastPositions();
    if (Settings().StartupFavTabs) ShowSelectedTabs();
    else ShowAllTabs();
    RebuildLibraryMenus();

    state.StartupComplete = true;
    state.StartingUp = false;
    return true;
}

void TMain::ApplyDisplaySettings() {
    // The "Popups" font and colours belong to the link pop-ups, which take them from the
    // settings each time they show; the program's other tool tips keep the desktop's look.
    bookView_->ApplyDisplaySettings();
    commentaryView_->ApplyDisplaySettings();
}

void TMain::RestoreLastPositions() {
    TSettings& s = Settings();
    const TActiveResources active = TActiveResources::Read(s.ActiveResources);
    const auto& bibles = library_.BibleModules();

    int bibleIndex = library_.IndexOfBible(library_.KJVBible());
    if (!active.Bible.empty()) bibleIndex = LastIndexOf(bibles, active.Bible);
    bibleView_->SelectBibleTab(bibleIndex);

    if (s.StartupVerse == 1) {
        bibleView_->ShowTodaysProverb(QDate::currentDate().day());
    } else {
        int verse = s.LastBibleVerse;
        const TZBBibleModule* shown = bibleView_->CurrentBible();
        if (verse < 1 || (shown && shown->VerseCount() < verse)) {
            verse = 1;
            s.DocPosBible = 0;
        }
        bibleView_->GoToVerse(verse);
        bibleView_->SetScrollPosition(s.DocPosBible);
    }

    const auto& books = library_.BookModules();
    if (!books.empty()) {
        bookView_->SetLibrary(library_);
        bookView_->SetBooks(books);
        if (!active.Book.empty() && library_.BooksByAbbreviation().Contains(active.Book)) {
            const int index = LastIndexOf(books, active.Book);
            const int count = books[static_cast<size_t>(index)]->EntryCount();
            bookView_->ShowBookEntry(*books[static_cast<size_t>(index)], EntryWithin(active.BookEntry, count, 0));
            bookView_->SetScrollPosition(s.DocPosBook);
        } else {
            bookView_->ShowBookEntry(*books.front(), 0);
        }
    }

    const auto& commentaries = library_.CommentaryModules();
    if (!commentaries.empty()) {
        commentaryView_->SetLibrary(library_);
        commentaryView_->SetCommentaries(commentaries);
        const int verseEntry = bibleView_->CurrentVerse() - 1;
        if (!active.Commentary.empty() && library_.CommentariesByAbbreviation().Contains(active.Commentary)) {
            const int index = LastIndexOf(commentaries, active.Commentary);
            const int count = commentaries[static_cast<size_t>(index)]->EntryCount();
            commentaryView_->ShowComment(index, EntryWithin(active.CommentaryEntry, count, verseEntry));
            commentaryView_->SetScrollPosition(s.DocPosCommentary);
        } else {
            commentaryView_->ShowComment(0, verseEntry);
        }
    }
}

void TMain::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit FirstPainted();
    }
}

void TMain::OnAboutToBlock() {
    if (actionsDirty_ && !shutDown_) UpdateActions();
    // Only work that is waiting is queued: queuing on every idle moment would wake the
    // loop for ever.
    if (shutDown_ || idleQueued_ || (firstIdleDone_ && !StartupState().DefaultLayoutPending)) return;
    idleQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        idleQueued_ = false;
        OnFirstIdle();
    });
}

void TMain::OnFirstIdle() {
    // A close that came first (the session ending during start-up) has saved the
    // layout; arranging the panels now would throw that file away.
    if (shutDown_) return;
    TStartupState& state = StartupState();
    if (state.DefaultLayoutPending) {
        state.DefaultLayoutPending = false;
        ApplyNamedLayout(Settings().LastSetLayout);
    }
    if (firstIdleDone_) return;
    firstIdleDone_ = true;
    delete splash_;
    StartHotKey();
    ShowUpdateReminder();
    ShowWelcome();
    emit FirstIdleDone();
}

void TMain::OpenUpdatePage() {
    const std::string address = UpdatePageAddress(ProgramVersion());
    if (context_.Desktop && context_.Desktop->OpenUrl(address)) return;
    context_.Messages->Show(TMessageKind::Information, "", Format(kNoBrowserMessage, address.c_str()));
}

void TMain::ShowUpdateReminder() {
    TSettings& s = Settings();
    if (!updateReminder_ || !UpdateReminderDue(s.UpdateReminder, Today(), s.LastUpdateCheckDate, s.UpdateReminderInterval))
        return;
    updateReminder_->SetInterval(s.UpdateReminderInterval);
    s.LastUpdateCheckDate = Today();
    switch (context_.Messages->Exec(*updateReminder_)) {
        case TFormCheckUpdateReminder::CheckNow: OpenUpdatePage(); break;
        case TFormCheckUpdateReminder::NeverRemind: s.UpdateReminder = false; break;
        default: break;
    }
}

void TMain::ShowWelcome() {
    if (!quickStart_ || !showWelcome_) return;
    try {
        UpdateSettingsFile(settingsFile_, [](TProfileFile& file) { WriteShowWelcome(file, false); });
        showWelcome_ = false;
    } catch (const std::exception&) {
        // A settings file that cannot be read or written: greeting the user at every
        // start would be worse than not greeting at all.
        return;
    }
    if (context_.Messages->Exec(*quickStart_) == QDialog::Accepted && context_.Help)
        context_.Help->ShowTopic(kQuickStartHelpTopic);
}

void TMain::BringToFront(const QString& token) {
    // A request that arrives after the close must not bring the window back: the
    // program would go on running with nothing left to save it.
    if (shutDown_) return;
    ActivateWindowWithToken(*this, token);
}

void TMain::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

void TMain::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    TStartupState& state = StartupState();
    if (state.StartupFailed || !state.StartupComplete) return;
    TSettings& s = Settings();

    if (!state.ExitWithoutLayoutSave) {
        try {
            // Closed before the first idle moment arranged the panels: arrange them now,
            // so that the saved layout is the designed one and not Qt's first placement.
            if (state.DefaultLayoutPending) {
                state.DefaultLayoutPending = false;
                ApplyNamedLayout(s.LastSetLayout);
            }
            SaveLayout(LayoutFile());
        } catch (const std::exception& e) {
            context_.Messages->Show(TMessageKind::Warning, "",
                                    std::string("The window layout could not be saved: ") + e.what());
        }
        if (!dcontentFile_.empty()) RemoveFile(dcontentFile_);
    }

    // The Bible search dialog that names the last searched version does not exist
    // yet; until it does the stored choice is kept as it was read.

    s.HiddenTabs = library_.HiddenTabNames();
    if (bibleView_->CurrentVerse() > 0) s.LastBibleVerse = bibleView_->CurrentVerse();

    TActiveResources active;
    if (const TZBBibleModule* shown = bibleView_->CurrentBible()) active.Bible = shown->Abbreviation();
    s.DocPosBible = bibleView_->ScrollPosition();
    s.DocPosBook = library_.BookModules().empty() ? 0 : bookView_->ScrollPosition();
    s.DocPosCommentary = library_.CommentaryModules().empty() ? 0 : commentaryView_->ScrollPosition();
    if (const TZBDictionaryModule* commentary = commentaryView_->CurrentCommentary()) {
        active.Commentary = commentary->Abbreviation();
        active.CommentaryEntry = commentaryView_->CurrentVerseIndex();
    }
    if (const TZBDictionaryModule* book = bookView_->CurrentBook()) {
        active.Book = book->Abbreviation();
        active.BookEntry = bookView_->CurrentEntry();
    }
    library_.UpdateExcludeFromLinking(s.ExcludeFromLinking);
    // No verse list is open.
    active.VerseListBible = kReferenceBibleAbbreviation;
    s.ActiveResources = active.Write();

    SaveSettingsFile();
}

void TMain::SaveSettingsFile() {
    const TStartupState& state = StartupState();
    RememberWindowPlacements();
    TWindowPlacement placement;
    const QRect normal = normalGeometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    placement.Maximized = isMaximized();
    try {
        UpdateSettingsFile(settingsFile_, [&](TProfileFile& file) {
            WriteWindowPlacement(file, kMainFormSection, placement);
            WriteHistoryList(file, kHistoryExport, exportHistory_);
            for (const auto& [section, placement] : placements_) WriteWindowPlacement(file, section, placement);
            if (state.ExitWithoutLayoutSave) EraseControlBar(file);
            else WriteControlBar(file, ToolbarPlaces());
            WriteSearchHistory(file);
            StoreSettings(Settings(), file);
        });
    } catch (const std::exception& e) {
        context_.Messages->Show(TMessageKind::Error, "",
                                std::string("Your settings could not be saved: ") + e.what());
    }
}

}  // namespace kvx
