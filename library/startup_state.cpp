// The start-up flags.
#include "library/startup_state.h"

namespace kvx {

TStartupState& StartupState() {
    static TStartupState state;
    return state;
}

}  // namespace kvx
