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

// Message windows wait in an event loop of their own, inside the pass that fired them: a test
// looks at each one from a timer that runs inside that loop.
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
        rig.alarms.Timer3Timer();
        rig.alarms.pause();
        QVERIFY(!rig.alarms.isChecking());
        rig.clock.set(QDateTime(Day, QTime(7, 0, 30)));
        rig.alarms.Timer3Timer();
        QCOMPARE(rig.list.at(0).lastTrigger(), AlarmRec::Stamp());
        rig.clock.set(QDateTime(Day, QTime(7, 1, 0)));
        rig.alarms.setEnabled(true);
        rig.alarms.Timer3Timer();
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
        // The condition is looked at only when the pass has returned: "two" would have opened its
        // window within the same pass, right after "one" closed.
        QTRY_VERIFY_WITH_TIMEOUT(watcher.seen() == 1 && !rig.alarms.notifier().openMessages(),
                                 20000);
        QVERIFY(!rig.alarms.isChecking());
        QCOMPARE(rig.list.count(), 2);
    }
};

QTEST_MAIN(TestAlarmFiring)
#include "tst_alarmfiring.moc"
