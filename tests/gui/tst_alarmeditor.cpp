/*
 * Tests drive the alarm editor dialog through AlarmEditing's NewAlarm, NewAlarmOn, ModifyAlarm and
 * DeleteAlarm, with a fresh Fixture in each test holding a fake clock, a recording sound device
 * and a recording shell. The editor is modal, so each test queues its actions with onEditor before
 * the call that opens it. Those actions find widgets by object name, change them and press OK or
 * Cancel. After the opening call returns, the test checks the returned index or flag, the alarm
 * list and the shell's recorded starts.
 */
#include "WhenModal.h"
#include "alarms/AlarmEditing.h"
#include "alarms/AlarmEditor.h"
#include "alarms/AlarmList.h"
#include "media/CommandLauncher.h"
#include "media/MediaPlayer.h"
#include "platform/null/FakeClock.h"
#include "platform/null/RecordingShell.h"
#include "platform/null/RecordingSoundDevice.h"
#include "util/DateTimeValue.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

// The alarm editor and the edit actions, on the offscreen platform with a fake clock and shell.
class TestAlarmEditor : public QObject {
    Q_OBJECT

    struct Fixture {
        // The same environment root is read again in commandFromFiles_data, so the folder a bare
        // command browses from matches the program folder built here.
        QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT");
        // The fixed instant gives newAlarmDefaults its expected hour 14, minute 7 and date
        // 2000-08-01; the 56 seconds are dropped from the stored time.
        FakeClock clock{QDateTime(QDate(2000, 8, 1), QTime(14, 7, 56))};
        RecordingSoundDevice device;
        RecordingShell shell;
        // Members are built in declaration order, so the device, shell and list exist before
        // player, launcher and editing take them by reference; reordering these lines would hand
        // out references to unbuilt objects.
        MediaPlayer player{device, ProgramFolder(folder + "/horvel", folder, folder, {})};
        CommandLauncher launcher{player, shell};
        AlarmList list;
        AlarmEditing editing{list, clock, launcher, folder};
    };

    // Runs `act` on the alarm editor once it is up, from within the call that opens it.
    void onEditor(std::function<void(AlarmEditor&)> act) {
        // The action must be queued before NewAlarm or ModifyAlarm is called, because those calls
        // do not return until the dialog has closed.
        WhenModal<AlarmEditor>(this, std::move(act));
    }
    static void ok(AlarmEditor& e) { e.findChild<QPushButton*>("Button1")->click(); }
    static void cancel(AlarmEditor& e) { e.findChild<QPushButton*>("Button2")->click(); }
    // The caption must match exactly; callers dereference the result at once, so a caption with no
    // button ends the test there.
    static QRadioButton* radio(AlarmEditor& e, const QString& caption) {
        for (QRadioButton* r : e.findChildren<QRadioButton*>())
            if (r->text() == caption)
                return r;
        return nullptr;
    }
    // Index order follows the recurrence numbers used in dateKeepsRecurrence_data, 0 for "Every
    // day" through 3 for "Just once"; only 0 to 3 are valid.
    static QString RecurrenceCaption(int recurrence) {
        return QStringList{"Every day", "Every week", "Every year", "Just once"}[recurrence];
    }
    // An alarm as it might come from the disk: a stamp and reserved bytes set.
    static AlarmRec storedAlarm(int recurrence, bool useDate) {
        // Each reserved byte is set to its own offset, so a byte dropped, shifted or zeroed by the
        // editor shows up in the comparison in dateKeepsRecurrence.
        QByteArray bytes(AlarmRec::Size, '\0');
        for (int i = AlarmRec::ReservedAt; i < AlarmRec::Size; ++i)
            bytes[i] = char(i);
        AlarmRec r = AlarmRec::fromBytes(bytes.constData());
        r.setMessage("Tea");
        r.setCommand("tea.wav");
        r.setUseTime(true);
        r.setUseDate(useDate);
        r.setAlarmTime(DateTimeValues::EncodeTime(9, 30));
        r.setAlarmDate(DateTimeValues::Encode(2001, 2, 3));
        r.setRecurrence(AlarmRec::Recurrence(recurrence));
        // A non-empty stamp lets the tests see that editing keeps it and that a later new alarm
        // does not inherit it.
        r.setLastTrigger({2001, 2, 3, 9, 30});
        return r;
    }

private slots:
    // OK on a new alarm without a change: the defaults, with the recurrence that a new alarm
    // without a date comes to.
    void newAlarmDefaults() {
        Fixture f;
        QSignalSpy shown(&f.editing, &AlarmEditing::editorShown);
        QSignalSpy closed(&f.editing, &AlarmEditing::editorClosed);
        onEditor([](AlarmEditor& e) {
            QVERIFY(radio(e, "Every day")->isChecked());
            auto* isDate = e.findChild<QCheckBox*>("isDate");
            QVERIFY(!isDate->isChecked() && !isDate->isEnabled());
            QVERIFY(!e.findChild<QDateEdit*>("DateTimePicker2")->isEnabled());
            QVERIFY(e.findChild<QTimeEdit*>("DateTimePicker1")->isEnabled());
            QCOMPARE(e.windowTitle(), QString("Alarm"));
            ok(e);
        });
        // NewAlarm returns the new alarm's index, 0 in an empty list, and -1 when the dialog is
        // cancelled.
        QCOMPARE(f.editing.NewAlarm(nullptr), 0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.list.count(), 1);
        const AlarmRec& r = f.list.at(0);
        QCOMPARE(r.message(), QString("<Alarm Message!>"));
        QCOMPARE(r.command(), QString("CAR.WAV"));
        QVERIFY(r.useTime());
        QVERIFY(!r.useDate());
        // No date is set on a new alarm, so its recurrence comes out as "Every day".
        QCOMPARE(r.recurrence(), AlarmRec::EveryDay);
        QVERIFY(r.executeIfOverdue());
        QVERIFY(!r.autoClosingMessage());
        QVERIFY(r.deleteAfterExecution());
        const DateTimeParts time = DateTimeValues::Decode(r.alarmTime());
        QCOMPARE(time.hour, 14);
        QCOMPARE(time.minute, 7);
        // The date is the clock's day even though the date is off, so switching the date on later
        // starts from today.
        QCOMPARE(r.alarmDate(), DateTimeValues::Encode(2000, 8, 1));
        QCOMPARE(r.lastTrigger(), AlarmRec::Stamp());

        // Cancel adds nothing.
        onEditor(cancel);
        QCOMPARE(f.editing.NewAlarm(nullptr), -1);
        QCOMPARE(f.list.count(), 1);
    }

