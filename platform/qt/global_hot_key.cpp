// Ctrl+Alt+V on X11, and typing keys with XTest.
#include "platform/qt/global_hot_key.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/exception.h"
#include "platform/send_keys.h"

#if KVX_HAVE_XCB_XTEST
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace kvx {

namespace {

#if KVX_HAVE_XCB_XTEST
constexpr uint32_t kKeysymV = 0x0076;
constexpr uint32_t kKeysymControlL = 0xFFE3;
constexpr uint32_t kKeysymShiftL = 0xFFE1;
constexpr uint32_t kKeysymAltL = 0xFFE9;
// The modifier masks the grab holds: Ctrl+Alt, also with Caps Lock (Lock) and Num Lock (Mod2).
constexpr uint16_t kHotKeyModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
constexpr uint16_t kIgnoredModifiers[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// How long the desktop gets to bring a window to the front.
constexpr int kActivateWaitMs = 500;

xcb_connection_t* Xcb(void* c) { return static_cast<xcb_connection_t*>(c); }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

uint32_t KeysymOf(const TKeyStroke& stroke) {
    switch (stroke.Special) {
        case TSpecialKey::None: return static_cast<unsigned char>(stroke.Base);  // Latin-1 keysyms are the characters
        case TSpecialKey::Enter: return 0xFF0D;
        case TSpecialKey::Tab: return 0xFF09;
        case TSpecialKey::Esc: return 0xFF1B;
        case TSpecialKey::Backspace: return 0xFF08;
        case TSpecialKey::Delete: return 0xFFFF;
        case TSpecialKey::Insert: return 0xFF63;
        case TSpecialKey::Home: return 0xFF50;
        case TSpecialKey::End: return 0xFF57;
        case TSpecialKey::PageUp: return 0xFF55;
        case TSpecialKey::PageDown: return 0xFF56;
        case TSpecialKey::Left: return 0xFF51;
        case TSpecialKey::Up: return 0xFF52;
        case TSpecialKey::Right: return 0xFF53;
        case TSpecialKey::Down: return 0xFF54;
        case TSpecialKey::Space: return 0x0020;
        default: return 0xFFBE + static_cast<uint32_t>(stroke.Special) - static_cast<uint32_t>(TSpecialKey::F1);
    }
}
#endif

}  // namespace

TGlobalHotKey::TGlobalHotKey(QObject* parent) : QObject(parent) {}

TGlobalHotKey::~TGlobalHotKey() { Unregister(); }

bool TGlobalHotKey::Register() {
    if (Registered()) return true;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) {
        unavailable_ = "the desktop is a Wayland session, which lets no program take a key for itself";
        return false;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        unavailable_ = "the display is not an X11 display";
        return false;
    }
#if KVX_HAVE_XCB_XTEST
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        unavailable_ = "the X11 connection cannot be reached";
        return false;
    }
    connection_ = x11->connection();
    xcb_connection_t* c = Xcb(connection_);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint8_t keycode = KeycodeOf(kKeysymV);
    if (keycode == 0) {
        unavailable_ = "the keyboard has no V key";
        return false;
    }
    for (uint16_t ignored : kIgnoredModifiers) {
        xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, root_, kHotKeyModifiers | ignored, keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            std::free(error);
            for (uint16_t undo : kIgnoredModifiers) xcb_ungrab_key(c, keycode, root_, kHotKeyModifiers | undo);
            xcb_flush(c);
            unavailable_ = "another program uses the key";
            return false;
        }
    }
    xcb_flush(c);
    keycode_ = keycode;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
#else
    unavailable_ = "this build has no XTest support";
    return false;
#endif
}

void TGlobalHotKey::Unregister() {
#if KVX_HAVE_XCB_XTEST
    if (!Registered()) return;
    xcb_connection_t* c = Xcb(connection_);
    for (uint16_t ignored : kIgnoredModifiers) xcb_ungrab_key(c, keycode_, root_, kHotKeyModifiers | ignored);
    xcb_flush(c);
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    keycode_ = 0;
#endif
}

uint8_t TGlobalHotKey::KeycodeOf(uint32_t keysym) const {
#if KVX_HAVE_XCB_XTEST
    xcb_connection_t* c = Xcb(connection_);
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr),
        &std::free);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int per = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < per; ++j)
            if (syms[k * per + j] == keysym) return static_cast<uint8_t>(setup->min_keycode + k);
#else
    (void)keysym;
#endif
    return 0;
}

uint32_t TGlobalHotKey::ActiveWindow() const {
#if KVX_HAVE_XCB_XTEST
    if (!connection_) return 0;
    xcb_connection_t* c = Xcb(connection_);
    const xcb_atom_t active = Atom(c, "_NET_ACTIVE_WINDOW");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root_, active, XCB_ATOM_WINDOW, 0, 1), nullptr), &std::free);
    if (reply && xcb_get_property_value_length(reply.get()) >= 4)
        if (const uint32_t window = *static_cast<uint32_t*>(xcb_get_property_value(reply.get())); window != 0)
            return window;
    // Without a window manager nobody keeps _NET_ACTIVE_WINDOW: the window with the
    // keyboard focus is the one in front.
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == root_)
        return 0;
    return focus->focus;
#else
    return 0;
#endif
}

bool TGlobalHotKey::Activate(uint32_t window) const {
#if KVX_HAVE_XCB_XTEST
    if (!connection_ || window == 0) return false;
    xcb_connection_t* c = Xcb(connection_);
    // A window that has gone gets nothing.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!attributes) return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;  // asked for by a pager-like tool: the user's own request
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Without a window manager nobody answers the request: the focus is set directly.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(c);
    const QDeadlineTimer deadline(kActivateWaitMs);
    while (!deadline.hasExpired()) {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
        if ((focus && focus->focus == window) || ActiveWindow() == window) return true;
        QThread::msleep(10);
    }
    return false;
#else
    (void)window;
    return false;
#endif
}

bool TGlobalHotKey::SendKeys(std::string_view keys) const {
    const std::vector<TKeyStroke> strokes = ParseSendKeys(keys);
#if KVX_HAVE_XCB_XTEST
    if (!connection_) return false;
    xcb_connection_t* c = Xcb(connection_);
    auto press = [&](uint32_t keysym, bool down) {
        const uint8_t code = KeycodeOf(keysym);
        if (code == 0) return false;
        xcb_test_fake_input(c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return true;
    };
    bool all = true;
    for (const TKeyStroke& s : strokes) {
        if (s.Ctrl) press(kKeysymControlL, true);
        if (s.Shift) press(kKeysymShiftL, true);
        if (s.Alt) press(kKeysymAltL, true);
        all = press(KeysymOf(s), true) && press(KeysymOf(s), false) && all;
        if (s.Alt) press(kKeysymAltL, false);
        if (s.Shift) press(kKeysymShiftL, false);
        if (s.Ctrl) press(kKeysymControlL, false);
    }
    xcb_flush(c);
    return all;
#else
    return false;
#endif
}

bool TGlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if KVX_HAVE_XCB_XTEST
    if (!Registered() || eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (key->detail != keycode_ || (key->state & kHotKeyModifiers) != kHotKeyModifiers || key->event != root_)
        return false;
    emit Pressed(ActiveWindow());
    return true;
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

}  // namespace kvx
