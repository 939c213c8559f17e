#include "timers/Timers.h"

#include "platform/Clock.h"
#include "timers/TimersFile.h"

#include <QTimer>

Timers::Timers(const Clock& clock, const FormatLocale& format, const QLocale& numbers,
               const QString& file, QObject* parent)
    : QObject(parent), m_clock(clock), m_numbers(numbers), m_file(file), m_model(format),
      m_tick(new QTimer(this)) {
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &Timers::onTick);
    m_model.setRecords(TimersFile::LoadTimers(m_file, m_numbers), now());
    if (count() > 0)
        m_tick->start();
}

Timers::~Timers() = default;

DateTimeValue Timers::now() const {
    return DateTimeValues::FromQDateTime(m_clock.now());
}

void Timers::save() {
    TimersFile::SaveTimers(m_file, m_model.records(), m_numbers);
}

int Timers::add(int mode, double value, const QString& caption) {
    TimerRec timer;
    timer.Mode = mode;
    timer.Value = timer.InitialValue = value;
    timer.StartedAt = now();
    timer.Caption = caption;
    timer.Running = 1;
    const int row = m_model.append(timer, timer.StartedAt);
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
    const DateTimeValue moment = now();
    if (timer.running())
        timer.Value = ShownValue(timer, moment);
    timer.StartedAt = moment;
    timer.Running = timer.running() ? 0 : 1;
    m_model.replace(row, timer, moment);
    save();
}

void Timers::reset(int row) {
    TimerRec timer = at(row);
    timer.Value = timer.InitialValue;
    timer.StartedAt = now();
    m_model.replace(row, timer, timer.StartedAt);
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
