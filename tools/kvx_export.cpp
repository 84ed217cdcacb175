// kvx export: a user module written to its export file, as the program's Export menu
// writes it, so that `kvx build` makes the module again.
#include <filesystem>
#include <iostream>

#include "library/main_commands.h"
#include "library/update_check.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "tools/kvx_commands.h"

namespace kvx::cli {
namespace {

int Export(const Args& args) {
    if (args.positional.size() != 2) throw UsageError{};
    const std::string& name = args.positional[0];
    const std::string& out = args.positional[1];
    std::unique_ptr<TZBDictionaryModule> opened;
    std::unique_ptr<TModuleLibrary> library;
    const TZBDictionaryModule* module = nullptr;
    const TZBBibleModule* kjv = nullptr;
    std::unique_ptr<TZBBibleModule> ownKjv;
    if (std::filesystem::exists(name)) {
        opened = std::make_unique<TZBDictionaryModule>(name);
        module = opened.get();
        Args bible = args;
        bible.options["bible"] = kReferenceBibleAbbreviation;
        ownKjv = OpenBible(bible);
        kjv = ownKjv.get();
    } else {
        library = LoadLibrary(args);
        for (const auto& book : library->BookModules())
            if (AnsiSameText(book->Abbreviation(), name)) module = book.get();
        for (const auto& commentary : library->CommentaryModules())
            if (AnsiSameText(commentary->Abbreviation(), name)) module = commentary.get();
        kjv = library->KJVBible();
        if (!module) throw Exception(Format("No book or commentary is abbreviated %s.", name.c_str()));
    }
    const std::string text = UserModuleExportText(*module, *kjv, ProgramVersion());
    if (text.empty()) throw Exception(kNothingToExportMessage);
    WriteFileAtomically(out, text);
    return 0;
}

Registrar exportCommand({"export", "export MODULE OUTFILE [--library DIR]", {"library"}, Export});

}  // namespace
}  // namespace kvx::cli
