#pragma once

#include "format/FormatLocale.h"
#include "timers/TimerRec.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

// The timers as a table, one row a timer in the file's order: the time with the state icon, then
// the message. A row shows the time it was last given (by the tick or a refresh), so a finished
// countdown keeps the rest it finished with until its row is refreshed.
class TimersModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, MessageColumn, ColumnCount };

    // `format` gives the long time format of the times.
    explicit TimersModel(const FormatLocale& format, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const TimerRec& at(int row) const { return m_rows[size_t(row)].timer; }
    // The records in row order, as the file keeps them.
    TimerList records() const;

    // Every row anew, each refreshed at `now`.
    void setRecords(const TimerList& timers, const TimerMoment& now);
    // Appends a row refreshed at `now`; returns it.
    int append(const TimerRec& timer, const TimerMoment& now);
    void remove(int row);
    // Puts `timer` into the row and refreshes it at `now`: a stopped timer starts counting its
    // shown time from `now`, and the row shows its running or paused icon again.
    void replace(int row, const TimerRec& timer, const TimerMoment& now);
    // Holds or releases a timer without touching its row.
    void setRunning(int row, int running);
    // The tick: the running rows show their time at `now`, all drawn once. Returns the rows of
    // the countdowns that are over, in order.
    std::vector<int> advance(const TimerMoment& now);
    // The clock was set by `msecs`: the running timers start that much later, so that what they
    // show neither jumps nor starts after `now`. Returns whether a timer moved.
    bool rebase(qint64 msecs, const TimerMoment& now);
    // Stops the countdown of `row` and shows it as finished, at 0 when it ran out earlier.
    void finish(int row);
    // How a line shows `value` (a time of day; days in front for a long stopwatch).
    QString timeText(double value) const;
    // The texts of a spread of times of day, every hour among them, to size the time column by.
    QStringList sampleTimeTexts() const;

private:
    struct Row {
        TimerRec timer;
        double shown = 0;
        bool finished = false;
    };

    static void refresh(Row& row, const TimerMoment& now);
    QIcon icon(const Row& row) const;

    FormatLocale m_format;
    std::array<QIcon, 4> m_stateIcons; // drawn once: a paint asks for them line by line
    std::vector<Row> m_rows;
};
