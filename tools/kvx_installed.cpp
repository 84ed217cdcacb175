// kvx installed: the "Installed Modules" page of a library, as the program shows it;
// and the loading of a whole library that the library commands share.
#include <iostream>

#include "library/main_commands.h"
#include "platform/exception.h"
#include "platform/user_folders.h"
#include "render/passage_export.h"
#include "tools/kvx_commands.h"

namespace kvx::cli {

std::unique_ptr<TModuleLibrary> LoadLibrary(const Args& args) {
    auto library = std::make_unique<TModuleLibrary>();
    const TInstallationLoad load = library->LoadInstallation({WithSlash(LibraryFolder(args)), ""});
    if (!load.Loaded()) throw Exception(load.Message);
    return library;
}

namespace {

int Installed(const Args& args) {
    if (!args.positional.empty()) throw UsageError{};
    const auto library = LoadLibrary(args);
    std::cout << OutgoingText(InstalledModulesHtml(*library), false, TOutgoingForm::Html) << "\n";
    return 0;
}

Registrar installed({"installed", "installed [--library DIR]", {"library"}, Installed});

}  // namespace
}  // namespace kvx::cli
