#pragma once

#include "format/FormatLocale.h"
#include "util/DateTimeValue.h"

#include <QString>

// Longest text FormatDateTime() returns, in code points.
constexpr int MaxFormattedLength = 256;

// The value written by the format, e.g. "hh:mm:ss" or "dddd, d mmmm yyyy". Letters are fields
// (d m y h n s z t c, am/pm, a/p, ampm, aaa, aaaa), '/' and ':' are the locale's separators, text
// in single or double quotes is copied, anything else is copied as it is. An empty format means
// "c". Never fails: whatever the format, some text comes out.
QString FormatDateTime(const QString& format, DateTimeValue value, const FormatLocale& locale);
