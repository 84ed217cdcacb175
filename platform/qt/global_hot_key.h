// The system-wide verse-paste key, Ctrl+Alt+V, and the keystroke sender (TSendKey)
// that types into the window that was in front. On X11 the key is grabbed on the root
// window (also with Caps Lock and Num Lock on) and keys are typed with the XTest
// extension. Elsewhere (Wayland, XWayland, no display) or when another program holds
// the key, nothing is registered and Unavailable() says why.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>
#include <cstdint>
#include <string_view>

namespace kvx {

inline constexpr const char* kHotKeyUnavailableMessage =
    "The verse-paste hot key Ctrl+Alt+V is not available: %s.";

class TGlobalHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TGlobalHotKey(QObject* parent = nullptr);
    ~TGlobalHotKey() override;

    // Grabs the key; false (with Unavailable() saying why) when it cannot.
    bool Register();
    void Unregister();
    bool Registered() const { return keycode_ != 0; }
    const std::string& Unavailable() const { return unavailable_; }

    // The window the desktop has in front (_NET_ACTIVE_WINDOW); 0 when unknown.
    uint32_t ActiveWindow() const;
    // Asks the desktop to bring the window to the front and waits briefly until it is;
    // false when the window is gone or does not come to the front.
    bool Activate(uint32_t window) const;
    // Types the key string (platform/send_keys.h) into the window in front; raises for
    // a key string that cannot be read, false when the keys could not be sent.
    bool SendKeys(std::string_view keys) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // Ctrl+Alt+V was pressed; window is the one that was in front.
    void Pressed(uint32_t window);

private:
    uint8_t KeycodeOf(uint32_t keysym) const;
    void* connection_ = nullptr;  // xcb_connection_t
    uint32_t root_ = 0;
    uint8_t keycode_ = 0;
    std::string unavailable_;
};

}  // namespace kvx
