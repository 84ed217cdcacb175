// The library of kvx commands that need all of it, loaded as the program loads it.
#pragma once

#include <memory>

#include "library/module_library.h"
#include "tools/kvx_cli.h"

namespace kvx::cli {

// The library of --library DIR (or $KARVELINDORAX_HOME, or kvx's folder); raises with
// the program's message when it cannot be loaded.
std::unique_ptr<TModuleLibrary> LoadLibrary(const Args& args);

}  // namespace kvx::cli
