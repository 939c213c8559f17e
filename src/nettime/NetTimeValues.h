#pragma once

#include "util/DateTimeValue.h"

#include <QtGlobal>

namespace NetTimeValues {

// Milliseconds between two readings of the tick counter, taken modulo 2^30 so that one wrap of
// the counter between them does no harm.
quint32 TickDifference(quint32 later, quint32 earlier);

// An 8-byte NTP timestamp (big-endian seconds, then the fraction, of which the top 24 bits
// count) as a UTC date-time. Seconds with the top bit clear belong to the era that starts
// 2036-02-07 06:28:16, 2^32 seconds after 1900.
DateTimeValue NtpTimestamp(const uchar* bytes);

// The time protocol's answer: seconds since 1900-01-01 00:00 UTC.
DateTimeValue SecondsSince1900(quint32 seconds);

// The number after `number`: 1, 2, ..., 2147483646, 0, 1, ...
qint32 NextRequestNumber(qint32 number);

quint32 ReadBigEndian32(const uchar* bytes);
quint32 ReadLittleEndian32(const uchar* bytes);
void WriteLittleEndian32(uchar* bytes, quint32 value);

} // namespace NetTimeValues