    // "Every day" needs no date, every other recurrence does; leaving the date leaves the
    // recurrence for "Every day".
    void recurrenceFollowsDate() {
        Fixture f;
        onEditor([](AlarmEditor& e) {
            auto* isDate = e.findChild<QCheckBox*>("isDate");
            auto* datePicker = e.findChild<QDateEdit*>("DateTimePicker2");
            // Choosing a recurrence other than "Every day" turns the date on and enables both the
            // box and its picker.
            radio(e, "Every week")->click();
            QVERIFY(isDate->isChecked() && isDate->isEnabled() && datePicker->isEnabled());
            // Unticking the date moves the recurrence back to "Every day", which in turn disables
            // the date box itself.
            isDate->click();
            QVERIFY(radio(e, "Every day")->isChecked());
            QVERIFY(!isDate->isChecked() && !isDate->isEnabled() && !datePicker->isEnabled());
            auto* isTime = e.findChild<QCheckBox*>("isTime");
            isTime->click();
            QVERIFY(!e.findChild<QTimeEdit*>("DateTimePicker1")->isEnabled());
            // Choosing "Every year" here turns the date on again, which the stored alarm's useDate
            // confirms.
            radio(e, "Every year")->click();
            ok(e);
        });
        // NewAlarmOn seeds the date from the given day rather than the clock, while the time still
        // comes from the clock: minute 7 is kept even though the time is off.
        QCOMPARE(f.editing.NewAlarmOn(QDate(2001, 5, 6), nullptr), 0);
        const AlarmRec& r = f.list.at(0);
        QCOMPARE(r.recurrence(), AlarmRec::EveryYear);
        QVERIFY(r.useDate());
        QVERIFY(!r.useTime());
        QCOMPARE(r.alarmDate(), DateTimeValues::Encode(2001, 5, 6));
        QCOMPARE(DateTimeValues::Decode(r.alarmTime()).minute, 7);
    }

