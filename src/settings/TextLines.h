#pragma once

#include <QByteArray>
#include <QStringList>

// A list of text lines stored as one binary value: every line, the last included, followed by
// CR LF. Reading accepts CR, LF or CR LF as a line end, and a last line without one.
namespace TextLines {

QStringList Split(const QByteArray& bytes);
QByteArray Join(const QStringList& lines);

} // namespace TextLines
