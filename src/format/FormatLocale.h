#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The locale data the date and time formatter reads: separators, the four standard formats (written
// in the formatter's own format language) and the names of months and days.
struct FormatLocale {
    QString dateSeparator;
    QString timeSeparator;
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;
    QString amString;
    QString pmString;
    QStringList shortMonthNames; // 12, January first
    QStringList longMonthNames;  // 12, January first
    QStringList shortDayNames;   // 7, Sunday first
    QStringList longDayNames;    // 7, Sunday first

    // The fixed English record, the same on every machine.
    static FormatLocale english();
    // The record of the given Qt locale, its formats converted with FormatFromQtPattern().
    static FormatLocale fromQLocale(const QLocale& locale);
    // fromQLocale(QLocale::system()).
    static FormatLocale fromSystem();
};

// A Qt date/time format string (as QLocale::dateFormat() gives it) rewritten in the formatter's
// format language. Time zone fields and whatever has no counterpart are dropped.
QString FormatFromQtPattern(const QString& qtFormat);

// The separator that a Qt date format puts between its first two date fields, or that a Qt time
// format puts between the hour and the minutes; `fallback` when there is none.
QString DateSeparatorOfQtPattern(const QString& qtFormat,
                                 const QString& fallback = QStringLiteral("/"));
QString TimeSeparatorOfQtPattern(const QString& qtFormat,
                                 const QString& fallback = QStringLiteral(":"));