    // With its date on, an alarm opens and is stored with its own recurrence; the stamp and the
    // reserved bytes pass through the editor untouched.
    void dateKeepsRecurrence_data() {
        // Each row's number is cast straight to AlarmRec::Recurrence in storedAlarm.
        QTest::addColumn<int>("recurrence");
        QTest::newRow("every day") << 0;
        QTest::newRow("every week") << 1;
        QTest::newRow("every year") << 2;
        QTest::newRow("just once") << 3;
    }
    void dateKeepsRecurrence() {
        QFETCH(int, recurrence);
        Fixture f;
        const AlarmRec stored = storedAlarm(recurrence, true);
        f.list.append(stored);
        onEditor([recurrence](AlarmEditor& e) {
            QVERIFY(radio(e, RecurrenceCaption(recurrence))->isChecked());
            QVERIFY(e.findChild<QCheckBox*>("isDate")->isChecked());
            e.findChild<QLineEdit*>("Edit1")->setText("Coffee");
            ok(e);
        });
        // ModifyAlarm returns true only when the dialog ends with OK.
        QVERIFY(f.editing.ModifyAlarm(0, nullptr));
        const AlarmRec& r = f.list.at(0);
        QCOMPARE(int(r.recurrence()), recurrence);
        QVERIFY(r.useDate());
        QCOMPARE(r.message(), QString("Coffee"));
        QCOMPARE(r.alarmDate(), stored.alarmDate());
        QCOMPARE(r.alarmTime(), stored.alarmTime());
        QCOMPARE(r.lastTrigger(), stored.lastTrigger());
        // Everything from ReservedAt to the end of the record must match the stored alarm byte for
        // byte.
        QCOMPARE(r.bytes().mid(AlarmRec::ReservedAt), stored.bytes().mid(AlarmRec::ReservedAt));

        // The next new alarm has never rung, whatever the buffer held before.
        onEditor(ok);
        // The second new alarm goes to index 1, and its stamp is empty although the editor just
        // showed an alarm with a stamp.
        QCOMPARE(f.editing.NewAlarm(nullptr), 1);
        QCOMPARE(f.list.at(1).lastTrigger(), AlarmRec::Stamp());
    }

    // Cancel leaves the alarm as it was to the byte; an index outside the list opens nothing.
    void modifyCancelAndDelete() {
        Fixture f;
        const AlarmRec stored = storedAlarm(AlarmRec::EveryWeek, true);
        f.list.append(stored);
        onEditor([](AlarmEditor& e) {
            e.findChild<QLineEdit*>("Edit1")->setText("changed");
            // Several fields change before Cancel, so the byte comparison below covers the
            // message, a flag and the recurrence.
            e.findChild<QCheckBox*>("cbDelAfter")->click();
            radio(e, "Every day")->click();
            cancel(e);
        });
        QVERIFY(!f.editing.ModifyAlarm(0, nullptr));
        QVERIFY(f.list.at(0) == stored);
        // With one alarm in the list, indices 1 and -1 return false without opening the dialog, so
        // no action is queued for them.
        QVERIFY(!f.editing.ModifyAlarm(1, nullptr));
        QVERIFY(!f.editing.ModifyAlarm(-1, nullptr));
        // DeleteAlarm ignores indices outside the list; only index 0 removes the alarm.
        f.editing.DeleteAlarm(1);
        f.editing.DeleteAlarm(-1);
        QCOMPARE(f.list.count(), 1);
        f.editing.DeleteAlarm(0);
        QVERIFY(f.list.isEmpty());
    }

    // The message and the command take no more bytes than their fields hold: a character that
    // would pass the limit cannot be typed.
    void textLimits() {
        Fixture f;
        onEditor([](AlarmEditor& e) {
            auto* message = e.findChild<QLineEdit*>("Edit1");
            message->clear();
            QTest::keyClicks(message, QString(63, 'a'));
            // After 63 single-byte characters, "é" is refused while "b" is accepted, so the limit
            // counts bytes rather than characters; the message ends at 64.
            QTest::sendKeyEvent(QTest::Click, message, Qt::Key_Eacute, QString::fromUtf8("é"),
                                Qt::NoModifier);
            QCOMPARE(message->text(), QString(63, 'a'));
            QTest::keyClicks(message, "bc");
            QCOMPARE(message->text(), QString(63, 'a') + 'b');
            auto* command = e.findChild<QLineEdit*>("Edit2");
            command->clear();
            // The command field holds 255 bytes: 254 'c' plus 'd' fit, and 'e' is refused.
            QTest::keyClicks(command, QString(254, 'c') + "de");
            QCOMPARE(command->text(), QString(254, 'c') + 'd');
            ok(e);
        });
        QCOMPARE(f.editing.NewAlarm(nullptr), 0);
        QCOMPARE(f.list.at(0).message(), QString(63, 'a') + 'b');
        QCOMPARE(f.list.at(0).command(), QString(254, 'c') + 'd');
    }

