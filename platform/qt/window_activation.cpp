// Window activation with the desktop's token, per display server.
#include "platform/qt/window_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace kvx {

namespace {

void SetStartupId(QWidget& window, const QByteArray& token) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    };
    const xcb_atom_t startupId = atom("_NET_STARTUP_ID"), utf8 = atom("UTF8_STRING");
    if (startupId == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), startupId, utf8,
                        8, static_cast<uint32_t>(token.size()), token.constData());
    xcb_flush(connection);
}

}  // namespace

void ActivateWindowWithToken(QWidget& window, const QString& token) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (!token.isEmpty()) {
        const QString platform = QGuiApplication::platformName();
        // Qt's Wayland integration takes a pending token from the environment at the
        // next activation and clears it.
        if (platform.startsWith(QLatin1String("wayland"))) qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
        else if (platform == QLatin1String("xcb")) SetStartupId(window, token.toLatin1());
    }
    window.raise();
    window.activateWindow();
}

}  // namespace kvx
