#pragma once

#include "alarms/AlarmRec.h"

#include <QAbstractListModel>
#include <vector>

// The alarms in the order the user made them, one line each (the message). `changed` fires after
// every change that must reach the disk, stamps included.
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
    // Only the stamp: the line does not change.
    void setLastTrigger(int index, const AlarmRec::Stamp& stamp);
    // Everything at once, as loading or a restored snapshot does.
    void assign(const std::vector<AlarmRec>& records);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void changed();

private:
    std::vector<AlarmRec> m_entries;
};
