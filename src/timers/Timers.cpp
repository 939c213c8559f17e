#include "timers/Timers.h"

#include "platform/Clock.h"
#include "timers/TimersFile.h"

#include <QTimer>
#include <algorithm>

Timers::Timers(const Clock& clock, const FormatLocale& format, const QLocale& numbers,
               const QString& file, QObject* parent)
    : QObject(parent), m_clock(clock), m_numbers(numbers), m_file(file), m_model(format),
      m_tick(new QTimer(this)) {
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &Timers::onTick);
    const TimerMoment moment = now();
    m_model.setRecords(TimersFile::LoadTimers(m_file, m_numbers), moment);
    // Started after now: the clock went back while the program was not running.
    m_model.rebase(0, moment);
    if (count() > 0)
        m_tick->start();
}

Timers::~Timers() = default;

TimerMoment Timers::now() {
    m_readTick = m_clock.tick();
    const TimerMoment moment = TimerMoment::of(m_clock.now());
    m_readUtc = moment.utcMsecs;
    return moment;
}

void Timers::save() {
    TimersFile::SaveTimers(m_file, m_model.records(), m_numbers);
}

int Timers::add(int mode, double value, const QString& caption) {
    const TimerMoment moment = now();
    TimerRec timer;
    timer.Mode = mode;
    timer.Value = timer.InitialValue = value;
    timer.startAt(moment);
    timer.Caption = caption;
    timer.Running = 1;
    const int row = m_model.append(timer, moment);
    m_tick->start();
    save();
    return row;
}

void Timers::change(int row, const QString& caption, double value, int mode) {
    TimerRec timer = at(row);
    timer.Caption = caption;
    timer.Value = value;
    timer.Mode = mode;
    m_model.replace(row, timer, now());
    save();
}

void Timers::setRunning(int row, int running) {
    m_model.setRunning(row, running);
}

void Timers::remove(int row) {
    m_model.remove(row);
    save();
}

void Timers::startPause(int row) {
    TimerRec timer = at(row);
    const TimerMoment moment = now();
    // A countdown that ran out before a tick saw it keeps none left, not less.
    if (timer.running())
        timer.Value = std::max(0.0, ShownValue(timer, moment));
    timer.startAt(moment);
    timer.Running = timer.running() ? 0 : 1;
    m_model.replace(row, timer, moment);
    save();
}

void Timers::reset(int row) {
    TimerRec timer = at(row);
    const TimerMoment moment = now();
    timer.Value = timer.InitialValue;
    timer.startAt(moment);
    m_model.replace(row, timer, moment);
    save();
}

void Timers::onTick() {
    const std::vector<int> over = m_model.advance(now());
    if (over.empty())
        return;
    // Stopped and saved before anyone hears of it, so that the next tick passes them by.
    for (const int row : over)
        m_model.finish(row);
    save();
    for (const int row : over)
        emit finished(row);
}

void Timers::clockSet() {
    const qint64 readUtc = m_readUtc;
    const quint32 readTick = m_readTick;
    const TimerMoment moment = now();
    // Where the clock would stand had nobody set it: the last reading and the real time since,
    // by the tick counter, which setting the clock does not move.
    const qint64 unset = readUtc + qint64(quint32(m_readTick - readTick));
    if (m_model.rebase(moment.utcMsecs - unset, moment))
        save();
}
