/*
 * Picks the date and time settings program: find() walks the desktop names in their given order
 * and, for each, the table's entries for that desktop in table order, returning the first program
 * found on the search path with its argument. An earlier desktop name therefore beats every later
 * one.
 */
#include "platform/linux/DesktopDateTimeTool.h"

#include <QStandardPaths>

namespace {

struct Candidate {
    const char* desktop; // upper case, as compared
    const char* program;
    const char* argument; // nullptr for none
};

// In order of preference within each desktop.
constexpr Candidate candidates[] = {
    {"GNOME", "gnome-control-center", "datetime"},
    {"UNITY", "gnome-control-center", "datetime"},
    {"BUDGIE", "gnome-control-center", "datetime"},
    {"KDE", "systemsettings", "kcm_clock"},
    {"KDE", "kcmshell6", "kcm_clock"},
    {"KDE", "kcmshell5", "kcm_clock"},
    {"XFCE", "xfce4-datetime-settings", nullptr},
    {"XFCE", "time-admin", nullptr},
    {"MATE", "time-admin", nullptr},
    {"X-CINNAMON", "cinnamon-settings", "calendar"},
    {"CINNAMON", "cinnamon-settings", "calendar"},
    {"LXQT", "lxqt-admin-time", nullptr},
};

} // namespace

DesktopDateTimeTool::DesktopDateTimeTool(QString desktops, QStringList searchPath)
    : m_desktops(std::move(desktops)), m_searchPath(std::move(searchPath)) {}

DateTimeSettingsTool::Command DesktopDateTimeTool::find() const {
    for (const QString& name : m_desktops.split(u':', Qt::SkipEmptyParts)) {
        // Trimming and upper-casing let " kde" match the table's "KDE".
        const QString desktop = name.trimmed().toUpper();
        for (const Candidate& c : candidates) {
            if (desktop != QLatin1String(c.desktop))
                continue;
            const QString found =
                QStandardPaths::findExecutable(QString::fromLatin1(c.program), m_searchPath);
            // A missing program falls through to the same desktop's next entry: KDE without
            // systemsettings tries kcmshell6, then kcmshell5.
            if (found.isEmpty())
                continue;
            QStringList arguments;
            if (c.argument)
                arguments << QString::fromLatin1(c.argument);
            return {found, arguments};
        }
    }
    // Empty when no listed desktop has an installed program, as for an empty or unknown list.
    return {};
}
