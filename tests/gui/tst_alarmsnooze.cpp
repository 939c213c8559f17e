#include "FakePlatform.h"
#include "StoredOptions.h"
#include "alarms/AlarmRules.h"
#include "alarms/AlarmStore.h"
#include "alarms/SnoozeStore.h"
#include "app/ClockRequests.h"
#include "app/ClockSession.h"
#include "settings/SettingsStore.h"
#include "util/DateTimeValue.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Snooze on a ringing alarm's message, in a clock on the fake platform: the same alarm rings
// again once after the length set, the menu offers to cancel the next snooze, --list shows it,
// and the snoozes outlive a restart unless they are more than an hour late.
class TestAlarmSnooze : public QObject {
    Q_OBJECT

    static inline const QDate Day{2026, 12, 16};
    std::unique_ptr<FakePlatform> m_fakes;

    static QString soundFile() {
        return qEnvironmentVariable("HORVEL_TEST_ROOT") + QStringLiteral("/ring.wav");
    }

    static AlarmRec alarmAt(const QString& message, QTime at) {
        AlarmRec r;
        r.setMessage(message);
        r.setCommand(soundFile());
        r.setUseTime(true);
        r.setAlarmTime(DateTimeValues::EncodeTime(at.hour(), at.minute()));
        r.setRecurrence(AlarmRec::EveryDay);
        return r;
    }

    static QDateTime wall(QTime time, int days = 0) {
        return AlarmRules::Minute(QDateTime(Day.addDays(days), time));
    }

    // The alarms stored and the clock started at `at` on the test's clock.
    std::unique_ptr<ClockSession> startAt(const QDateTime& at,
                                          const std::vector<AlarmRec>& alarms) {
        SettingsStore::OpenKey()->setValue(AlarmStore::AlarmValue, AlarmStore::Serialise(alarms));
        m_fakes = std::make_unique<FakePlatform>(at);
        return std::make_unique<ClockSession>(m_fakes->platform);
    }

    // A check pass at `at`, as the minute's tick runs it; it rings before it returns.
    void passAt(ClockSession& session, const QDateTime& at) {
        m_fakes->clock->set(at);
        session.alarms().runCheck();
    }

    static QMessageBox* message() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AlarmMessage") && w->isVisible())
                return static_cast<QMessageBox*>(w);
        return nullptr;
    }

    // Snooze pressed by its letter or by a click, and waited for until the message is gone.
    static bool snooze(const QString& how = QStringLiteral("key S")) {
        QMessageBox* box = message();
        if (!box)
            return false;
        if (how == QLatin1String("key S"))
            QTest::keyClick(box, Qt::Key_S);
        else
            box->findChild<QPushButton*>(QStringLiteral("SnoozeButton"))->click();
        return QTest::qWaitFor([] { return !message(); }, 20000);
    }

    static std::vector<Snooze> stored() {
        return SnoozeStore::Parse(
            SettingsStore::OpenKey()->value(SnoozeStore::SnoozeValue).toByteArray());
    }

    static QString menuItem(ClockSession& session) {
        const QAction* item = session.commands().action(Command::CancelSnooze);
        return item->isVisible() ? item->text() : QString();
    }

