/*
 * Keeps the alarms in a vector behind a Qt list model. Each mutator brackets its vector change
 * with the matching begin/end row or reset calls, so attached views stay in step, and then emits
 * changed so the list gets saved. Indices out of range are ignored. data shows each row as
 * AlarmText of its record.
 */
#include "alarms/AlarmList.h"

AlarmList::AlarmList(QObject* parent) : QAbstractListModel(parent) {}

void AlarmList::append(const AlarmRec& record) {
    beginInsertRows({}, count(), count());
    m_entries.push_back(record);
    endInsertRows();
    emit changed();
}

void AlarmList::replace(int index, const AlarmRec& record) {
    if (index < 0 || index >= count())
        return;
    // A replacement keeps the row count, so dataChanged on that one row is enough for the views.
    m_entries[size_t(index)] = record;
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

void AlarmList::stampAndRemove(const AlarmRec::Stamp& stamp, const std::vector<int>& stamped,
                               const std::vector<int>& removed) {
    bool touched = false;
    for (const int index : stamped) {
        if (index < 0 || index >= count())
            continue;
        AlarmRec& record = m_entries[size_t(index)];
        // An entry that already carries this stamp is left alone, so a pass that changes nothing
        // does not emit changed.
        if (record.lastTrigger() == stamp)
            continue;
        record.setLastTrigger(stamp);
        touched = true;
    }
    // Neighbouring entries go out as one range: a pass that removes a thousand alarms moves the
    // rest of the list once per run of them, not once per alarm.
    for (size_t at = 0; at < removed.size();) {
        const int last = removed[at];
        int first = last;
        // Extends the run downwards while the next index is one lower. For removed = {9, 8, 7, 4},
        // the first run is 7..9 and the next is 4..4.
        for (++at; at < removed.size() && removed[at] == first - 1; ++at)
            --first;
        if (first < 0 || last >= count())
            continue;
        beginRemoveRows({}, first, last);
        m_entries.erase(m_entries.begin() + first, m_entries.begin() + last + 1);
        endRemoveRows();
        touched = true;
    }
    if (touched)
        emit changed();
}

void AlarmList::assign(const std::vector<AlarmRec>& records) {
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(records.size());
    for (const AlarmRec& record : records)
        m_entries.push_back(record);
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
