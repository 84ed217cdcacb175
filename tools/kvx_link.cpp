// kvx link: where a "zbbook:", "zbcmt:" or "zbimage:" link of a module's text leads.
#include <iostream>

#include "library/module_library.h"
#include "library/resource_links.h"
#include "modules/resource_module.h"
#include "platform/ansi_text.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

template <typename TModule>
const TZBDictionaryModule* Named(const std::vector<std::unique_ptr<TModule>>& modules, const std::string& name) {
    for (const auto& module : modules)
        if (AnsiSameText(module->Abbreviation(), name)) return module.get();
    throw UsageError{"no module \"" + name + "\" in the library"};
}

int Link(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    TModuleLibrary library;
    const TInstallationLoad load = library.LoadInstallation({LibraryFolder(args) + "/", ""});
    if (!load.Loaded()) {
        std::cerr << load.Message << "\n";
        return 1;
    }
    // The panes' shown modules: named ones, else the first of each kind.
    const TZBDictionaryModule* book = args.Has("book") ? Named(library.BookModules(), args.Get("book")) : nullptr;
    const TZBDictionaryModule* commentary =
        args.Has("commentary") ? Named(library.CommentaryModules(), args.Get("commentary")) : nullptr;
    const std::string link = Utf8ToAnsi(args.positional.front(), false);
    if (const std::optional<TResourceLink> parsed = ParseResourceLink(link); parsed && !parsed->BadlyFormed)
        std::cout << "scheme: " << parsed->Scheme << "\nmodule: " << AnsiToUtf8(parsed->Module)
                  << "\nitem: " << AnsiToUtf8(parsed->Item) << "\nanchor: " << AnsiToUtf8(parsed->Anchor) << "\n";
    const TResourceLinkTarget target = ResolveResourceLink(link, library, book, commentary);
    switch (target.Kind) {
        case TResourceLinkTargetKind::None:
            std::cerr << "The link leads nowhere.\n";
            return 1;
        case TResourceLinkTargetKind::Message:
            std::cerr << AnsiToUtf8(target.Message) << "\n";
            return 1;
        case TResourceLinkTargetKind::Image:
            std::cout << "show: image " << AnsiToUtf8(target.Image) << "\n";
            return 0;
        case TResourceLinkTargetKind::BookEntry: {
            const auto& shown = *library.BookModules()[static_cast<size_t>(target.Module)];
            std::cout << "show: book " << AnsiToUtf8(shown.Abbreviation()) << " entry " << target.Entry << " "
                      << AnsiToUtf8(shown.EntryTitles()[static_cast<size_t>(target.Entry)]) << "\n";
            return 0;
        }
        case TResourceLinkTargetKind::CommentaryEntry: {
            const auto& shown = *library.CommentaryModules()[static_cast<size_t>(target.Module)];
            std::cout << "show: commentary " << AnsiToUtf8(shown.Abbreviation()) << " entry " << target.Entry << " "
                      << AnsiToUtf8(library.KJVBible()->VerseReference(target.Entry + 1)) << "\n";
            return 0;
        }
    }
    return 1;
}

const Registrar link{{"link", "kvx link [--library DIR] [--book A] [--commentary A] LINK", {"library", "book", "commentary"}, Link}};

}  // namespace
}  // namespace kvx::cli
