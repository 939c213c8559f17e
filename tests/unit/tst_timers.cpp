#include "platform/null/FakeClock.h"
#include "timers/TimerIcons.h"
#include "timers/Timers.h"
#include "timers/TimersFile.h"
#include "util/DateTimeValue.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(12, 0));

double seconds(int s) {
    return s / 86400.0;
}

} // namespace

// The timers without any window: the model's rows, the file after every change, and the tick
// that finishes a countdown on its own.
class TestTimers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakeClock m_clock{Start};

    QString file() const { return m_dir.filePath(QStringLiteral("timers.ini")); }
    DateTimeValue now() const { return DateTimeValues::FromQDateTime(m_clock.now()); }
    TimerList stored() const { return TimersFile::LoadTimers(file(), QLocale::c()); }

    std::unique_ptr<Timers> load(const TimerList& timers) {
        TimersFile::SaveTimers(file(), timers, QLocale::c());
        FormatLocale format = FormatLocale::english();
        format.longTimeFormat = QStringLiteral("h:mm:ss");
        return std::make_unique<Timers>(m_clock, format, QLocale::c(), file());
    }
    static QImage image(const QVariant& icon) {
        return qvariant_cast<QIcon>(icon).pixmap(16, 16).toImage();
    }
    static QImage stateImage(int state) { return image(TimerIcons::state(state)); }

private slots:
    void init() {
        QFile::remove(file());
        m_clock.set(Start);
    }

    // One row a timer: its time with its state icon, then its message.
    void rowsOfTheRecords() {
        TimerRec tea;
        tea.Running = 1;
        tea.Value = tea.InitialValue = seconds(600);
        tea.StartedAt = now() - seconds(90);
        tea.Caption = QStringLiteral("Tea is ready");
        TimerRec walk;
        walk.Mode = TimerRec::Stopwatch;
        walk.Value = seconds(3725);
        walk.StartedAt = now() - 1;
        walk.Caption = QStringLiteral("Walk");
        const auto timers = load({tea, walk});
        const TimersModel& model = timers->model();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(0, TimersModel::TimeColumn).data().toString(),
                 QStringLiteral("0:08:30"));
        QCOMPARE(image(model.index(0, TimersModel::TimeColumn).data(Qt::DecorationRole)),
                 stateImage(TimerIcons::RunningCountdown));
        QCOMPARE(model.index(0, TimersModel::MessageColumn).data().toString(), tea.Caption);
        // A paused timer shows its value, however long ago it was paused.
        QCOMPARE(model.index(1, TimersModel::TimeColumn).data().toString(),
                 QStringLiteral("1:02:05"));
        QCOMPARE(image(model.index(1, TimersModel::TimeColumn).data(Qt::DecorationRole)),
                 stateImage(TimerIcons::Paused));
        QCOMPARE(model.index(1, TimersModel::MessageColumn).data().toString(), walk.Caption);
        QVERIFY(!model.index(0, TimersModel::MessageColumn).data(Qt::DecorationRole).isValid());
    }

    // Every change reaches the file at once, and the rows follow.
    void savedAfterEveryChange() {
        const auto timers = load({});
        QVERIFY(!timers->tick().isActive());
        QSignalSpy inserted(&timers->model(), &QAbstractItemModel::rowsInserted);
        QCOMPARE(timers->add(TimerRec::Countdown, seconds(60), QStringLiteral("Eggs")), 0);
        QCOMPARE(inserted.count(), 1);
        QVERIFY(timers->tick().isActive());
        QCOMPARE(stored().size(), size_t(1));
        QCOMPARE(stored()[0].Running, 1);
        m_clock.advance(20000);
        timers->startPause(0);
        QCOMPARE(stored()[0].Running, 0);
        QVERIFY(qAbs(stored()[0].Value - seconds(40)) < seconds(1) / 1000);
        QCOMPARE(timers->model().index(0, TimersModel::TimeColumn).data().toString(),
                 QStringLiteral("0:00:40"));
        timers->change(0, QStringLiteral("Soft eggs"), seconds(240), TimerRec::Countdown);
        QCOMPARE(stored()[0].Caption, QStringLiteral("Soft eggs"));
        QCOMPARE(timers->model().index(0, TimersModel::TimeColumn).data().toString(),
                 QStringLiteral("0:04:00"));
        timers->reset(0);
        QCOMPARE(stored()[0].Value, seconds(60));
        timers->remove(0);
        QCOMPARE(timers->model().rowCount(), 0);
        QVERIFY(stored().empty());
    }

    // No window exists: the tick alone finishes the countdown, stops and saves it, and says so.
    void countdownFinishesWithoutAWindow() {
        TimerRec tea;
        tea.Running = 1;
        tea.Value = tea.InitialValue = seconds(10);
        tea.StartedAt = now();
        tea.Caption = QStringLiteral("Tea is ready");
        const auto timers = load({tea});
        QSignalSpy finished(timers.get(), &Timers::finished);
        QVERIFY(timers->tick().isActive());
        m_clock.advance(9000);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QCOMPARE(timers->at(0).Running, 0);
        QCOMPARE(stored()[0].Running, 0);
        QCOMPARE(image(timers->model().index(0, 0).data(Qt::DecorationRole)),
                 stateImage(TimerIcons::Finished));
        m_clock.advance(5000);
        timers->onTick();
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
