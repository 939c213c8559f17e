#pragma once

#include <QDateTime>
#include <QString>

class AlarmList;
class AlarmSnoozes;
class Timers;

// The alarms, the pending snoozes and the timers as `horvel --list` prints them: one a line, fields
// separated by tabs, tabs and line breaks inside a message turned into blanks.
//   alarm  NUMBER  RECURRENCE  DATE  TIME  MESSAGE
//     RECURRENCE: once, daily, weekly or yearly; DATE: YYYY-MM-DD, or - when the alarm has none;
//     TIME: HH:MM, or - when it has none.
//   snooze  NUMBER  DATE  TIME  MESSAGE
//     DATE and TIME: YYYY-MM-DD and HH:MM, when the snoozed alarm rings again; the next first.
//   timer  NUMBER  MODE  STATE  SHOWN  MESSAGE
//     MODE: countdown or stopwatch; STATE: running, paused or finished; SHOWN: H:MM:SS, what the
//     timer shows now (hours may pass 24).
// NUMBER counts from 1, in the list's order. Every line ends with a line break.
QString ClockListText(const AlarmList& alarms, const AlarmSnoozes& snoozes, const Timers& timers,
                      const QDateTime& now);
