#pragma once

#include "alarms/AlarmRec.h"

#include <QAbstractListModel>
#include <vector>

// The alarms in the order the user made them, one line each (the message). Every entry keeps an
// identity for as long as it lives, so that a walk over the list that is interrupted by a message
// window can find its place again after entries were removed. `changed` fires after every change
// that must reach the disk, stamps included.
class AlarmList : public QAbstractListModel {
    Q_OBJECT

public:
    using Id = quint64;

    explicit AlarmList(QObject* parent = nullptr);

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const AlarmRec& at(int index) const { return m_entries[size_t(index)].record; }
    Id idAt(int index) const { return m_entries[size_t(index)].id; }
    // Where the entry is now, or -1 once it is gone. Entries only move towards the front, so the
    // search starts at `hint`, its index when it was last seen.
    int indexOf(Id id, int hint) const;
    std::vector<AlarmRec> records() const;

    // New entries always go at the end.
    void append(const AlarmRec& record);
    void replace(int index, const AlarmRec& record);
    void removeAt(int index);
    // Only the stamp: the line does not change.
    void setLastTrigger(int index, const AlarmRec::Stamp& stamp);
    // Everything at once, as loading or a restored snapshot does.
    void assign(const std::vector<AlarmRec>& records);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void changed();

private:
    struct Entry {
        Id id;
        AlarmRec record;
    };

    std::vector<Entry> m_entries;
    Id m_nextId = 1;
};
