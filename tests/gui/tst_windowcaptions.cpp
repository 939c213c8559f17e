/*
 * Opens each window from a fresh Rig and checks that its caption reaches the window manager
 * exactly, both as the widget title and as the title of the native window created when it is
 * shown. Rows marked titleOnly must also ask for a custom title bar that keeps its title but shows
 * none of the title-bar buttons. Because the alarm message is one of those, a second test checks
 * that Return and Escape still close it.
 */
#include "WindowRig.h"
#include "alarms/AlarmEditor.h"
#include "calendar/CalendarWindow.h"
#include "format/FormatDesigner.h"
#include "info/AboutBox.h"
#include "nettime/SyncWindow.h"
#include "options/OptionsDialog.h"
#include "themes/ThemeEditor.h"
#include "timers/TimerEditor.h"
#include "timers/TimersWindow.h"

#include <QMessageBox>
#include <QtTest>

using namespace WindowRig;

// Each window's caption, which the window manager shows as it is, and the windows that ask it for
// a title bar without buttons.
class TestWindowCaptions : public QObject {
    Q_OBJECT

    static constexpr Qt::WindowFlags TitleButtons =
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
        Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;

private slots:
    void captions_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<QString>("caption");
        // When true, the window's flags are checked for a title bar without buttons.
        QTest::addColumn<bool>("titleOnly");

        QTest::newRow("alarm message")
            << MakeWindow([](Rig& r) { return r.alarmMessage(); }) << "Information" << true;
        QTest::newRow("timer editor")
            << MakeWindow([](Rig& r) { return r.keep(new TimerEditor); }) << "Timer" << false;
        QTest::newRow("timers") << MakeWindow([](Rig& r) {
            return r.keep(new TimersWindow(r.timers, r.settings.timers, {}));
        }) << "Timers" << false;
        QTest::newRow("calendar") << MakeWindow([](Rig& r) {
            return r.keep(new CalendarWindow(r.settings.calendar, *r.fakes.clock));
        }) << "Calendar" << false;
        QTest::newRow("alarm editor") << MakeWindow([](Rig& r) {
            return r.keep(new AlarmEditor(r.edited, r.launcher, r.folder.path()));
        }) << "Alarm" << false;
        // The Options dialog is taken from the session rather than built for the row.
        QTest::newRow("options") << MakeWindow([](Rig& r) -> QWidget* {
            return &r.session.options();
        }) << "Options" << false;
        QTest::newRow("theme editor")
            << MakeWindow([](Rig& r) { return r.keep(new ThemeEditor(r.folder.path())); })
            << "Theme" << false;
        QTest::newRow("about") << MakeWindow([](Rig& r) {
            return r.keep(
                new AboutBox("horvel@example.org", "https://horvel.example.org/", r.shell));
        }) << "About" << false;
        QTest::newRow("synchronisation") << MakeWindow([](Rig& r) {
            return r.keep(
                new SyncWindow(r.settings.internet, *r.fakes.clock, r.setter, r.resolver));
        }) << "Getting Time from the Internet"
                                         << true;
        QTest::newRow("format designer") << MakeWindow([](Rig& r) {
            return r.keep(new FormatDesigner({}, *r.fakes.clock, FormatLocale::english()));
        }) << "Date&Time format designer" << false;
    }

    void captions() {
        QFETCH(MakeWindow, make);
        QFETCH(QString, caption);
        QFETCH(bool, titleOnly);

        Rig rig;
        QWidget* window = make(rig);
        QVERIFY(window);
        // Only a top-level window carries a caption to the window manager.
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), caption);
        window->show();
        // The native window exists only once the widget has been shown; its title is what the
        // window manager actually receives.
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->title(), caption);
        if (titleOnly) {
            const Qt::WindowFlags flags = window->windowFlags();
            // CustomizeWindowHint switches off Qt's default title-bar hints, so only the hints set
            // explicitly remain; WindowTitleHint keeps the title itself.
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            // All five button hints must be clear together.
            QCOMPARE(flags & TitleButtons, Qt::WindowFlags());
        }
        window->hide();
    }

    // Without buttons in its title bar, the alarm's message still closes from the keyboard.
    void alarmMessageClosesByKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void alarmMessageClosesByKey() {
        QFETCH(int, key);
        Rig rig;
        // QPointer becomes null if the message deletes itself on closing, so the check after the
        // key press accepts either deletion or hiding.
        QPointer<QWidget> message = rig.alarmMessage();
        QVERIFY(message);
        // Waits until the message has actually come up before sending it a key.
        QTRY_VERIFY(message->isVisible());
        QTest::keyClick(message.data(), Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(!message || !message->isVisible(), 10000);
    }
};

QTEST_MAIN(TestWindowCaptions)
#include "tst_windowcaptions.moc"
