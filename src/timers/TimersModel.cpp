/*
 * Keeps one Row per timer, holding the record, the time last shown and whether its countdown
 * finished, and shows the rows through Qt's table model in two columns. Timers owns the model and
 * drives it: setRecords, append and replace refresh a row at the moment they are given, advance
 * recomputes the running rows on each tick, finish stops a countdown that is over, and rebase
 * moves start moments after the clock is set. Rows only change what they show when one of these is
 * called, and each one signals the views with the narrowest change it can.
 */
#include "timers/TimersModel.h"

#include "format/DateTimeFormatter.h"
#include "timers/TimerIcons.h"
#include "timers/TimerZone.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 86400000;
constexpr double MaxShownDays = 1e9; // beyond this a stored value is nonsense, shown as a time

} // namespace

TimersModel::TimersModel(const FormatLocale& format, QObject* parent)
    : QAbstractTableModel(parent), m_format(format) {
    // One icon per state, indexed by the TimerIcons::State values 0 to 3.
    for (int state = 0; state < int(m_stateIcons.size()); ++state)
        m_stateIcons[size_t(state)] = TimerIcons::state(state);
}

int TimersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TimersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TimersModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes from another model or with a parent, since the table has no children.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    if (index.column() == TimeColumn) {
        if (role == Qt::DisplayRole)
            return timeText(row.shown);
        if (role == Qt::DecorationRole)
            return icon(row);
    } else if (role == Qt::DisplayRole) {
        return row.timer.Caption;
    }
    return {};
}

TimerList TimersModel::records() const {
    TimerList timers;
    timers.reserve(m_rows.size());
    for (const Row& row : m_rows)
        timers.push_back(row.timer);
    return timers;
}

// A stopped timer's start is moved to `now`, so ShownValue adds nothing and the row shows its
// Value as it stands; the finished flag is cleared, so the icon goes back to running or paused.
void TimersModel::refresh(Row& row, const TimerMoment& now) {
    if (!row.timer.running())
        row.timer.startAt(now);
    row.shown = ShownValue(row.timer, now);
    row.finished = false;
}

void TimersModel::setRecords(const TimerList& timers, const TimerMoment& now) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(timers.size());
    for (const TimerRec& timer : timers) {
        // The row's shown value is 0 and finished false until refresh sets them.
        m_rows.push_back({timer});
        refresh(m_rows.back(), now);
    }
    endResetModel();
}

int TimersModel::append(const TimerRec& timer, const TimerMoment& now) {
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back({timer});
    refresh(m_rows.back(), now);
    endInsertRows();
    return row;
}

void TimersModel::remove(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void TimersModel::replace(int row, const TimerRec& timer, const TimerMoment& now) {
    Row& line = m_rows[size_t(row)];
    line.timer = timer;
    refresh(line, now);
    // The whole row, since the caption and the icon may have changed as well as the time.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void TimersModel::setRunning(int row, int running) {
    // No refresh and no signal: the row keeps its last shown time, advance passes it by while
    // Running is 0, and once released it counts again from its unchanged StartedAt.
    m_rows[size_t(row)].timer.Running = running;
}

std::vector<int> TimersModel::advance(const TimerMoment& now) {
    std::vector<int> over;
    int first = -1;
    int last = -1;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        Row& row = m_rows[size_t(r)];
        if (!row.timer.running())
            continue;
        row.shown = ShownValue(row.timer, now);
        if (first < 0)
            first = r;
        last = r;
        // Only a countdown is over; a stopwatch keeps counting. A finished countdown is no longer
        // running, so it is reported once.
        if (row.timer.Mode == TimerRec::Countdown && CountdownOver(row.shown))
            over.push_back(r);
    }
    // The lines change together: one change, one redraw.
    if (first >= 0)
        emit dataChanged(index(first, TimeColumn), index(last, TimeColumn), {Qt::DisplayRole});
    return over;
}

bool TimersModel::rebase(qint64 msecs, const TimerMoment& now) {
    int first = -1;
    int last = -1;
    TimerZone zone;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        TimerRec& timer = m_rows[size_t(r)].timer;
        if (!timer.running())
            continue;
        // A clock set forward by an hour gives msecs 3600000 and the start moves an hour later, so
        // the elapsed time is unchanged; the min keeps a start from lying after `now`. With msecs
        // 0, as the constructor passes, only such starts move, back to `now`.
        const qint64 utc = std::min(timer.StartedAtUtc + msecs, now.utcMsecs);
        if (utc == timer.StartedAtUtc)
            continue;
        // One zone for the whole loop, so timers started within the same hour share one offset
        // lookup.
        timer.startAt(zone.fromUtc(utc));
        m_rows[size_t(r)].shown = ShownValue(timer, now);
        if (first < 0)
            first = r;
        last = r;
    }
    if (first < 0)
        return false;
    emit dataChanged(index(first, TimeColumn), index(last, TimeColumn), {Qt::DisplayRole});
    return true;
}

void TimersModel::finish(int row) {
    Row& line = m_rows[size_t(row)];
    line.timer.Running = 0;
    line.finished = true;
    // One that ran out while nobody looked (the program was off, the ticks held up) is below 0,
    // which would show as the end of the day before.
    line.shown = std::max(line.shown, 0.0);
    // DecorationRole too, for the finished icon.
    emit dataChanged(index(row, TimeColumn), index(row, TimeColumn),
                     {Qt::DisplayRole, Qt::DecorationRole});
}

QStringList TimersModel::sampleTimeTexts() const {
    // Minutes and seconds with each of the digits they can start with, in every hour: the widest
    // text of a day is among them whatever the font and the format.
    QStringList texts;
    for (int hour = 0; hour < 24; ++hour)
        for (int digit = 0; digit <= 5; ++digit) {
            // 0, 11, 22, 33, 44 and 55 serve as both minutes and seconds: hour 3 with digit 2
            // gives 3:22:22, and the loops give 144 texts.
            const int minute = digit * 11;
            texts << timeText((hour * 3600.0 + minute * 60.0 + minute) * 1000.0 / MsecsPerDay);
        }
    return texts;
}

QString TimersModel::timeText(double value) const {
    // A time of day; a stopwatch that has run for days shows them in front ("2d 3:04:05"). A value
    // below zero shows what is left within its day.
    qint64 msecs = std::llround(value * MsecsPerDay) % MsecsPerDay;
    if (msecs < 0)
        msecs += MsecsPerDay;
    QString text = FormatDateTime(m_format.longTimeFormat, double(msecs) / MsecsPerDay, m_format);
    // The whole days in front: 2.5 shows as "2d 12:00:00". Values of MaxShownDays or more show
    // their time of day only.
    if (value >= 1.0 && value < MaxShownDays)
        text = tr("%1d %2").arg(qint64(value)).arg(text);
    return text;
}

QIcon TimersModel::icon(const Row& row) const {
    if (row.finished)
        return m_stateIcons[TimerIcons::Finished];
    // A running timer's Mode is the index itself: Countdown 0 and Stopwatch 1 coincide with
    // RunningCountdown and RunningStopwatch.
    return m_stateIcons[size_t(row.timer.running() ? row.timer.Mode : TimerIcons::Paused)];
}
