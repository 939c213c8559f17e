#pragma once

#include "timers/TimersModel.h"

#include <QLocale>
#include <QObject>
#include <QString>

class Clock;
class QTimer;

// The timers: their model, timers.ini written after every change, and the one-second tick on the
// clock that shows the running times and finishes the countdowns, with or without a window.
class Timers : public QObject {
    Q_OBJECT
public:
    // The list is read from `file` at once and the tick starts when it holds a timer. `numbers`
    // gives the decimal separator of the file, `format` the long time format of the rows.
    Timers(const Clock& clock, const FormatLocale& format, const QLocale& numbers,
           const QString& file, QObject* parent = nullptr);
    ~Timers() override;

    TimersModel& model() { return m_model; }
    const TimersModel& model() const { return m_model; }
    int count() const { return m_model.rowCount(); }
    const TimerRec& at(int row) const { return m_model.at(row); }
    // Once started by a timer it ticks for the rest of the run.
    const QTimer& tick() const { return *m_tick; }

    // Appends a timer that runs from now; returns its row.
    int add(int mode, double value, const QString& caption);
    // The editor's OK: the timer counts on from its last start with the new value.
    void change(int row, const QString& caption, double value, int mode);
    // Holds a timer while its editor is up, so that it does not finish under it, and puts the
    // running state back afterwards.
    void setRunning(int row, int running);
    void remove(int row);
    // Pauses a running timer, its time so far kept, or runs a stopped one on.
    void startPause(int row);
    // Back to the start value, running or stopped as it was.
    void reset(int row);

    // The tick, once a second: the running times, and the countdowns that are over finished.
    void onTick();
    // The system clock was set: the running timers count on from where they were, and the file
    // holds their start moments on the clock as it now stands.
    void clockSet();

signals:
    // The countdown of `row` is over: it is stopped and saved, and shows as finished.
    void finished(int row);

private:
    // Reads the clock, and keeps the reading with the tick counter's, to measure a set clock by.
    TimerMoment now();
    void save();

    const Clock& m_clock;
    QLocale m_numbers;
    QString m_file;
    TimersModel m_model;
    QTimer* m_tick;
    qint64 m_readUtc = 0;
    quint32 m_readTick = 0;
};
