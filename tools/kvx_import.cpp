// kvx import: a version 3 note set (.nmi) or a version 4 user module (.zbc, .zbk)
// made into a user module in OUTDIR, as the program's import commands make it. The
// names are the name dialog's first values unless --title and --abbreviation say
// otherwise; the library given by --library supplies the KJV and the names in use.
#include <filesystem>
#include <iostream>

#include "library/module_library.h"
#include "modules/legacy_import.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

int Import(const Args& args) {
    if (args.positional.size() != 2) throw UsageError{};
    const std::string file = args.positional[0];
    const std::string outdir = args.positional[1];
    const TLegacyFileKind kind = LegacyFileKindOf(file);
    if (kind == TLegacyFileKind::Unknown) throw UsageError{"FILE must end in .nmi, .zbc or .zbk"};

    TModuleLibrary library;
    const TInstallationLoad load = library.LoadInstallation({WithSlash(LibraryFolder(args)), WithSlash(outdir)});
    if (!load.Loaded()) throw Exception(load.Message);

    TLegacyImportOptions options;
    options.Bible = library.KJVBible();
    options.UserFolder = outdir;
    for (const auto& item : library.ModuleNamesInUse().Items()) options.NamesInUse.push_back(item.Name);
    std::string refusal;
    options.AskNames = [&](TImportNames& names) {
        if (args.Has("title")) names.Title = FromUtf8(args.Get("title"), false);
        if (args.Has("abbreviation")) names.Abbreviation = FromUtf8(args.Get("abbreviation"), false);
        return true;
    };
    const TLegacyImportResult r =
        kind == TLegacyFileKind::NoteSet ? Import3xNoteSet(file, options) : Import4xModule(file, options);
    if (!r.Created()) {
        std::cerr << AnsiToUtf8(r.Message) << "\n";
        return 1;
    }
    std::cout << "title: " << AnsiToUtf8(r.Title) << "\n"
              << "abbreviation: " << AnsiToUtf8(r.Abbreviation) << "\n"
              << "kind: " << (r.IsCommentary ? "commentary" : "book") << "\n"
              << "entries: " << r.Entries << "\n"
              << "verse-links: " << r.VerseLinks << "\n"
              << "unread: " << r.Unread.size() << "\n";
    for (const auto& u : r.Unread) std::cout << "unread: " << AnsiToUtf8(u) << "\n";
    std::cout << "file: " << r.FileName << "\n";
    return 0;
}

Registrar import({"import", "import FILE OUTDIR [--title T] [--abbreviation A] [--library DIR]",
                  {"title", "abbreviation", "library"}, Import});

}  // namespace
}  // namespace kvx::cli
