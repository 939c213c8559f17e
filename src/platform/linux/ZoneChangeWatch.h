#pragma once

#include <string>

// Tells whether the local time zone may have changed since the last question: the TZ variable is
// not what it was, or something changed in the folder of the system's zone file (setting the zone
// replaces /etc/localtime). Reading the zone again costs a file-system lookup, which the clock's
// refresh would otherwise make every second. Where the folder cannot be watched, the answer is
// always yes.
class ZoneChangeWatch {
public:
    explicit ZoneChangeWatch(const char* folder = "/etc");
    ~ZoneChangeWatch();
    ZoneChangeWatch(const ZoneChangeWatch&) = delete;
    ZoneChangeWatch& operator=(const ZoneChangeWatch&) = delete;

    // True at the first question.
    bool changed();

private:
    int m_watch = -1; // inotify descriptor
    bool m_asked = false;
    bool m_variableSet = false;
    std::string m_variable;
};
