#include "alarms/AlarmList.h"
#include "alarms/Alarms.h"
#include "media/CommandLauncher.h"
#include "media/MediaPlayer.h"
#include "platform/ProgramFolder.h"
#include "platform/null/FakeClock.h"
#include "platform/null/RecordingShell.h"
#include "platform/null/RecordingSoundDevice.h"
#include "util/DateTimeValue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QDate Day(2026, 12, 16);

AlarmRec Alarm(const QString& message, QTime at, const QString& command = {}) {
    AlarmRec r;
    r.setMessage(message);
    r.setCommand(command);
    r.setUseTime(true);
    r.setAlarmTime(DateTimeValues::EncodeTime(at.hour(), at.minute()));
    return r;
}

QList<QMessageBox*> OpenMessages() {
    QList<QMessageBox*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AlarmMessage") && w->isVisible())
            open << static_cast<QMessageBox*>(w);
    return open;
}

// The argument each alarm's command was started with, in order.
QStringList StartedWith(const RecordingShell& shell) {
    QStringList words;
    for (const RecordingShell::Start& start : shell.started)
        words << start.arguments.join(' ');
    return words;
}

// Looks at each message window as it opens, from a timer of the test's event loop.
class MessageWatcher : public QObject {
public:
    explicit MessageWatcher(std::function<void(QMessageBox*)> onOpen)
        : m_onOpen(std::move(onOpen)) {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            for (QMessageBox* box : OpenMessages()) {
                if (m_seen.contains(box))
                    continue;
                m_seen << box;
                m_onOpen(box);
            }
        });
        m_poll.start(10);
    }
    int seen() const { return int(m_seen.size()); }

private:
    std::function<void(QMessageBox*)> m_onOpen;
    QList<QPointer<QMessageBox>> m_seen;
    QTimer m_poll;
};

// The alarms with fakes around them, checking with the real timer.
struct Rig {
    Rig()
        : folder(QDir::tempPath() + "/horvel", QDir::tempPath(), QDir::tempPath(), {}),
          player(sound, folder), launcher(player, shell), alarms(list, clock, launcher) {
        clock.set(QDateTime(Day, QTime(6, 0)));
        alarms.checker().Execute(); // past the first pass
        shell.programFiles << QStringLiteral("/usr/bin/xmessage");
    }

    FakeClock clock;
    RecordingSoundDevice sound;
    RecordingShell shell;
    ProgramFolder folder;
    MediaPlayer player;
    CommandLauncher launcher;
    AlarmList list;
    Alarms alarms;
};

} // namespace

