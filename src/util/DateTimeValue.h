#pragma once

#include <QDateTime>

// The program's date-time value: days since 1899-12-30 00:00, the fraction being the time of day.
// 1900-01-01 00:00 is 2.0 and 2000-01-01 00:00 is 36526.0. Alarm dates, timer moments and network
// times all use it, and it is what the date and time formatter reads.
using DateTimeValue = double;

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    int dayOfWeek = 6; // 0 = Sunday ... 6 = Saturday
};

namespace DateTimeValues {

// Inclusive range of values that decode to years 1 to 9999; anything outside is clamped to it,
// and a value that is not a number decodes as 0.
constexpr double MinValue = -693593.0;
constexpr double MaxValue = 2958465.99999999;

DateTimeValue Encode(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int msec = 0);
DateTimeValue EncodeTime(int hour, int minute, int second = 0, int msec = 0);

// Splits the value into its fields. The value is rounded to the nearest millisecond; the time of
// day of a negative value is its distance from the start of the day it truncates to.
DateTimeParts Decode(DateTimeValue value);

DateTimeValue FromQDateTime(const QDateTime& dt); // by its own wall-clock fields
QDateTime ToQDateTime(DateTimeValue value);       // local time with the decoded fields

} // namespace DateTimeValues
