// kvx english-strongs: the Strong's numbers behind an English word of the KJV, as the
// English-Strong's indexer finds them: per number its transliteration and count, per
// English word group its count and verses; --html prints the indexer's page.
#include <iostream>

#include "library/english_strongs.h"
#include "library/module_library.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

int EnglishStrongs(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    if (args.Has("ot") && args.Has("nt")) throw UsageError{"--ot and --nt exclude each other"};
    const TIndexTestaments testaments =
        args.Has("ot") ? TIndexTestaments::Old : args.Has("nt") ? TIndexTestaments::New : TIndexTestaments::Both;

    std::string folder = LibraryFolder(args);
    if (folder.back() != '/') folder += '/';
    TModuleLibrary library;
    const TInstallationLoad load = library.LoadInstallation({folder, ""});
    if (!load.Loaded()) throw Exception(load.Message);

    TEnglishStrongsSources sources{library.KJVBible(), library.StrongsData(), library.StrHebModule(),
                                   library.StrGrkModule()};
    std::string word;
    const std::string refusal = CheckIndexWord(Utf8ToAnsi(args.positional[0], false), *sources.Kjv, word);
    if (!refusal.empty()) {
        std::cerr << AnsiToUtf8(refusal) << "\n";
        return 1;
    }
    TEnglishStrongsIndex index;
    try {
        index = BuildEnglishStrongsIndex(word, testaments, sources);
    } catch (const Exception& e) {
        std::cerr << AnsiToUtf8(e.what()) << "\n";
        return 1;
    }
    if (args.Has("html")) {
        std::cout << AnsiToUtf8(ReplaceAll(index.Page, "\r\n", "\n"));
        return 0;
    }
    for (const auto& line : EnglishStrongsLines(index, testaments, sources)) std::cout << line << "\n";
    return 0;
}

Registrar englishStrongs({"english-strongs", "english-strongs [--library DIR] [--ot|--nt] [--html] WORD", {"library"},
                          EnglishStrongs});

}  // namespace
}  // namespace kvx::cli
