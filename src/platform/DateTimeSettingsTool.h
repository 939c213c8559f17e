#pragma once

#include <QString>
#include <QStringList>

// The desktop's own window for setting the date and time. Which program that is depends on the
// desktop; it is started like any other program, through the Shell.
class DateTimeSettingsTool {
public:
    struct Command {
        QString program; // empty when the desktop has none installed
        QStringList arguments;
    };

    virtual ~DateTimeSettingsTool() = default;
    virtual Command find() const = 0;
};
