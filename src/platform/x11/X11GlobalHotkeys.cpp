#include "platform/x11/X11GlobalHotkeys.h"

#include "platform/x11/VirtualKeysyms.h"

#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr xcb_keysym_t kNumLock = 0xFF7F;
constexpr xcb_keysym_t kScrollLock = 0xFF14;
constexpr xcb_keysym_t kAltL = 0xFFE9;
constexpr xcb_keysym_t kAltR = 0xFFEA;

// XKB's event codes, relative to the extension's first event.
constexpr quint8 kXkbNewKeyboardNotify = 0;
constexpr quint8 kXkbMapNotify = 1;

// The eight core modifier bits of an event's state; the rest are mouse buttons and the XKB group.
constexpr quint16 kModifierBits = 0xFF;

} // namespace

struct X11GlobalHotkeys::Connection {
    xcb_connection_t* c = nullptr;
    std::vector<xcb_window_t> roots;
    xcb_key_symbols_t* symbols = nullptr;
    quint16 altMask = XCB_MOD_MASK_1;
    quint16 lockMask = XCB_MOD_MASK_LOCK;
    // Every on/off combination of the lock modifiers, each grabbed alongside a hotkey.
    std::vector<quint16> lockVariants{0, XCB_MOD_MASK_LOCK};
    quint8 xkbFirstEvent = 0; // 0 without XKB

    explicit Connection(xcb_connection_t* connection) : c(connection) {
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
            roots.push_back(it.data->root);
        static const char xkb[] = "XKEYBOARD";
        if (xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
                c, xcb_query_extension(c, sizeof xkb - 1, xkb), nullptr)) {
            if (reply->present)
                xkbFirstEvent = reply->first_event;
            std::free(reply);
        }
        readKeymap();
    }
    ~Connection() {
        if (symbols)
            xcb_key_symbols_free(symbols);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void readKeymap() {
        if (symbols)
            xcb_key_symbols_free(symbols);
        symbols = xcb_key_symbols_alloc(c);
        xcb_get_modifier_mapping_reply_t* mapping =
            xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
        // NumLock, ScrollLock and Alt sit on whichever ModN the keymap puts them.
        const quint16 alt = modifierOf(mapping, {kAltL, kAltR});
        altMask = alt ? quint16(alt & -alt) : quint16(XCB_MOD_MASK_1);
        lockMask = (XCB_MOD_MASK_LOCK | modifierOf(mapping, {kNumLock}) |
                    modifierOf(mapping, {kScrollLock})) &
                   ~(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | altMask);
        std::free(mapping);
        lockVariants.clear();
        for (quint16 subset = lockMask;; subset = (subset - 1) & lockMask) {
            lockVariants.push_back(subset);
            if (subset == 0)
                break;
        }
    }

    // The modifier bits any key producing one of `keysyms` is mapped to.
    quint16 modifierOf(const xcb_get_modifier_mapping_reply_t* mapping,
                       std::initializer_list<xcb_keysym_t> keysyms) const {
        if (!mapping || !symbols)
            return 0;
        const xcb_keycode_t* table = xcb_get_modifier_mapping_keycodes(mapping);
        const int perModifier = mapping->keycodes_per_modifier;
        quint16 mask = 0;
        for (xcb_keysym_t keysym : keysyms) {
            xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
            for (const xcb_keycode_t* k = keycodes; k && *k != XCB_NO_SYMBOL; ++k)
                for (int modifier = 0; modifier < 8; ++modifier)
                    for (int i = 0; i < perModifier; ++i)
                        if (table[modifier * perModifier + i] == *k)
                            mask |= quint16(1u << modifier);
            std::free(keycodes);
        }
        return mask;
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) const {
        xcb_keycode_t* keycodes = symbols ? xcb_key_symbols_get_keycode(symbols, keysym) : nullptr;
        const xcb_keycode_t keycode = keycodes ? keycodes[0] : xcb_keycode_t(XCB_NO_SYMBOL);
        std::free(keycodes);
        return keycode;
    }

    bool isRoot(xcb_window_t window) const {
        return std::find(roots.begin(), roots.end(), window) != roots.end();
    }
};

X11GlobalHotkeys::X11GlobalHotkeys() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_x = std::make_unique<Connection>(x11->connection());
    qGuiApp->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys() {
    if (!m_x || !qGuiApp)
        return; // without the application its connection, and the grabs with it, are gone
    // The grabs would end with the connection anyway; releasing them now frees the keys for other
    // programs when the service goes away before the application.
    for (Hotkey& hotkey : m_hotkeys)
        ungrab(hotkey, m_x->lockVariants);
}

bool X11GlobalHotkeys::registerHotkey(int id, int virtualKey, Qt::KeyboardModifiers modifiers) {
    unregisterHotkey(id);
    if (!m_x || (modifiers & ~Modifiers))
        return false;
    Hotkey hotkey;
    hotkey.virtualKey = virtualKey;
    hotkey.wanted = modifiers;
    if (!resolve(hotkey) || heldByOtherId(id, hotkey) || !grab(hotkey))
        return false;
    m_hotkeys.insert(id, hotkey);
    return true;
}

