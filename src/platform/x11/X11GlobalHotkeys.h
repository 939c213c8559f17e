#pragma once

#include "platform/GlobalHotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QMap>
#include <memory>
#include <vector>

// Hotkeys as passive key grabs on the root windows, over the application's own X connection.
// A grab is taken once for every on/off combination of NumLock, CapsLock and ScrollLock, so the
// state of those lights does not matter. A combination another program holds fails quietly.
// Off X (offscreen, Wayland without XWayland) every registration fails and nothing happens.
class X11GlobalHotkeys final : public GlobalHotkeys, private QAbstractNativeEventFilter {
public:
    // Needs the QGuiApplication.
    X11GlobalHotkeys();
    ~X11GlobalHotkeys() override;

    bool registerHotkey(int id, int virtualKey, Qt::KeyboardModifiers modifiers) override;
    void unregisterHotkey(int id) override;

private:
    struct Hotkey {
        // The combination as registered.
        int virtualKey = 0;
        Qt::KeyboardModifiers wanted;
        // Where it lands in the current keymap; keycode 0 when the keymap lacks the key.
        quint8 keycode = 0;
        quint16 modifiers = 0;
        bool grabbed = false;
    };
    struct Connection;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Finds the keycode and modifier mask; false when the keymap cannot type the key.
    bool resolve(Hotkey& hotkey) const;
    bool heldByOtherId(int id, const Hotkey& hotkey) const;
    bool grab(Hotkey& hotkey);
    // `lockVariants` as they were when the grab was taken.
    void ungrab(Hotkey& hotkey, const std::vector<quint16>& lockVariants);
    void keymapChanged();

    std::unique_ptr<Connection> m_x; // null off X
    QMap<int, Hotkey> m_hotkeys;
    bool m_regrabPending = false;
};
