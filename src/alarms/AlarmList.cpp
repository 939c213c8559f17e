#include "alarms/AlarmList.h"

#include <algorithm>

AlarmList::AlarmList(QObject* parent) : QAbstractListModel(parent) {}

int AlarmList::indexOf(Id id, int hint) const {
    for (int i = std::min(hint, count() - 1); i >= 0; --i)
        if (m_entries[size_t(i)].id == id)
            return i;
    return -1;
}

std::vector<AlarmRec> AlarmList::records() const {
    std::vector<AlarmRec> all;
    all.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        all.push_back(entry.record);
    return all;
}

void AlarmList::append(const AlarmRec& record) {
    beginInsertRows({}, count(), count());
    m_entries.push_back({m_nextId++, record});
    endInsertRows();
    emit changed();
}

void AlarmList::replace(int index, const AlarmRec& record) {
    if (index < 0 || index >= count())
        return;
    m_entries[size_t(index)].record = record;
    const QModelIndex row = this->index(index);
    emit dataChanged(row, row);
    emit changed();
}

void AlarmList::removeAt(int index) {
    if (index < 0 || index >= count())
        return;
    beginRemoveRows({}, index, index);
    m_entries.erase(m_entries.begin() + index);
    endRemoveRows();
    emit changed();
}

void AlarmList::setLastTrigger(int index, const AlarmRec::Stamp& stamp) {
    if (index < 0 || index >= count())
        return;
    AlarmRec& record = m_entries[size_t(index)].record;
    if (record.lastTrigger() == stamp)
        return;
    record.setLastTrigger(stamp);
    emit changed();
}

void AlarmList::assign(const std::vector<AlarmRec>& records) {
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(records.size());
    for (const AlarmRec& record : records)
        m_entries.push_back({m_nextId++, record});
    endResetModel();
    emit changed();
}

int AlarmList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant AlarmList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return AlarmText(at(index.row()));
    return {};
}
