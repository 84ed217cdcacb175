// kvx layout: what a "LastLayout" file holds, or why it cannot be used.
#include <iostream>

#include "library/layout_file.h"
#include "platform/file_util.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {
namespace {

int Layout(const Args& args) {
    if (args.positional.size() != 1) throw UsageError{};
    const TLayoutFile layout = ParseLayoutFile(ReadWholeFile(args.positional.front()));
    if (layout.Format == 1) {
        std::cout << "format: 1 (bare arrangement)\nstate: " << layout.State.size() << " bytes\n";
        return 0;
    }
    std::cout << "format: " << layout.Format << "\nchecksum: ok\nstate: " << layout.State.size() << " bytes\n";
    for (const TPinnedPanel& pin : layout.Pinned) std::cout << "pinned: " << pin.Name << " " << pin.Side << " " << pin.Size << "\n";
    return 0;
}

const Registrar layout{{"layout", "kvx layout FILE", {}, Layout}};

}  // namespace
}  // namespace kvx::cli
