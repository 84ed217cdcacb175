// Bringing a window to the front on behalf of another start of the program. Desktops
// with focus-stealing prevention let a window take the focus only with the activation
// token the desktop gave the start that asked; the token is handed over here.
#pragma once

#include <QString>

class QWidget;

namespace kvx {

// Shows, raises and activates the window, presenting the token the way the display
// server expects it: under Wayland as the pending XDG activation token, under X11 as
// the window's _NET_STARTUP_ID. An empty token activates the window plainly.
void ActivateWindowWithToken(QWidget& window, const QString& token);

}  // namespace kvx
