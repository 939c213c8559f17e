#pragma once

#include "alarms/AlarmRec.h"

#include <QAbstractListModel>
#include <vector>

// The alarms in the order the user made them, one line each (the message). `changed` fires after
// every change that must reach the disk, stamps included; a check pass's changes fire it once.
class AlarmList : public QAbstractListModel {
    Q_OBJECT

public:
    explicit AlarmList(QObject* parent = nullptr);

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const AlarmRec& at(int index) const { return m_entries[size_t(index)]; }
    const std::vector<AlarmRec>& records() const { return m_entries; }

    // New entries always go at the end.
    void append(const AlarmRec& record);
    void replace(int index, const AlarmRec& record);
    void removeAt(int index);
    // A check pass's changes at once, so that they reach the disk in one save: `stamp` into the
    // entries at `stamped`, then the entries at `removed` out. Both lists hold indices into the
    // list as it was, from the highest down. Stamps do not change the lines.
    void stampAndRemove(const AlarmRec::Stamp& stamp, const std::vector<int>& stamped,
                        const std::vector<int>& removed);
    // Everything at once, as loading or a restored snapshot does.
    void assign(const std::vector<AlarmRec>& records);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void changed();

private:
    std::vector<AlarmRec> m_entries;
};
