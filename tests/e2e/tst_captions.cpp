#include "ClockOnDisplay.h"
#include "alarms/AlarmStore.h"
#include "util/DateTimeValue.h"

#include <QSettings>
#include <QtTest>

namespace {

// The functions and decorations of _MOTIF_WM_HINTS that a window manager turns into buttons.
constexpr quint32 MotifFunctionsGiven = 1u << 0;
constexpr quint32 MotifDecorationsGiven = 1u << 1;
constexpr quint32 MotifFunctionAll = 1u << 0;
constexpr quint32 MotifFunctionButtons =
    (1u << 3) | (1u << 4) | (1u << 5); // minimise, maximise, close
constexpr quint32 MotifDecorationAll = 1u << 0;
constexpr quint32 MotifDecorationButtons = (1u << 4) | (1u << 5) | (1u << 6); // menu, min, max

const QDateTime BeforeTheAlarm{QDate(2026, 12, 24), QTime(6, 59, 50)};

} // namespace

// The real program on a private desktop, in a network of its own with nothing but loopback and
// without the right to set the clock: what the window manager reads of a few windows. The title
// (_NET_WM_NAME, which it shows) is the caption alone; the alarm's message and the
// synchronisation window ask for a title bar without buttons.
class TestCaptions : public QObject {
    Q_OBJECT

    static XDisplay::Options withWindowManager() {
        XDisplay::Options options;
        options.windowManager = true;
        return options;
    }

    // One property of a window as xprop prints it after "= "; empty when it is not set.
    static QString property(const XDisplay& display, quint32 id, const QString& name) {
        const XDisplay::Result shown = display.run(
            QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), name});
        const QString text = QString::fromUtf8(shown.out).trimmed();
        const qsizetype equals = text.indexOf(QLatin1String(" = "));
        return equals < 0 ? QString() : text.mid(equals + 3);
    }

    // The window of that caption, waited for; 0 when it did not come.
    static quint32 windowOf(const XDisplay& display, const QString& caption, int timeoutMs) {
        quint32 id = 0;
        XDisplay::waitFor(
            [&] {
                const QList<XDisplay::Window> up = display.visibleTopLevels(caption);
                id = up.size() == 1 ? up.first().id : 0;
                return id != 0;
            },
            timeoutMs);
        return id;
    }

    static void titleIsTheCaption(const XDisplay& display, quint32 id, const QString& caption) {
        QCOMPARE(property(display, id, QStringLiteral("_NET_WM_NAME")),
                 QLatin1Char('"') + caption + QLatin1Char('"'));
    }

    // Neither the functions nor the decorations that the hints give allow a button.
    static void noTitleButtons(const XDisplay& display, quint32 id) {
        const QString hints = property(display, id, QStringLiteral("_MOTIF_WM_HINTS"));
        const QStringList fields = hints.split(QStringLiteral(", "));
        QVERIFY2(fields.size() >= 3, qPrintable(hints));
        bool ok[3] = {};
        const quint32 flags = fields[0].toUInt(&ok[0], 0);
        const quint32 functions = fields[1].toUInt(&ok[1], 0);
        const quint32 decorations = fields[2].toUInt(&ok[2], 0);
        QVERIFY2(ok[0] && ok[1] && ok[2], qPrintable(hints));
        QVERIFY2(flags & MotifFunctionsGiven, qPrintable(hints));
        QVERIFY2(!(functions & (MotifFunctionAll | MotifFunctionButtons)), qPrintable(hints));
        if (flags & MotifDecorationsGiven)
            QVERIFY2(!(decorations & (MotifDecorationAll | MotifDecorationButtons)),
                     qPrintable(hints));
    }

private slots:
    void optionsTitle() {
        ProgramProcess::writeSettings("[Options]\nHotKey0=24699\n");
        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        QVERIFY(desk.display().run(QStringLiteral("xdotool"), {"key", "shift+ctrl+F12"}).ok());
        const quint32 options = windowOf(desk.display(), QStringLiteral("Options"), 30000);
        QVERIFY2(options, "no Options dialog after its hotkey");
        titleIsTheCaption(desk.display(), options, QStringLiteral("Options"));
        QCOMPARE(desk.program().exit(), 0);
    }

    // A stored alarm rings ten seconds after the start, on the program's faked clock.
    void alarmMessageTitleOnly() {
        ProgramProcess::writeSettings("[Options]\n");
        {
            AlarmRec alarm;
            alarm.setMessage(QStringLiteral("Wake up"));
            alarm.setUseTime(true);
            alarm.setAlarmTime(DateTimeValues::EncodeTime(7, 0));
            alarm.setRecurrence(AlarmRec::EveryDay);
            QSettings key(ProgramProcess::settingsFile(), QSettings::IniFormat);
            key.setValue(AlarmStore::AlarmValue, AlarmStore::Serialise({alarm}));
        }
        ClockOnDisplay desk(withWindowManager());
        QVERIFY(desk.program().setFakeTime(BeforeTheAlarm));
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const quint32 message = windowOf(desk.display(), QStringLiteral("Information"), 60000);
        QVERIFY2(message, qPrintable(desk.describeClock()));
        titleIsTheCaption(desk.display(), message, QStringLiteral("Information"));
        noTitleButtons(desk.display(), message);
        QCOMPARE(desk.program().exit(), 0);
    }

    // The start-up run asks a server that is not there, and waits for it up to its time-out.
    void synchronisationTitleOnly() {
        ProgramProcess::writeSettings("[Options]\nserver=127.0.0.1\nserver_id=9999\nuse_SNTP=1\n"
                                      "inet_timeout=60000\ninet_onstart=1\n");
        ClockOnDisplay desk(withWindowManager());
        // No system bus: nothing could set the clock, should an answer come all the same.
        desk.program().setEnvironmentValue(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                                           QStringLiteral("unix:path=") + ProgramProcess::root() +
                                               QStringLiteral("/no-bus"));
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const QString caption = QStringLiteral("Getting Time from the Internet");
        const quint32 sync = windowOf(desk.display(), caption, 60000);
        QVERIFY2(sync, "no synchronisation window after the start");
        titleIsTheCaption(desk.display(), sync, caption);
        noTitleButtons(desk.display(), sync);
        QCOMPARE(desk.program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCaptions)
#include "tst_captions.moc"
