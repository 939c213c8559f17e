#include "format/FormatsFile.h"

#include "util/RegularFile.h"

#include <QFile>

namespace FormatsFile {

FormatItemRow ParseLine(const QString& line) {
    QString fields[3];
    qsizetype pos = 0;
    for (QString& field : fields) {
        const qsizetype open = line.indexOf(QLatin1Char('"'), pos);
        if (open < 0)
            break;
        const qsizetype close = line.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0) {
            field = line.mid(open + 1);
            break;
        }
        field = line.mid(open + 1, close - open - 1);
        pos = close + 1;
    }
    return {fields[0], fields[1], fields[2]};
}

bool IsRowLine(const QString& line) {
    return !line.startsWith(QLatin1Char(';')) && !line.trimmed().isEmpty();
}

QList<FormatItemRow> Read(const QString& path) {
    QList<FormatItemRow> rows;
    // Opening a FIFO would wait for a writer; only a regular file is opened at all.
    if (!IsRegularFile(path))
        return rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return rows;
    // Only what is there: reading MaxFileSize at once would first take that much memory.
    const QByteArray bytes = file.read(qMin(file.size(), MaxFileSize));
    // Lines end with CR, LF or CR LF.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end - start <= MaxLineLength) {
            const QString line =
                QString::fromUtf8(QByteArrayView(bytes).sliced(start, end - start));
            if (IsRowLine(line))
                rows << ParseLine(line);
        }
        start = end;
        if (start < bytes.size() && bytes[start] == '\r')
            ++start;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return rows;
}

} // namespace FormatsFile
