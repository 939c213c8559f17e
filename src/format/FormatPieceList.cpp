/*
 * Implements the designer's format list edits. Each edit checks `current` and the target row
 * against the bounds of `entries` and returns unchanged when either is out of range, so a stale
 * selection or a drop outside the list never corrupts it.
 */
#include "format/FormatPieceList.h"

QString FormatPieceList::DefaultFormat() {
    return QStringLiteral("hh:mm:ss  mm/dd/yyy  ddd");
}

QString FormatPieceList::joined() const {
    QString text = entries.join(QString());
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

void FormatPieceList::insert(int row, const QString& format) {
    // Any row outside 0..size is treated as -1. For example, row 5 in a three-entry list appends
    // at index 3.
    if (row < 0 || row > entries.size())
        row = int(entries.size());
    entries.insert(row, format);
    current = row;
}

void FormatPieceList::moveTo(int row) {
    if (current < 0 || current >= entries.size() || row < 0 || row >= entries.size())
        return;
    entries.move(current, row);
    current = row;
}

void FormatPieceList::remove() {
    if (entries.isEmpty())
        return;
    if (current >= 0 && current < entries.size())
        entries.removeAt(current);
    // Removing the last of three entries (current 2) leaves two entries, so current moves to 1.
    // Emptying the list gives -1.
    if (current >= entries.size())
        current = int(entries.size()) - 1;
}

void FormatPieceList::moveUp() {
    if (current <= 0 || current >= entries.size())
        return;
    entries.swapItemsAt(current, current - 1);
    --current;
}

void FormatPieceList::moveDown() {
    if (current < 0 || current >= entries.size() - 1)
        return;
    entries.swapItemsAt(current, current + 1);
    ++current;
}

void FormatPieceList::clear() {
    entries.clear();
    current = -1;
}

void FormatPieceList::appendDefault() {
    append(DefaultFormat());
}
