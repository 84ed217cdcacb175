// The main window's command set as data: each named action with its caption, keys,
// hint and the menu that shows it. The window makes one QAction per row; what an
// action does and when it is enabled is bound to it by name (BindAction), so a later
// command joins by binding its row, and a row nobody binds stays visible and disabled.
#pragma once

#include <span>
#include <string>

namespace kvx {

struct TActionRow {
    const char* Name;     // the action's object name, e.g. "ActionCopyVerses"
    const char* Caption;  // '&' marks the menu accelerator
    const char* Keys;     // portable key text; a second key after "; "
    const char* Menu;     // menu path below the menu bar ("View/Toolbars"); "" for none
    const char* Hint;     // status tip and tool tip; may be ""
};

// Every action of the main window, in menu order.
std::span<const TActionRow> MainActionTable();

// The row of that name; nullptr when there is none.
const TActionRow* FindActionSpec(const std::string& name);

// The top-level menus in the order the menu bar shows them, with their accelerators.
struct TMenuRow {
    const char* Path;     // as TActionRow::Menu names it
    const char* Caption;  // as the menu bar shows it
};
std::span<const TMenuRow> MainMenuTable();

}  // namespace kvx
