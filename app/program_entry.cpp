// The program's entry routine.
#include "app/program_entry.h"

#include <QFontDatabase>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_user_modules.h"
#include "app/screenshot_run.h"
#include "platform/file_util.h"
#include "library/settings.h"
#include "library/startup_files.h"
#include "app/startup_forms.h"
#include "library/update_check.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/qt/app_folders.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/error_display.h"
#include "platform/qt/message_service.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"
#include "platform/user_folders.h"

namespace kvx {

namespace {

constexpr const char* kUsage =
    "Usage: karvelindorax [--program-folder DIR] [--screenshot FILE.png] [--search QUERY] [--verse-guide REF]\n"
    "  --program-folder DIR   the folder that holds Modules/, pmap.dat and stgdat.zb4\n"
    "                         (default: $KARVELINDORAX_HOME, else the program's own folder)\n"
    "  --screenshot FILE.png  start, save a picture of the main window, and close\n"
    "  --list-actions FILE    start, write every command with its keys and state, and close\n"
    "  --search QUERY         search every module for all the words, results in their panel\n"
    "  --verse-guide REF      show the Verse Guide of the reference\n";

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

bool HasArgument(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0 || std::strncmp(argv[i], name, std::strlen(name)) == 0) return true;
    return false;
}

// Qt aborts without a display; say instead how to run without one. A screenshot run
// needs no screen and uses the offscreen platform by itself.
bool PrepareDisplay(int argc, char** argv) {
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || HasArgument(argc, argv, "-platform"))
        return true;
    if (HasArgument(argc, argv, "--screenshot") || HasArgument(argc, argv, "--list-actions")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }
    std::cerr << "karvelindorax: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "To run without a display, use the offscreen platform, for example:\n"
                 "  QT_QPA_PLATFORM=offscreen karvelindorax --screenshot karvelindorax.png\n";
    return false;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    if (!PrepareDisplay(argc, argv)) return 1;
    // Read before the application object exists: Qt's X11 integration takes the startup
    // id out of the environment when it starts.
    const QString activationToken = StartupActivationToken();
    TGuardedApplication app(argc, argv);
    TProgramOptions options;
    try {
        std::vector<std::string> arguments;
        const QStringList qtArguments = QCoreApplication::arguments();
        for (qsizetype i = 1; i < qtArguments.size(); ++i) arguments.push_back(qtArguments[i].toStdString());
        options = ParseProgramOptions(arguments);
    } catch (const std::exception& e) {
        std::cerr << "karvelindorax: " << e.what() << '\n' << kUsage;
        return 2;
    }
    if (options.Help) {
        std::cout << kUsage;
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("karvelindorax"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kMainWindowTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(ProgramVersion()));

    const bool screenshot = !options.Screenshot.empty();
    const bool listActions = !options.ListActions.empty();
    std::unique_ptr<TMessageService> messages;
    if (screenshot || listActions) messages = std::make_unique<TScriptedMessageService>(true);
    else messages = std::make_unique<TDialogMessageService>();
    TErrorDisplay errors(*messages);
    app.SetErrorDisplay(&errors);
    // From here a request to end (log-out, Ctrl+C) waits for the event loop, which then
    // closes the main window in the orderly way.
    TTerminationSignals termination;

    TProgramContext context;
    context.ProgramPath = ProgramPath();
    context.ProgramFolder = ResolveProgramFolder(options.ProgramFolder, std::getenv(kProgramFolderVariable),
                                                 kvx::ProgramFolder());
    context.ConfigFolder = UserConfigFolder();
    context.DocumentsFolder = DocumentsFolder();

    // One running copy per settings folder: two would overwrite each other's settings.
    TSingleInstance instance(InstanceKey(ResolveSettingsLocation(context.ConfigFolder, context.ProgramPath).Folder));
    if (!instance.Acquire()) {
        instance.ActivateRunningInstance(2000, activationToken);
        if (!screenshot) return 0;
        // A screenshot was asked for and none will be taken: say so.
        std::cerr << "karvelindorax: another copy is running with these settings; it was brought to the front "
                     "and no screenshot was taken.\n";
        return 1;
    }

    const std::string missing = MissingFilesMessage(MissingRequiredFiles(context.ProgramFolder));
    if (!missing.empty()) {
        messages->Show(TMessageKind::Error, "", missing);
        return 1;
    }

    TDesktop desktop;
    THelp help(context.ProgramFolder + kHelpFolderName, desktop, *messages);
    context.Messages = messages.get();
    context.Desktop = screenshot || listActions ? nullptr : &desktop;
    context.Help = &help;
    context.Errors = &errors;
    InitSettingsDefaults(Settings(), [](std::string_view name) {
        return QFontDatabase::families().contains(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    });

    std::unique_ptr<TMain> window;
    try {
        window = std::make_unique<TMain>(context);
    } catch (const std::exception& e) {
        // Nothing the start-up sequence foresaw: say what it was rather than vanish.
        errors.Report(e.what());
        return 1;
    }
    TMain& main = *window;
    if (!main.StartupSucceeded()) return 1;
    if (auto* dialogs = dynamic_cast<TDialogMessageService*>(messages.get())) dialogs->SetParent(&main);
    main.SetStartupForms(new TFormQuickStart(&main), new TFormCheckUpdateReminder(&main));

    QObject::connect(&instance, &TSingleInstance::ActivationRequested, &main, &TMain::BringToFront);
    // Unsaved editor text is kept as a draft first, so that the close does not ask.
    QObject::connect(&termination, &TTerminationSignals::TerminationRequested, &main, [&main] {
        if (auto* userModules = main.findChild<TUserModuleCommands*>()) userModules->KeepDraftForForcedClose();
    });
    QObject::connect(&termination, &TTerminationSignals::TerminationRequested, &main, &QWidget::close);
    // A request that came while the window was being made is not lost.
    if (termination.Requested()) QTimer::singleShot(0, &main, &QWidget::close);
    if (!options.Search.empty()) main.SearchEveryModule(options.Search);
    if (!options.VerseGuide.empty()) main.ShowVerseGuide(options.VerseGuide);
    TScreenshotRun* run = screenshot ? new TScreenshotRun(main, options.Screenshot) : nullptr;

    int listStatus = 0;
    if (listActions) {
        QObject::connect(&main, &TMain::FirstIdleDone, &main, [&main, &listStatus, file = options.ListActions] {
            main.UpdateActions();
            try {
                WriteFileAtomically(file, main.ActionListing());
            } catch (const std::exception& e) {
                std::cerr << "karvelindorax: " << e.what() << "\n";
                listStatus = 1;
            }
            QTimer::singleShot(0, &main, &QWidget::close);
        });
    }

    main.show();
    if (!options.EditModule.empty())
        if (auto* userModules = main.findChild<TUserModuleCommands*>())
            userModules->EditAtStart(Utf8ToAnsi(options.EditModule, true), Utf8ToAnsi(options.EditKey, true));
    const int status = app.exec();
    return std::max(run ? std::max(status, run->ExitCode()) : status, listStatus);
}

}  // namespace kvx
