// kvx toc: the library's table of contents as "Copy Selected Item and all Child Items"
// writes it, from every root or one, to a depth.
#include <iostream>

#include "library/library_toc.h"
#include "platform/exception.h"
#include "render/passage_export.h"
#include "tools/kvx_commands.h"

namespace kvx::cli {
namespace {

int Toc(const Args& args) {
    if (!args.positional.empty()) throw UsageError{};
    int depth = -1;
    if (args.Has("depth")) {
        const std::string text = args.Get("depth");
        try {
            size_t used = 0;
            depth = std::stoi(text, &used);
            if (used != text.size() || depth < 0) throw std::invalid_argument(text);
        } catch (const std::exception&) {
            throw UsageError{"--depth needs a number of levels, 0 or more"};
        }
    }
    const std::string root = args.Get("root");
    const auto library = LoadLibrary(args);
    const TLibraryToc toc(*library);
    std::string text;
    const auto roots = toc.Roots();
    const char* names[] = {"bibles", "books", "commentaries"};
    bool known = root.empty();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!root.empty() && root != names[i]) continue;
        known = true;
        text += toc.SubtreeText(roots[i], depth);
    }
    if (!known) throw UsageError{"--root is bibles, books or commentaries"};
    std::cout << OutgoingText(text, false, TOutgoingForm::Plain);
    return 0;
}

Registrar toc({"toc", "toc [--library DIR] [--depth N] [--root bibles|books|commentaries]", {"library", "depth", "root"},
               Toc});

}  // namespace
}  // namespace kvx::cli