void X11GlobalHotkeys::unregisterHotkey(int id) {
    const auto it = m_hotkeys.find(id);
    if (it == m_hotkeys.end())
        return;
    ungrab(*it, m_x->lockVariants);
    m_hotkeys.erase(it);
}

bool X11GlobalHotkeys::resolve(Hotkey& hotkey) const {
    hotkey.keycode = 0;
    const quint32 keysym = VirtualKeyKeysym(hotkey.virtualKey);
    if (keysym == 0)
        return false;
    hotkey.keycode = m_x->keycodeOf(keysym);
    hotkey.modifiers = 0;
    if (hotkey.wanted & Qt::ShiftModifier)
        hotkey.modifiers |= XCB_MOD_MASK_SHIFT;
    if (hotkey.wanted & Qt::ControlModifier)
        hotkey.modifiers |= XCB_MOD_MASK_CONTROL;
    if (hotkey.wanted & Qt::AltModifier)
        hotkey.modifiers |= m_x->altMask;
    return hotkey.keycode != 0;
}

// Like the Windows call, a combination goes to the first id that asks for it.
bool X11GlobalHotkeys::heldByOtherId(int id, const Hotkey& hotkey) const {
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it)
        if (it.key() != id && it->grabbed && it->keycode == hotkey.keycode &&
            it->modifiers == hotkey.modifiers)
            return true;
    return false;
}

bool X11GlobalHotkeys::grab(Hotkey& hotkey) {
    // Checked requests bring a refusal (BadAccess: another program holds the combination) back
    // here instead of to the event loop, where it would be reported as an X error.
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : m_x->roots)
        for (quint16 locks : m_x->lockVariants)
            // owner_events off: the press is reported on the root even while one of our own
            // windows has the focus, so the application's key handling never sees it.
            cookies.push_back(xcb_grab_key_checked(m_x->c, 0, root, hotkey.modifiers | locks,
                                                   hotkey.keycode, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_x->c, cookie)) {
            refused = true;
            std::free(error);
        }
    }
    hotkey.grabbed = true;
    // All or nothing: a hotkey that works only with some lock lights on would only confuse.
    if (refused)
        ungrab(hotkey, m_x->lockVariants);
    return hotkey.grabbed;
}

void X11GlobalHotkeys::ungrab(Hotkey& hotkey, const std::vector<quint16>& lockVariants) {
    if (!hotkey.grabbed)
        return;
    // Ungrabbing only ever releases this client's own grabs.
    for (xcb_window_t root : m_x->roots)
        for (quint16 locks : lockVariants)
            xcb_ungrab_key(m_x->c, hotkey.keycode, root, hotkey.modifiers | locks);
    xcb_flush(m_x->c);
    hotkey.grabbed = false;
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!m_x || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const quint8 type = event->response_type & 0x7F;
    if (type == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (!m_x->isRoot(press->event))
            return false;
        const quint16 modifiers = press->state & kModifierBits & ~m_x->lockMask;
        for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it) {
            if (!it->grabbed || it->keycode != press->detail || it->modifiers != modifiers)
                continue;
            // Emitted from the event loop rather than from inside the X event dispatch, so a
            // receiver may open dialogs or unregister hotkeys freely.
            const int id = it.key();
            QMetaObject::invokeMethod(
                this,
                [this, id] {
                    if (m_hotkeys.contains(id))
                        emit activated(id);
                },
                Qt::QueuedConnection);
            return true;
        }
        return false;
    }
    const bool coreMapping =
        type == XCB_MAPPING_NOTIFY &&
        reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER;
    // With XKB in use (Qt asks for it) the server reports keymap changes as XKB events instead.
    const bool xkbMapping = m_x->xkbFirstEvent != 0 && type == m_x->xkbFirstEvent &&
                            (event->pad0 == kXkbNewKeyboardNotify || event->pad0 == kXkbMapNotify);
    if ((coreMapping || xkbMapping) && !m_regrabPending) {
        m_regrabPending = true; // one re-read for a burst of notifications
        QTimer::singleShot(0, this, &X11GlobalHotkeys::keymapChanged);
    }
    return false;
}

void X11GlobalHotkeys::keymapChanged() {
    m_regrabPending = false;
    const std::vector<quint16> oldVariants = m_x->lockVariants;
    m_x->readKeymap();
    const bool locksMoved = m_x->lockVariants != oldVariants;
    // Grabs whose key did not move stay as they are: releasing and retaking them would open a
    // moment in which a press goes to whichever window has the focus.
    for (auto it = m_hotkeys.begin(); it != m_hotkeys.end(); ++it) {
        Hotkey wanted = *it;
        const bool typeable = resolve(wanted);
        if (!locksMoved && it->grabbed && typeable && wanted.keycode == it->keycode &&
            wanted.modifiers == it->modifiers)
            continue;
        ungrab(*it, oldVariants);
        wanted.grabbed = false;
        *it = wanted;
        if (typeable && !heldByOtherId(it.key(), wanted))
            grab(*it);
    }
}
