/*
 * Converts the raw fields of time protocol and NTP answers into date-time values counted in days
 * from 1899-12-30. It also reads and writes 32-bit integers in either byte order and counts
 * request numbers and tick gaps.
 */
#include "nettime/NetTimeValues.h"

namespace NetTimeValues {

namespace {
constexpr double SecondsPerDay = 86400.0;
constexpr double DaysTo1900 = 2.0; // 1900-01-01 lies two days after 1899-12-30
// 2^32 seconds expressed in days: the length of one NTP era.
constexpr double NtpEraDays = 4294967296.0 / SecondsPerDay;
} // namespace

quint32 TickDifference(quint32 later, quint32 earlier) {
    constexpr qint64 Span = qint64(1) << 30;
    // For example, earlier = 2^30 - 10 and later = 5 gives -2^30 + 15, and adding Span leaves 15.
    qint64 difference = qint64(later % Span) - qint64(earlier % Span);
    if (difference < 0)
        difference += Span;
    return quint32(difference);
}

DateTimeValue NtpTimestamp(const uchar* bytes) {
    const quint32 seconds = ReadBigEndian32(bytes);
    // Only bytes 4 to 6 are read; dividing by 2^24 below turns them into a part of a second.
    const quint32 fraction = (quint32(bytes[4]) << 16) | (quint32(bytes[5]) << 8) | bytes[6];
    DateTimeValue value = SecondsSince1900(seconds) + fraction / 16777216.0 / SecondsPerDay;
    if ((seconds & 0x80000000u) == 0)
        value += NtpEraDays;
    return value;
}

DateTimeValue SecondsSince1900(quint32 seconds) {
    return seconds / SecondsPerDay + DaysTo1900;
}

qint32 NextRequestNumber(qint32 number) {
    Q_ASSERT(number >= 0 && number < 0x7FFFFFFF);
    // The largest qint32, 0x7FFFFFFF, is skipped: the count goes back to 0 instead.
    return number + 1 == 0x7FFFFFFF ? 0 : number + 1;
}

quint32 ReadBigEndian32(const uchar* bytes) {
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) |
           bytes[3];
}

quint32 ReadLittleEndian32(const uchar* bytes) {
    return (quint32(bytes[3]) << 24) | (quint32(bytes[2]) << 16) | (quint32(bytes[1]) << 8) |
           bytes[0];
}

void WriteLittleEndian32(uchar* bytes, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = uchar(value >> (8 * i));
}

} // namespace NetTimeValues
