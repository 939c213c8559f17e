#pragma once

#include <QList>
#include <QString>

// One row of the format designer's item list, from a line of formats.ini.
struct FormatItemRow {
    QString sample;      // display text
    QString description; // display text
    QString format;      // what the designer inserts

    bool operator==(const FormatItemRow& other) const {
        return sample == other.sample && description == other.description && format == other.format;
    }
};

// formats.ini: one row a line, its three fields each enclosed in double quotes ("14:00" "hours and
// minutes" "hh:mm"). Lines starting with ';' are comments; blank lines are skipped. The file is
// only read.
namespace FormatsFile {

// Lines longer than this (in bytes) are skipped whole.
constexpr int MaxLineLength = 1024;
// Only the start of a larger file is read.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// The fields of one line: field n runs between the (2n-1)th and the 2n-th double quote; text
// outside the quotes is ignored. A missing opening quote leaves that field and the later ones
// empty; a missing closing quote lets the field run to the end of the line.
FormatItemRow ParseLine(const QString& line);

// Whether the line is a row at all: not a comment, not blank.
bool IsRowLine(const QString& line);

// The rows of the file, in file order. Anything but a regular file (missing, a folder, a FIFO, a
// device) reads as no rows, without blocking.
QList<FormatItemRow> Read(const QString& path);

} // namespace FormatsFile