    // "Test" runs the command line as it stands in the field.
    void testRunsTheCommand() {
        Fixture f;
        // The recording shell resolves "mytool" to a full path, which lets the check below see the
        // program and its arguments split apart.
        f.shell.programsByName.insert("mytool", "/usr/bin/mytool");
        onEditor([](AlarmEditor& e) {
            e.findChild<QLineEdit*>("Edit2")->setText("mytool --loud");
            e.findChild<QToolButton*>("SpeedButton2")->click();
            cancel(e);
        });
        f.editing.NewAlarm(nullptr);
        QCOMPARE(f.shell.started.size(), 1);
        QCOMPARE(f.shell.started[0].program, QString("/usr/bin/mytool"));
        QCOMPARE(f.shell.started[0].arguments, QStringList{"--loud"});
    }

    // A file dropped on the command line puts in its path; Ctrl+Enter browses from the folder
    // of the command, the program folder for a bare name.
    void commandFromFiles_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("folder");
        const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
        // For a bare name, or an empty field, browsing starts in the program folder under the test
        // root.
        QTest::newRow("bare name") << "CAR.WAV" << root;
        QTest::newRow("empty") << "" << root;
        // Parameters after the path are ignored, and browsing starts in the folder of
        // "/usr/bin/true".
        QTest::newRow("path with parameters") << "/usr/bin/true --quiet"
                                              << "/usr/bin";
        // Quotes around a path with a space are stripped before its folder is taken.
        QTest::newRow("quoted path") << "\"/usr/share/x y.wav\""
                                     << "/usr/share";
    }
    void commandFromFiles() {
        QFETCH(QString, command);
        QFETCH(QString, folder);
        Fixture f;
        QString browsedIn;
        onEditor([&](AlarmEditor& e) {
            auto* edit = e.findChild<QLineEdit*>("Edit2");
            QMimeData mime;
            // The dropped path contains a space, so the field receives it wrapped in quotes.
            mime.setUrls({QUrl::fromLocalFile("/tmp/a b.wav")});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QCOMPARE(edit->text(), QString("\"/tmp/a b.wav\""));

            edit->setText(command);
            // The file dialog is modal as well, so its check is queued on a zero-delay timer
            // before Ctrl+Enter opens it, and runs inside the dialog's own event loop.
            QTimer::singleShot(0, &e, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(
                    qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), 20000);
                auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                browsedIn = browser->directory().absolutePath();
                // Rejecting the dialog chooses no file, which is why the command text must stay
                // unchanged.
                browser->reject();
            });
            QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(edit->text(), command); // nothing chosen
            cancel(e);
        });
        f.editing.NewAlarm(nullptr);
        QCOMPARE(browsedIn, folder);
    }

    // Values no date can hold open as the nearest date, and come back as real dates.
    void unreadableDatesOpen_data() {
        QTest::addColumn<double>("value");
        // None of these values can be turned into a date or time; each is stored as both the alarm
        // date and the alarm time before the editor opens.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("far past") << -1e12;
    }
    void unreadableDatesOpen() {
        QFETCH(double, value);
        Fixture f;
        AlarmRec r = storedAlarm(AlarmRec::JustOnce, true);
        r.setAlarmDate(value);
        r.setAlarmTime(value);
        f.list.append(r);
        onEditor(ok);
        QVERIFY(f.editing.ModifyAlarm(0, nullptr));
        // OK without edits must write back finite values, whatever was stored.
        QVERIFY(std::isfinite(f.list.at(0).alarmDate()));
        QVERIFY(std::isfinite(f.list.at(0).alarmTime()));
    }

    // Every field is named for screen readers and reached with the keyboard.
    void everyFieldHasAName() {
        Fixture f;
        onEditor([](AlarmEditor& e) {
            for (QWidget* field : e.findChildren<QWidget*>()) {
                // Only buttons, spin boxes and line edits count as fields here.
                if (!qobject_cast<QAbstractButton*>(field) &&
                    !qobject_cast<QAbstractSpinBox*>(field) && !qobject_cast<QLineEdit*>(field))
                    continue;
                // Widgets below the dialog's direct children belong to compound fields and are
                // skipped; radio buttons are checked even though they sit deeper.
                if (field->parent() != &e && !qobject_cast<QRadioButton*>(field))
                    continue; // the parts of a compound field
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
                QVERIFY(a);
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
                // Only the tab bit of the focus policy is tested, so a field with StrongFocus
                // passes too.
                QVERIFY2(field->focusPolicy() & Qt::TabFocus, qPrintable(field->objectName()));
            }
            cancel(e);
        });
        f.editing.NewAlarm(nullptr);
    }
};

QTEST_MAIN(TestAlarmEditor)
#include "tst_alarmeditor.moc"
