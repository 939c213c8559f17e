/*
 * Watches the zone folder through a non-blocking inotify descriptor and compares TZ with its last
 * value; each changed() drains every pending event.
 */
#include "platform/linux/ZoneChangeWatch.h"

#include <cstdlib>
#include <sys/inotify.h>
#include <unistd.h>

ZoneChangeWatch::ZoneChangeWatch(const char* folder) {
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch < 0)
        return;
    const uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE |
                            IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
    // An unwatchable folder drops the descriptor, so changed() answers yes every time.
    if (inotify_add_watch(m_watch, folder, events) < 0) {
        close(m_watch);
        m_watch = -1;
    }
}

ZoneChangeWatch::~ZoneChangeWatch() {
    if (m_watch >= 0)
        close(m_watch);
}

bool ZoneChangeWatch::changed() {
    bool changed = !m_asked || m_watch < 0;
    m_asked = true;
    const char* variable = std::getenv("TZ");
    // Unset and empty differ: going from no TZ to TZ="" counts as a change.
    if ((variable != nullptr) != m_variableSet || (variable && m_variable != variable)) {
        m_variableSet = variable != nullptr;
        m_variable = variable ? variable : "";
        changed = true;
    }
    if (m_watch >= 0) {
        alignas(inotify_event) char events[4096];
        while (read(m_watch, events, sizeof events) > 0)
            changed = true;
    }
    return changed;
}