class TestAlarmFiring : public QObject {
    Q_OBJECT

private slots:
    // The message window is on top, without a close box, shows the text as typed, and the tray
    // flashes while it is up.
    void messageWindow() {
        Rig rig;
        QSignalSpy flashing(&rig.alarms.notifier(), &AlarmNotifier::flashingChanged);
        QSignalSpy raised(&rig.alarms.notifier(), &AlarmNotifier::raiseRequested);
        QSignalSpy restored(&rig.alarms.notifier(), &AlarmNotifier::restoreRequested);
        rig.list.append(Alarm("<Alarm Message!>", QTime(7, 0), "/usr/bin/xmessage hi"));
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::WindowFlags flags;
        int timers = -1, startedFirst = -1, flashingWhileOpen = -1, raisedFirst = -1;
        MessageWatcher watcher([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            flags = box->windowFlags();
            timers = int(box->findChildren<QTimer*>().size()); // none: it waits for OK
            startedFirst = int(rig.shell.started.size());
            raisedFirst = int(raised.size());
            flashingWhileOpen = int(flashing.size());
            box->done(QMessageBox::Ok);
        });
        rig.clock.set(QDateTime(Day, QTime(7, 0, 1)));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(flashing.size(), 2, 20000);
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(text, QStringLiteral("<Alarm Message!>"));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QCOMPARE(timers, 0);
        QCOMPARE(startedFirst, 1);
        QCOMPARE(raisedFirst, 1);
        QCOMPARE(flashingWhileOpen, 1);
        QCOMPARE(flashing.first().first().toBool(), true);
        QCOMPARE(flashing.last().first().toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(restored.size(), 1, 20000);
    }

    void autoClosingMessage() {
        Rig rig;
        AlarmRec r = Alarm("tea", QTime(7, 0));
        r.setAutoClosingMessage(true);
        rig.list.append(r);
        QElapsedTimer shown;
        MessageWatcher watcher([&](QMessageBox*) { shown.start(); });
        rig.clock.set(QDateTime(Day, QTime(7, 0)));
        rig.alarms.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(shown.isValid(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.alarms.notifier().openMessages(), 0, 20000);
        QVERIFY2(shown.elapsed() >= AlarmNotifier::AutoCloseMs - 50,
                 qPrintable(QString::number(shown.elapsed())));
    }

    // No message: the command runs and the tray does not stay flashing; with flashing not
    // allowed it never starts.
    void withoutMessage_data() {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("flashing allowed") << true;
        QTest::newRow("flashing off or no tray icon") << false;
    }
    void withoutMessage() {
        QFETCH(bool, allowed);
        Rig rig;
        rig.alarms.notifier().setFlashAllowed(allowed);
        QSignalSpy flashing(&rig.alarms.notifier(), &AlarmNotifier::flashingChanged);
        rig.list.append(Alarm(QString(), QTime(7, 0), "/usr/bin/xmessage hi"));
        rig.clock.set(QDateTime(Day, QTime(7, 0)));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.shell.started.size(), 1, 20000);
        QVERIFY(OpenMessages().isEmpty());
        QCOMPARE(flashing.size(), allowed ? 2 : 0);
        QVERIFY(!rig.alarms.notifier().openMessages());
    }

    // An alarm that falls due while another's message is up rings at once, in its own window;
    // the tray flashes until the last window closes.
    void overlappingMessages() {
        Rig rig;
        QSignalSpy flashing(&rig.alarms.notifier(), &AlarmNotifier::flashingChanged);
        rig.list.append(Alarm("first", QTime(7, 0)));
        rig.list.append(Alarm("second", QTime(7, 1)));
        QPointer<QMessageBox> first;
        int openTogether = 0;
        int flashesAfterFirstClosed = -1;
        MessageWatcher watcher([&](QMessageBox* box) {
            if (!first) {
                first = box;
                rig.clock.set(QDateTime(Day, QTime(7, 1, 0))); // the next tick rings "second"
                return;
            }
            openTogether = int(OpenMessages().size());
            first->done(QMessageBox::Ok);
            flashesAfterFirstClosed = int(flashing.size());
            box->done(QMessageBox::Ok);
        });
        rig.clock.set(QDateTime(Day, QTime(7, 0, 58)));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(flashing.size(), 2, 20000);
        QCOMPARE(watcher.seen(), 2);
        QCOMPARE(openTogether, 2);
        QCOMPARE(flashesAfterFirstClosed, 1);
    }

    // Switched off, or paused while the Options dialog is open: no pass runs and no stamp is
    // written; a minute that passed meanwhile is not caught up afterwards.
    void pausedChecks() {
        Rig rig;
        AlarmRec r = Alarm("skipped", QTime(7, 0));
        r.setExecuteIfOverdue(true);
        rig.list.append(r);
        rig.clock.set(QDateTime(Day, QTime(6, 59, 59)));
        rig.alarms.setEnabled(true);
        rig.alarms.runCheck();
        rig.alarms.pause();
        QVERIFY(!rig.alarms.isChecking());
        rig.clock.set(QDateTime(Day, QTime(7, 0, 30)));
        rig.alarms.runCheck();
        QCOMPARE(rig.list.at(0).lastTrigger(), AlarmRec::Stamp());
        rig.clock.set(QDateTime(Day, QTime(7, 1, 0)));
        rig.alarms.setEnabled(true);
        rig.alarms.runCheck();
        QVERIFY(OpenMessages().isEmpty());
        rig.alarms.setEnabled(false);
        QVERIFY(!rig.alarms.isChecking());
    }

    // The program ends while a message is up: the window closes and nothing more fires.
    void stopClosesMessages() {
        Rig rig;
        rig.list.append(Alarm("one", QTime(7, 0)));
        rig.list.append(Alarm("two", QTime(7, 0)));
        MessageWatcher watcher([&](QMessageBox*) { rig.alarms.stop(); });
        rig.clock.set(QDateTime(Day, QTime(7, 0)));
        rig.alarms.setEnabled(true);
        // "two" would have opened its window as soon as "one" closed.
        QTRY_VERIFY_WITH_TIMEOUT(watcher.seen() == 1 && !rig.alarms.notifier().openMessages(),
                                 20000);
        QVERIFY(!rig.alarms.isChecking());
        QCOMPARE(rig.list.count(), 2);
    }

    // Alarms due in one pass ring one after the other: the pass returns with the first message
    // up, and the next one's command and message come only when the previous message closes.
    void onePassRingsInTurn() {
        Rig rig;
        QSignalSpy flashing(&rig.alarms.notifier(), &AlarmNotifier::flashingChanged);
        for (const char* name : {"first", "second", "third"})
            rig.list.append(
                Alarm(name, QTime(7, 0), QStringLiteral("/usr/bin/xmessage %1").arg(name)));
        rig.clock.set(QDateTime(Day, QTime(7, 0)));
        rig.alarms.checker().Execute();
        // Returned: no loop of its own holds the pass.
        QList<QMessageBox*> open = OpenMessages();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->text(), QStringLiteral("third"));
        QCOMPARE(rig.shell.started.size(), 1);
        QVERIFY(rig.list.at(0).lastTrigger() == rig.list.at(2).lastTrigger());
        QVERIFY(rig.list.at(0).lastTrigger() != AlarmRec::Stamp());
        QVERIFY(!QTest::qWaitFor([] { return OpenMessages().size() > 1; }, 200));
        open.first()->done(QMessageBox::Ok);
        open = OpenMessages();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->text(), QStringLiteral("second"));
        QCOMPARE(rig.shell.started.size(), 2);
        open.first()->done(QMessageBox::Ok);
        open = OpenMessages();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->text(), QStringLiteral("first"));
        QCOMPARE(rig.shell.started.size(), 3);
        open.first()->done(QMessageBox::Ok);
        QVERIFY(OpenMessages().isEmpty());
        QCOMPARE(rig.alarms.notifier().openMessages(), 0);
        // On while each window is up, off between them and at the end.
        QCOMPARE(flashing.size(), 6);
        QCOMPARE(flashing.last().first().toBool(), false);
    }

    // A later pass's alarms ring at once, beside the earlier pass's message, and wait their own
    // turn; the earlier pass's next alarm waits for its own message only.
    void laterPassBesideAnEarlierOne() {
        Rig rig;
        for (const char* name : {"A", "B"})
            rig.list.append(Alarm(name, QTime(7, 0)));
        for (const char* name : {"X", "Y"})
            rig.list.append(Alarm(name, QTime(7, 1)));
        const auto texts = [] {
            QStringList open;
            for (QMessageBox* box : OpenMessages())
                open << box->text();
            open.sort();
            return open;
        };
        const auto answer = [](const QString& text) {
            for (QMessageBox* box : OpenMessages())
                if (box->text() == text)
                    box->done(QMessageBox::Ok);
        };
        rig.clock.set(QDateTime(Day, QTime(7, 0, 59)));
        rig.alarms.checker().Execute();
        QCOMPARE(texts(), QStringList({"B"}));
        rig.clock.set(QDateTime(Day, QTime(7, 1, 5)));
        rig.alarms.checker().Execute();
        QCOMPARE(texts(), QStringList({"B", "Y"}));
        answer("Y");
        QCOMPARE(texts(), QStringList({"B", "X"}));
        answer("B");
        QCOMPARE(texts(), QStringList({"A", "X"}));
        answer("X");
        answer("A");
        QVERIFY(OpenMessages().isEmpty());
    }

    // A change to the list runs a pass at once, not at the next minute's start (59 s away on the
    // test's clock): an alarm made for this minute rings in it. One that rang in it already rings
    // not again when saved again, nor one that the change does not make due; a marker alarm
    // changed in the same burst rings after the pass has seen them.
    void changeRunsAPassAtOnce() {
        Rig rig;
        rig.clock.set(QDateTime(Day, QTime(7, 0, 1)));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.alarms.checker().lastMinute().time(), QTime(7, 0), 20000);
        rig.list.append(Alarm(QString(), QTime(7, 0), "/usr/bin/xmessage new"));
        QTRY_COMPARE_WITH_TIMEOUT(StartedWith(rig.shell), QStringList({"new"}), 20000);

        AlarmRec saved = rig.list.at(0);
        saved.setCommand("/usr/bin/xmessage saved");
        rig.list.replace(0, saved);
        rig.list.append(Alarm(QString(), QTime(7, 1), "/usr/bin/xmessage later"));
        rig.list.append(Alarm(QString(), QTime(7, 0), "/usr/bin/xmessage marker"));
        QTRY_COMPARE_WITH_TIMEOUT(StartedWith(rig.shell), QStringList({"new", "marker"}), 20000);
    }

    // Paused, as while the Options dialog is open, a change runs no pass; after the pause the
    // minutes it passed over are not caught up, and the alarm of the current minute rings.
    void noPassForAChangeWhilePaused() {
        Rig rig;
        rig.clock.set(QDateTime(Day, QTime(7, 0, 1)));
        rig.alarms.setEnabled(true);
        rig.alarms.pause();
        AlarmRec missed = Alarm(QString(), QTime(7, 0), "/usr/bin/xmessage missed");
        missed.setExecuteIfOverdue(true);
        rig.list.append(missed);
        bool marker = false;
        QTimer::singleShot(0, [&] { marker = true; });
        QTRY_VERIFY_WITH_TIMEOUT(marker, 20000);
        QCOMPARE(rig.list.at(0).lastTrigger(), AlarmRec::Stamp());
        rig.clock.set(QDateTime(Day, QTime(7, 1, 1)));
        rig.list.append(Alarm(QString(), QTime(7, 1), "/usr/bin/xmessage now"));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(StartedWith(rig.shell), QStringList({"now"}), 20000);
        QCOMPARE(rig.list.at(0).lastTrigger(), AlarmRec::Stamp());
    }

    // While a message is up a pass runs each second, and takes over the alarms of its minute that
    // wait for that message: each rings in its minute, the last entry first, one a second, with
    // its own window, though nobody answers the first. No pass runs each second once the last
    // window has closed.
    void waitingAlarmsOfTheMinuteRingEachSecond() {
        Rig rig;
        for (const char* name : {"A", "B", "C"})
            rig.list.append(
                Alarm(name, QTime(7, 0), QStringLiteral("/usr/bin/xmessage %1").arg(name)));
        QStringList opened;
        MessageWatcher watcher([&](QMessageBox* box) { opened << box->text(); });
        rig.clock.set(QDateTime(Day, QTime(7, 0, 1)));
        rig.alarms.setEnabled(true);
        QVERIFY(!rig.alarms.checksEachSecond());
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        QVERIFY(rig.alarms.checksEachSecond());
        QTRY_COMPARE_WITH_TIMEOUT(OpenMessages().size(), 3, 20000);
        QCOMPARE(opened, QStringList({"C", "B", "A"}));
        QCOMPARE(StartedWith(rig.shell), QStringList({"C", "B", "A"}));
        for (QMessageBox* box : OpenMessages())
            box->done(QMessageBox::Ok);
        QVERIFY(!rig.alarms.checksEachSecond());
        QCOMPARE(rig.shell.started.size(), 3);
    }

    // An alarm made for the minute while another's message is up rings at once, beside it.
    void newAlarmRingsBesideAnOpenMessage() {
        Rig rig;
        rig.list.append(Alarm("first", QTime(7, 0)));
        rig.clock.set(QDateTime(Day, QTime(7, 0, 1)));
        rig.alarms.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(OpenMessages().size(), 1, 20000);
        rig.list.append(Alarm("added", QTime(7, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(OpenMessages().size(), 2, 20000);
        QStringList texts;
        for (QMessageBox* box : OpenMessages())
            texts << box->text();
        texts.sort();
        QCOMPARE(texts, QStringList({"added", "first"}));
        rig.alarms.stop();
    }
};

QTEST_MAIN(TestAlarmFiring)
#include "tst_alarmfiring.moc"
