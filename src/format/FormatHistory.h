#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The drop-down list of the Options format box: at most MaxEntries formats, newest first, kept in
// the root value "Time & Date format" of the settings key as text lines.
namespace FormatHistoryRules {

constexpr int MaxEntries = 10;
// A stored entry longer than this is not a format anyone typed; it is dropped.
constexpr int MaxEntryLength = 1024;

inline const QString StoredValue = QStringLiteral("Time & Date format");

// The history before anything is stored.
QStringList BuiltIn();

// Apply's update with a new format: with MaxEntries or more entries the last one goes first, then
// the format is put at the top unless it is already listed (compared without regard to case).
QStringList AfterApply(QStringList history, const QString& format);

// The history a stored value gives. Lines that are empty, too long or not valid UTF-8 text are
// dropped, and so are repeats; only the first MaxEntries lines count. When nothing usable is left,
// the built-in history.
QStringList FromStored(const QVariant& value);

} // namespace FormatHistoryRules

// The history bound to the settings key: loaded when made, and written through at every change,
// so that a crash loses nothing already applied.
class FormatHistory {
public:
    explicit FormatHistory(QSettings& key);

    const QStringList& entries() const { return m_entries; }

    // Apply took a new format.
    void add(const QString& format);
    // A quick template empties the box's drop-down list.
    void clear();
    // Writes the value again (at the end of the run): deleted, then written unless empty.
    void save();

private:
    void set(QStringList entries);

    QSettings& m_key;
    QStringList m_entries;
};
