#pragma once

#include <QString>
#include <QStringList>

// The format designer's format list with its selected entry (-1: none), and the edits the
// designer makes to it. Every edit leaves `current` on an entry or at -1.
struct FormatPieceList {
    QStringList entries;
    int current = -1;

    // The format the entries make: concatenated, with carriage returns and line feeds removed.
    QString joined() const;

    // Puts `format` before the entry at `row`, or at the end when `row` is -1 or past the last
    // entry; the new entry becomes the selected one.
    void insert(int row, const QString& format);
    void append(const QString& format) { insert(-1, format); }
    // Moves the selected entry to `row` and keeps it selected. No row (dropped below the last
    // entry) or no selection leaves the list as it was.
    void moveTo(int row);
    // Deletes the selected entry; the selection stays at the same position, or goes to the new
    // last entry.
    void remove();
    // Swaps the selected entry with the one above or below, if there is one.
    void moveUp();
    void moveDown();
    void clear();
    // Appends the default format (the list is not emptied first).
    void appendDefault();

    static QString DefaultFormat();
};
