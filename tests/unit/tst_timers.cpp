#include "platform/null/FakeClock.h"
#include "timers/TimerIcons.h"
#include "timers/TimerZone.h"
#include "timers/Timers.h"
#include "timers/TimersFile.h"
#include "util/DateTimeValue.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <ctime>

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(12, 0));

double seconds(int s) {
    return s / 86400.0;
}

// Berlin's rules written out, so that no time-zone database is needed: CET, and CEST from the
// last Sunday of March 02:00 to the last Sunday of October 03:00.
const QByteArray Berlin("CET-1CEST,M3.5.0,M10.5.0/3");

// The time zone of the test process for one test, put back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const QByteArray& zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

QString clockText(int secs) {
    return QTime(0, 0).addSecs(secs).toString(QStringLiteral("h:mm:ss"));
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
    static QString shown(const Timers& timers, int row) {
        return timers.model().index(row, TimersModel::TimeColumn).data().toString();
    }
    // Ticks once a second until a countdown finishes, at most `limit` times; the clock then.
    QDateTime tickUntilFinished(Timers& timers, int limit) {
        QSignalSpy finished(&timers, &Timers::finished);
        for (int i = 0; i < limit && finished.isEmpty(); ++i) {
            m_clock.advance(1000);
            timers.onTick();
        }
        return finished.isEmpty() ? QDateTime() : m_clock.now();
    }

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

    // Across both daylight-saving changes a countdown lasts its real length and a stopwatch counts
    // real time; a countdown read back from the file after the change has its real rest left.
    void daylightSavingChanges_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("started");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("endOffset");
        QTest::newRow("spring") << QDate(2026, 3, 29) << QTime(1, 55) << 10 << QTime(3, 5) << 7200;
        QTest::newRow("autumn") << QDate(2026, 10, 25) << QTime(1, 59) << 70 << QTime(2, 9) << 3600;
    }
    void daylightSavingChanges() {
        QFETCH(QDate, day);
        QFETCH(QTime, started);
        QFETCH(int, minutes);
        QFETCH(QTime, end);
        QFETCH(int, endOffset);
        const ZoneScope zone(Berlin);
        const QDateTime start(day, started);
        m_clock.set(start);
        const auto timers = load({});
        timers->add(TimerRec::Countdown, seconds(minutes * 60), QStringLiteral("Tea"));
        timers->add(TimerRec::Stopwatch, 0, QStringLiteral("Walk"));
        const TimerList saved = stored();

        // A countdown is over when it shows less than two seconds: at the tick a second before
        // its end, and not before.
        const QDateTime finished = tickUntilFinished(*timers, minutes * 60 + 60);
        QCOMPARE(finished.toMSecsSinceEpoch(), start.addSecs(minutes * 60 - 1).toMSecsSinceEpoch());
        const QDateTime realEnd = finished.addSecs(1);
        QCOMPARE(realEnd.time(), end);
        QCOMPARE(realEnd.offsetFromUtc(), endOffset);
        QCOMPARE(shown(*timers, 1), clockText(minutes * 60 - 1));

        // The same two timers as the file held them at the start, read when five minutes are left.
        m_clock.set(start.addSecs(minutes * 60 - 300));
        TimersFile::SaveTimers(file(), saved, QLocale::c());
        const auto again = load(saved);
        QCOMPARE(shown(*again, 0), clockText(300));
        QCOMPARE(shown(*again, 1), clockText(minutes * 60 - 300));
    }

    // The offsets kept for whole hours give what the system gives for each moment, on both days
    // of a change, in the hours skipped and repeated too.
    void zoneAgreesWithTheSystem_data() {
        QTest::addColumn<QDate>("day");
        QTest::newRow("spring") << QDate(2026, 3, 29);
        QTest::newRow("autumn") << QDate(2026, 10, 25);
    }
    void zoneAgreesWithTheSystem() {
        QFETCH(QDate, day);
        const ZoneScope zone(Berlin);
        TimerZone hours;
        const QDateTime midnight(day, QTime(0, 0), Qt::UTC);
        for (int minutes = -120; minutes < 6 * 60; minutes += 7) {
            const QDateTime fields = midnight.addSecs(minutes * 60 + 13);
            const DateTimeValue local = DateTimeValues::FromQDateTime(fields);
            QCOMPARE(hours.fromLocal(local).utcMsecs, TimerMoment::fromLocal(local).utcMsecs);
            const qint64 utc = fields.toMSecsSinceEpoch();
            QCOMPARE(hours.fromUtc(utc).local, TimerMoment::fromUtc(utc).local);
        }
    }

    // The clock set by hand while timers run: they neither jump nor go below zero, go on counting
    // real time, pause at what they show, and the file holds their start on the clock as it now
    // stands, so that a restart shows the same.
    void clockSetByHand_data() {
        QTest::addColumn<int>("shift");
        QTest::newRow("back 1 h") << -3600;
        QTest::newRow("forward 1 h") << 3600;
    }
    void clockSetByHand() {
        QFETCH(int, shift);
        const auto timers = load({});
        timers->add(TimerRec::Stopwatch, 0, QStringLiteral("Walk"));
        timers->add(TimerRec::Countdown, seconds(600), QStringLiteral("Tea"));
        m_clock.advance(60000);
        timers->onTick();
        QCOMPARE(shown(*timers, 0), QStringLiteral("0:01:00"));
        QCOMPARE(shown(*timers, 1), QStringLiteral("0:09:00"));

        m_clock.set(m_clock.now().addSecs(shift)); // the tick counter does not move
        timers->clockSet();
        QCOMPARE(shown(*timers, 0), QStringLiteral("0:01:00"));
        QCOMPARE(shown(*timers, 1), QStringLiteral("0:09:00"));
        const DateTimeValue startOnTheSetClock =
            DateTimeValues::FromQDateTime(m_clock.now().addSecs(-60));
        for (const TimerRec& timer : stored())
            QVERIFY(qAbs(timer.StartedAt - startOnTheSetClock) < seconds(1) / 1000);

        m_clock.advance(30000);
        timers->onTick();
        QCOMPARE(shown(*timers, 0), QStringLiteral("0:01:30"));
        QCOMPARE(shown(*timers, 1), QStringLiteral("0:08:30"));
        QCOMPARE(load(stored())->model().index(0, 0).data().toString(), QStringLiteral("0:01:30"));
        timers->startPause(0);
        timers->startPause(1);
        QCOMPARE(qRound64(stored()[0].Value * 86400000), qint64(90000));
        QCOMPARE(qRound64(stored()[1].Value * 86400000), qint64(510000));
    }

    // A running timer in the file that started after now (the clock went back while the program
    // was not running) counts from now, never below its value.
    void startAfterNowCountsFromNow() {
        TimerRec walk;
        walk.Mode = TimerRec::Stopwatch;
        walk.Running = 1;
        walk.Value = seconds(60);
        walk.StartedAt = now() + seconds(3600);
        const auto timers = load({walk});
        QCOMPARE(shown(*timers, 0), QStringLiteral("0:01:00"));
        m_clock.advance(10000);
        timers->onTick();
        QCOMPARE(shown(*timers, 0), QStringLiteral("0:01:10"));
        timers->startPause(0);
        QCOMPARE(qRound64(stored()[0].Value * 86400000), qint64(70000));
    }

    // A countdown that ran out before any tick saw it pauses at nothing left, not below.
    void pauseNeverStoresLessThanNothing() {
        TimerRec tea;
        tea.Running = 1;
        tea.Value = seconds(60);
        tea.StartedAt = now() - seconds(3600);
        const auto timers = load({tea});
        timers->startPause(0);
        QCOMPARE(stored()[0].Value, 0.0);
    }

    // A tick with many running timers is one change for the rows between the first and the last
    // running one, and every row shows one of the four shared state pictures.
    void oneChangePerTick() {
        TimerList list;
        for (int i = 0; i < 1000; ++i) {
            TimerRec t;
            t.Mode = i % 2 == 0 ? TimerRec::Stopwatch : TimerRec::Countdown;
            t.Running = i == 0 || i == 999 ? 0 : 1;
            t.Value = t.InitialValue = seconds(3600);
            t.StartedAt = now();
            list.push_back(t);
        }
        const auto timers = load(list);
        const TimersModel& model = timers->model();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        m_clock.advance(1000);
        timers->onTick();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>(), model.index(1, TimersModel::TimeColumn));
        QCOMPARE(changed[0][1].value<QModelIndex>(), model.index(998, TimersModel::TimeColumn));
        QCOMPARE(model.index(998, 0).data().toString(), QStringLiteral("1:00:01"));
        QCOMPARE(model.index(997, 0).data().toString(), QStringLiteral("0:59:59"));
        const auto key = [&](int row) {
            return qvariant_cast<QIcon>(model.index(row, 0).data(Qt::DecorationRole)).cacheKey();
        };
        QCOMPARE(key(1), key(3));
        QCOMPARE(key(2), key(4));
        QCOMPARE(key(0), key(999));
        QVERIFY(key(1) != key(2));
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
