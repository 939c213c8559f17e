/*
 * Keeps a list of text lines as one UTF-8 byte value. Join writes CR LF after every line, and
 * Split reads that back.
 */
#include "settings/TextLines.h"

namespace TextLines {

QStringList Split(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        i = start;
        while (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        lines << QString::fromUtf8(bytes.mid(start, i - start));
        // CR, LF or CR LF each end one line. "a\n\rb" gives a, an empty line, then b; empty bytes
        // give an empty list.
        if (i < n && bytes[i] == '\r')
            ++i;
        if (i < n && bytes[i] == '\n')
            ++i;
        start = i;
    }
    return lines;
}

QByteArray Join(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace TextLines
