#pragma once

#include "timers/TimerRec.h"

#include <QLocale>
#include <QString>

// timers.ini: one timer a line, "Mode Running Value InitialValue StartedAt Caption", UTF-8 with
// CR LF. The reals carry the locale's decimal separator; either separator reads back. StartedAt is
// a local time in the system's zone; a timer read also has it in UTC.
namespace TimersFile {

QByteArray Format(const TimerList& timers, const QLocale& locale);
// Lines that do not read as a timer are left out.
TimerList Parse(const QByteArray& data, const QLocale& locale);

// Replaces the file whole, or leaves it as it was; refuses anything but a regular file.
bool SaveTimers(const QString& path, const TimerList& timers, const QLocale& locale);
// An empty list when the file is missing, unreadable or not a regular file.
TimerList LoadTimers(const QString& path, const QLocale& locale);

} // namespace TimersFile