private slots:
    void init() {
        SettingsStore::OpenKey()->clear();
        QFile sound(soundFile());
        QVERIFY(sound.open(QIODevice::WriteOnly));
    }
    void cleanup() {
        if (QMessageBox* box = message())
            box->done(QMessageBox::Ok);
        m_fakes.reset();
    }

    // Snooze silences the alarm's sound and closes its message; the alarm rings again, sound and
    // message, in the first minute at least the length after, and once only.
    void ringsAgainOnce_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("how");
        QTest::newRow("1 minute, key S") << 1 << "key S";
        QTest::newRow("10 minutes, clicked") << 10 << "clicked";
        QTest::newRow("90 minutes, key S") << 90 << "key S";
    }
    void ringsAgainOnce() {
        QFETCH(int, minutes);
        QFETCH(QString, how);
        StoreOption("SnoozeMinutes", QString::number(minutes));
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)), {alarmAt("Wake up", QTime(7, 0))});
        QCOMPARE(menuItem(*session), QString());
        passAt(*session, QDateTime(Day, QTime(7, 0, 20)));
        QVERIFY(message());
        QCOMPARE(m_fakes->sound->calls.last(), QStringLiteral("play"));
        QVERIFY(snooze(how));
        QCOMPARE(m_fakes->sound->calls.mid(m_fakes->sound->calls.size() - 2),
                 QStringList({"stop", "close"}));
        const QDateTime due = wall(QTime(7, 1)).addSecs(60 * minutes);
        QCOMPARE(stored().size(), size_t(1));
        QCOMPARE(stored().front().due, due);
        QCOMPARE(stored().front().alarm.message(), QStringLiteral("Wake up"));
        QCOMPARE(menuItem(*session), "Cancel snooze (" + due.toString("hh:mm") + ")");

        const QDateTime dueLocal(due.date(), due.time());
        passAt(*session, dueLocal.addSecs(-1));
        QVERIFY(!message());
        passAt(*session, dueLocal.addSecs(1));
        QVERIFY(message());
        QCOMPARE(message()->text(), QStringLiteral("Wake up"));
        QCOMPARE(m_fakes->sound->calls.count("play"), 2);
        QVERIFY(stored().empty());
        QVERIFY(!SettingsStore::OpenKey()->contains(SnoozeStore::SnoozeValue));
        QCOMPARE(menuItem(*session), QString());
        message()->button(QMessageBox::Ok)->click();
        QVERIFY(!message());
        passAt(*session, dueLocal.addSecs(61));
        QVERIFY(!message());
        QCOMPARE(m_fakes->sound->calls.count("play"), 2);
    }

    // OK, Enter, Esc and the auto-close end the message and leave its sound playing: none of them
    // is a snooze.
    void otherAnswersAreNoSnooze_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("closed by itself") << "auto";
    }
    void otherAnswersAreNoSnooze() {
        QFETCH(QString, answer);
        AlarmRec alarm = alarmAt("Wake up", QTime(7, 0));
        alarm.setAutoClosingMessage(answer == "auto");
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)), {alarm});
        passAt(*session, QDateTime(Day, QTime(7, 0, 20)));
        QMessageBox* box = message();
        QVERIFY(box);
        QVERIFY(box->findChild<QPushButton*>(QStringLiteral("SnoozeButton"))->isVisible());
        if (answer == "OK")
            box->button(QMessageBox::Ok)->click();
        else if (answer == "Return")
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!message(), 20000);
        QCOMPARE(m_fakes->sound->calls.last(), QStringLiteral("play"));
        QVERIFY(session->alarms().snoozes().isEmpty());
        QVERIFY(!SettingsStore::OpenKey()->contains(SnoozeStore::SnoozeValue));
    }

    // A snoozed alarm snoozed again rings again after the length from the second press.
    void snoozeTwice() {
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)), {alarmAt("Wake up", QTime(7, 0))});
        passAt(*session, QDateTime(Day, QTime(7, 0, 20)));
        QVERIFY(snooze());
        passAt(*session, QDateTime(Day, QTime(7, 11, 0)));
        QVERIFY(message());
        m_fakes->clock->set(QDateTime(Day, QTime(7, 11, 30)));
        QVERIFY(snooze());
        QCOMPARE(menuItem(*session), QStringLiteral("Cancel snooze (07:22)"));
        passAt(*session, QDateTime(Day, QTime(7, 21, 59)));
        QVERIFY(!message());
        passAt(*session, QDateTime(Day, QTime(7, 22, 0)));
        QVERIFY(message());
        QCOMPARE(m_fakes->sound->calls.count("play"), 3);
        QVERIFY(session->alarms().snoozes().isEmpty());
    }

    // The menu's item cancels the next snooze only, through the command table; the one after it
    // takes its place in the menu, and rings.
    void cancelTheNext() {
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)),
                               {alarmAt("first", QTime(7, 0)), alarmAt("second", QTime(7, 5))});
        passAt(*session, QDateTime(Day, QTime(7, 0, 20)));
        QVERIFY(snooze());
        passAt(*session, QDateTime(Day, QTime(7, 5, 10)));
        QCOMPARE(message()->text(), QStringLiteral("second"));
        QVERIFY(snooze());
        QCOMPARE(menuItem(*session), QStringLiteral("Cancel snooze (07:11)"));
        ClockRequests requests(*session);
        const QString listed = requests.handle({RemoteMethod::List, {}}).text;
        QVERIFY2(listed.contains("snooze\t1\t2026-12-16\t07:11\tfirst\n"
                                 "snooze\t2\t2026-12-16\t07:16\tsecond\n"),
                 qPrintable(listed));
        QVERIFY(listed.startsWith("alarm\t1\tdaily\t-\t07:00\tfirst\n"));

        session->commands().action(Command::CancelSnooze)->trigger();
        QCOMPARE(menuItem(*session), QStringLiteral("Cancel snooze (07:16)"));
        QCOMPARE(stored().size(), size_t(1));
        passAt(*session, QDateTime(Day, QTime(7, 11, 0)));
        QVERIFY(!message());
        passAt(*session, QDateTime(Day, QTime(7, 16, 0)));
        QVERIFY(message());
        QCOMPARE(message()->text(), QStringLiteral("second"));
        QCOMPARE(menuItem(*session), QString());
    }

    // A restart keeps the snooze: one up to an hour late rings once at the first pass, an older
    // one is dropped without ringing; either way it is gone from the file.
    void restart_data() {
        QTest::addColumn<int>("lateMinutes");
        QTest::addColumn<bool>("rings");
        QTest::newRow("in time") << 0 << true;
        QTest::newRow("59 minutes late") << 59 << true;
        QTest::newRow("an hour late") << 60 << true;
        QTest::newRow("61 minutes late") << 61 << false;
        QTest::newRow("a day late") << 1440 << false;
    }
    void restart() {
        QFETCH(int, lateMinutes);
        QFETCH(bool, rings);
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)), {alarmAt("Wake up", QTime(7, 0))});
        passAt(*session, QDateTime(Day, QTime(7, 0, 20)));
        QVERIFY(snooze());
        session.reset();
        QCOMPARE(stored().size(), size_t(1));

        m_fakes = std::make_unique<FakePlatform>(
            QDateTime(Day, QTime(7, 11, 5)).addSecs(60 * lateMinutes));
        // The daily alarm itself is due again the next day; a day late, its own minute has
        // passed without "Execute if overdue".
        ClockSession again(m_fakes->platform);
        QCOMPARE(again.alarms().snoozes().pending().size(), size_t(1));
        QCOMPARE(menuItem(again), QStringLiteral("Cancel snooze (07:11)"));
        QTRY_VERIFY_WITH_TIMEOUT(again.alarms().checker().lastMinute().isValid(), 20000);
        QCOMPARE(bool(message()), rings);
        QVERIFY(again.alarms().snoozes().isEmpty());
        QVERIFY(!SettingsStore::OpenKey()->contains(SnoozeStore::SnoozeValue));
        if (rings) {
            QCOMPARE(message()->text(), QStringLiteral("Wake up"));
            message()->button(QMessageBox::Ok)->click();
            passAt(again, m_fakes->clock->now().addSecs(60));
            QVERIFY(!message());
        }
    }

    // A stored value that does not read starts the clock without snoozes, and no item.
    void malformedStoredValue() {
        SettingsStore::OpenKey()->setValue(SnoozeStore::SnoozeValue, QByteArray(500, '\xff'));
        auto session = startAt(QDateTime(Day, QTime(7, 0, 20)), {});
        QVERIFY(session->alarms().snoozes().isEmpty());
        QCOMPARE(menuItem(*session), QString());
        QTRY_VERIFY_WITH_TIMEOUT(session->alarms().checker().lastMinute().isValid(), 20000);
        QVERIFY(!message());
    }
};

QTEST_MAIN(TestAlarmSnooze)
#include "tst_alarmsnooze.moc"
