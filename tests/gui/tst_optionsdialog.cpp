#include "FakePlatform.h"
#include "StoredOptions.h"
#include "WhenModal.h"
#include "alarms/AlarmEditor.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmsPage.h"
#include "app/ClockSession.h"
#include "chimes/SoundFileDialog.h"
#include "chimes/SoundsPage.h"
#include "options/InterfacePage.h"
#include "options/OptionsDialog.h"
#include "options/SecondsText.h"
#include "options/ThemeControls.h"
#include "settings/SettingsStore.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// The Options dialog on the offscreen platform, with a clock session on the fake platform.
class TestOptionsDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<ClockSession> m_session;

    ClockSession& start() {
        m_fakes = std::make_unique<FakePlatform>(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        m_session = std::make_unique<ClockSession>(m_fakes->platform);
        return *m_session;
    }
    template <typename T> T* find(const char* name) {
        T* widget = m_session->options().findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // Opens the dialog as the Options command does, runs `edit` in it and closes it with OK.
    void editOptions(const std::function<void()>& edit) {
        QTimer::singleShot(0, this, [this, edit] {
            QTRY_VERIFY(m_session->options().isVisible());
            edit();
            m_session->options()
                .findChild<QDialogButtonBox*>()
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        m_session->commands().run(Command::Options);
    }
    // Runs `act` on the alarm editor once it is up, from within the call that opens it.
    void onEditor(std::function<void(AlarmEditor&)> act) {
        WhenModal<AlarmEditor>(this, std::move(act));
    }
    static void editorButton(AlarmEditor& editor, const char* name) {
        editor.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    // The Options dialog shown on its Alarms page, with one new alarm made there. The checks
    // pause as the Options command pauses them, or the new alarm would ring at once and leave.
    OptionsDialog& dialogWithNewAlarm() {
        OptionsDialog& dialog = start().options();
        m_session->alarms().pause();
        dialog.show();
        dialog.showPage(dialog.indexOf(m_session->alarmsPage()));
        onEditor([](AlarmEditor& e) { editorButton(e, "Button1"); });
        onPage<QPushButton>("Button1")->click();
        return dialog;
    }
    // A control of the Alarms page (other windows reuse some of its names).
    template <typename T> T* onPage(const char* name) {
        T* widget = m_session->alarmsPage().findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s on the Alarms page", name);
        return widget;
    }
    QString line(const char* name) { return onPage<QLabel>(name)->text(); }

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }
    void cleanup() {
        m_session.reset();
        m_fakes.reset();
    }

    // A new format from the dialog shows on the clock at once and is saved.
    void formatReachesTheClock() {
        ClockSession& session = start();
        QTRY_VERIFY(session.window().isVisible());
        editOptions([this] { find<QComboBox>("FormatComboBox")->setCurrentText("hh:mm"); });
        QCOMPARE(session.window().clockText(), QString("14:00"));
        QCOMPARE(StoredOption("TimeandDateFormat"), QString("hh:mm"));
        QCOMPARE(session.interfacePage().formatHistory().first(), QString("hh:mm"));
        QVERIFY(!session.commands().dialogBusy());
    }

    // Return and keypad Enter in the format box apply it and keep the dialog open, also where the
    // box offers a completion or shows its text selected as it took the focus.
    void enterInTheFormatBoxApplies_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("applied");
        const int ret = Qt::Key_Return;
        const Qt::KeyboardModifiers none;
        QTest::newRow("Return") << ret << none << "hh:mm"
                                << "hh:mm";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "hh:mm"
            << "hh:mm";
        QTest::newRow("Return on a completion") << ret << none << "hh:nn"
                                                << "hh:nn:ss dd:mm:yy dddd";
        QTest::newRow("Return on the selected text") << ret << none << ""
                                                     << "h:m";
    }
    void enterInTheFormatBoxApplies() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, applied);
        ClockSession& session = start();
        QTRY_VERIFY(session.window().isVisible());
        OptionsDialog& dialog = session.options();
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* box = find<QComboBox>("FormatComboBox");
        box->setCurrentText("h:m");
        dialog.showPage(dialog.indexOf(session.interfacePage()));
        box->clearFocus();
        box->setFocus(Qt::TabFocusReason); // as Tab leaves it: the whole text selected
        QTRY_COMPARE(dialog.focusWidget(), box);
        QCOMPARE(box->lineEdit()->selectedText(), QString("h:m"));
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key(key), modifiers);
        QCOMPARE(session.settings().window.TimeandDateFormat, applied);
        QCOMPARE(StoredOption("TimeandDateFormat"), applied);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), box);
        dialog.reject();
    }

    // The chime check follows the two chime boxes; the tray box shows a hidden clock again.
    void applyTakesEveryPage() {
        StoreOption("HotKey0", "24699");
        ClockSession& session = start();
        QVERIFY(!m_fakes->hotkeys->hotkeys().isEmpty());
        QTRY_VERIFY(session.window().isVisible());
        session.commands().action(Command::Hidden)->trigger();
        QVERIFY(!session.window().isVisible());
        editOptions([this] {
            find<QCheckBox>("cbHour")->setChecked(false);
            find<QCheckBox>("cbHalfHour")->setChecked(false);
            find<QCheckBox>("CheckShowTrayIcon")->setChecked(false);
            find<QSlider>("tbTime")->setValue(0);
            find<QCheckBox>("AlarmEnabledCheckBox")->setChecked(false);
            find<QCheckBox>("cbEnableHotkeys")->setChecked(false);
            find<QCheckBox>("cbUseSNTP")->setChecked(false);
        });
        QVERIFY(!session.settings().chimes.HBeepEnabled);
        QVERIFY(!session.chimes().isTicking());
        QVERIFY(session.window().isVisible());
        QVERIFY(!session.commands().action(Command::Hidden)->isVisible());
        QCOMPARE(session.window().refreshInterval(), 500);
        QCOMPARE(StoredOption("AlarmEnabled"), QString("0"));
        QCOMPARE(StoredOption("ShowTrayIcon"), QString("0"));
        QCOMPARE(StoredOption("HotKeys"), QString("0")); // saved with this Apply, not the next
        QCOMPARE(StoredOption("use_SNTP"), QString("0"));
        QVERIFY(m_fakes->hotkeys->hotkeys().isEmpty());
    }

    // Choosing a theme tries it on the clock without saving; deleting the last one applies the
    // built-in look of a theme.
    void themesChooseAndDelete() {
        QFile ini(qEnvironmentVariable("HORVEL_TEST_ROOT") + "/themes.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Red]\nFColor=255\nFSize=20\n");
        ini.close();
        ClockSession& session = start();
        QTRY_VERIFY(session.window().isVisible());
        ThemeControls& themes = session.interfacePage().themes();
        QCOMPARE(themes.themeNames(), QStringList{"Red"});
        session.options().show();
        auto* combo = find<QComboBox>("ComboBox2");
        combo->setCurrentIndex(0);
        find<QComboBox>("Edit2")->setCurrentText("OTHER.WAV"); // not applied by a theme
        themes.tryChosenTheme();
        QCOMPARE(session.settings().look.FColor, 255);
        QVERIFY(session.settings().chimes.FileName1.isEmpty());
        QCOMPARE(session.window().face().look().fontColor, QColor(Qt::red));
        QVERIFY(StoredOption("FColor").isEmpty()); // tried, not saved
        themes.NewTheme("red"); // the same name in another case: overwritten, listed once
        QCOMPARE(themes.themeNames(), QStringList{"Red"});

        themes.deleteTheme();
        QVERIFY(themes.themeNames().isEmpty());
        QCOMPARE(session.settings().look.FSize, 14);
        QCOMPARE(session.settings().look.Color, 0xFF0000);
        QCOMPARE(session.settings().look.theme_id, QString());
        session.options().reject();
    }

    // A new theme takes its place in the list without regard to case, as the file's themes do,
    // so Delete then selects the theme that follows it, or the new last one.
    void newThemeSortsWithoutCase_data() {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("afterDelete");
        QTest::newRow("lower case between")
            << "default" << QStringList{"Blue", "default", "Red"} << "Red";
        QTest::newRow("upper case between")
            << "Green" << QStringList{"Blue", "Green", "Red"} << "Red";
        QTest::newRow("lower case first")
            << "azure" << QStringList{"azure", "Blue", "Red"} << "Blue";
        QTest::newRow("lower case last")
            << "silver" << QStringList{"Blue", "Red", "silver"} << "Red";
    }
    void newThemeSortsWithoutCase() {
        QFETCH(QString, added);
        QFETCH(QStringList, listed);
        QFETCH(QString, afterDelete);
        QFile ini(qEnvironmentVariable("HORVEL_TEST_ROOT") + "/themes.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Red]\nFColor=255\n[Blue]\nFColor=16711680\n");
        ini.close();
        ClockSession& session = start();
        ThemeControls& themes = session.interfacePage().themes();
        QCOMPARE(themes.themeNames(), (QStringList{"Blue", "Red"}));
        session.options().show();
        themes.NewTheme(added);
        QCOMPARE(themes.themeNames(), listed);
        auto* combo = find<QComboBox>("ComboBox2");
        QCOMPARE(combo->currentText(), added);
        themes.deleteTheme();
        QCOMPARE(combo->currentText(), afterDelete);
        session.options().reject();
    }

    // The pages the session registers stand in the page bar in this order, each under its title.
    void pagesInOrder() {
        OptionsDialog& dialog = start().options();
        QStringList buttons;
        for (const QToolButton* button : dialog.findChildren<QToolButton*>())
            if (button->isCheckable())
                buttons << button->text() + '|' + button->toolTip();
        QCOMPARE(buttons,
                 (QStringList{"general|General settings", "interface|Interface settings",
                              "sounds|Sound options", "alarms|Alarms and remainders",
                              "internet|Adjust time via Internet", "hotkeys|System hotkeys"}));
        QStringList titles;
        for (int page = 0; page < dialog.pageCount(); ++page) {
            dialog.showPage(page);
            const QLabel* title =
                dialog.findChild<QStackedWidget*>()->currentWidget()->findChild<QLabel*>(
                    QString(), Qt::FindDirectChildrenOnly);
            titles << (title ? title->text() : QString());
        }
        QCOMPARE(titles, (QStringList{"General", "Interface", "Sounds", "Alarms", "Internet", ""}));
        QCOMPARE(dialog.indexOf(m_session->alarmsPage()), 3);
    }

    void pagesWrapAndBoxesDepend() {
        ClockSession& session = start();
        OptionsDialog& dialog = session.options();
        dialog.show();
        QCOMPARE(dialog.currentPage(), 0);
        dialog.showPreviousPage();
        QCOMPARE(dialog.currentPage(), dialog.pageCount() - 1);
        dialog.showNextPage();
        QCOMPARE(dialog.currentPage(), 0);

        auto* tray = find<QCheckBox>("CheckShowTrayIcon");
        auto* hidden = find<QCheckBox>("cbHidden");
        hidden->setChecked(true);
        tray->setChecked(false);
        QVERIFY(!hidden->isEnabled() && !hidden->isChecked());
        auto* hints = find<QCheckBox>("cbShowHints");
        auto* quick = find<QCheckBox>("cbShowHotQuick");
        quick->setChecked(true);
        hints->setChecked(false);
        QVERIFY(!quick->isEnabled() && !quick->isChecked());
        dialog.reject();
    }

    // The page keys as X11 delivers them: Shift turns Tab into Backtab, and the shortcut map may
    // see the unshifted Tab instead.
    void pageKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << 1;
        QTest::newRow("Ctrl+Shift+Backtab") << int(Qt::Key_Backtab) << ctrlShift << -1;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Tab) << ctrlShift << -1;
    }
    void pageKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        ClockSession& session = start();
        QTRY_VERIFY(session.window().isVisible());
        OptionsDialog& dialog = session.options();
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const int count = dialog.pageCount();
        for (const int from : {0, count - 1}) {
            dialog.showPage(from);
            QVERIFY(dialog.focusWidget());
            QTest::keyClick(dialog.focusWidget(), Qt::Key(key), modifiers);
            QCOMPARE(dialog.currentPage(), (from + step + count) % count);
        }
        dialog.reject();
    }

    void labelsAndSoundNames() {
        QCOMPARE(SecondsText(0.5), QString("0.5 sec"));
        QCOMPARE(SecondsText(5), QString("5.0 sec"));
        QCOMPARE(SecondsText(20 / 10.0), QString("2.0 sec"));
        const QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT");
        QCOMPARE(SoundNameFor(folder + "/CHIME.WAV", folder), QString("CHIME.WAV"));
        QCOMPARE(SoundNameFor("/usr/share/sounds/x.wav", folder),
                 QString("/usr/share/sounds/x.wav"));
        for (const char* name : {"a.wav", "b.MP3", "c.mid", "d.txt", "noext", "e.wa"}) {
            QFile file(folder + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList found = SoundsPage::ListSoundFiles(folder);
        found.sort();
        // A plain substring test of the extension: ".WA" is part of ".WAV".
        QCOMPARE(found, (QStringList{"a.wav", "b.MP3", "c.mid", "e.wa"}));
    }

    // New adds a line and shows it; Delete without a selection removes nothing and shows the bare
    // captions; Modify follows the list.
    void alarmsNewAndDelete() {
        dialogWithNewAlarm();
        AlarmList& list = m_session->alarmList();
        QCOMPARE(list.count(), 1);
        auto* view = onPage<QListView>("ListBox1");
        QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(line("Info1"), QString("Caption: \t<Alarm Message!>"));
        QCOMPARE(onPage<QLabel>("Info1")->toolTip(), QString("<Alarm Message!>"));
        QCOMPARE(line("Info2"), QString("Command line: \tCAR.WAV"));
        QCOMPARE(onPage<QLabel>("Info2")->toolTip(), QString("CAR.WAV"));
        QCOMPARE(line("info5"), QString("Every day"));
        QCOMPARE(line("info6"), QString("ExecuteIfOverdue: True"));
        QVERIFY(onPage<QPushButton>("Button8")->isEnabled());

        view->clearSelection();
        onPage<QPushButton>("Button7")->click();
        QCOMPARE(list.count(), 1);
        const QStringList bare = {"Caption: ", "Command line: ", "Time: ", "Date: ", "", "", ""};
        QStringList shown;
        for (const char* name : {"Info1", "Info2", "info3", "info4", "info5", "info6", "info7"})
            shown << line(name);
        QCOMPARE(shown, bare);

        view->selectionModel()->select(list.index(0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(line("Info1"), QString("Caption: \t<Alarm Message!>"));
        onPage<QPushButton>("Button7")->click();
        QVERIFY(list.isEmpty());
        QCOMPARE(line("Info1"), QString("Caption: "));
        QVERIFY(!onPage<QPushButton>("Button8")->isEnabled());
        m_session->options().reject();
    }

    // The list's shortcut menu, also reached by its keys: Enter modifies, Del deletes, Ins adds.
    void alarmsByKeyboard() {
        OptionsDialog& dialog = dialogWithNewAlarm();
        auto* view = onPage<QListView>("ListBox1");
        QStringList items;
        for (const QAction* action : view->actions())
            items << action->text() + ' ' + action->shortcut().toString();
        QCOMPARE(items, (QStringList{"Delete Item Del", "Insert Item Ins", "Modify Item Return"}));
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        view->setFocus();
        QSignalSpy shown(&m_session->alarmEditing(), &AlarmEditing::editorShown);
        onEditor([](AlarmEditor& e) {
            e.findChild<QLineEdit*>("Edit1")->setText("Modified");
            editorButton(e, "Button1");
        });
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(line("Info1"), QString("Caption: \tModified"));
        QCOMPARE(dialog.focusWidget(), view);
        // The offscreen platform gives the activation back to no window by itself.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(m_session->alarmList().isEmpty());
        onEditor([](AlarmEditor& e) { editorButton(e, "Button1"); });
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(m_session->alarmList().count(), 1);
        dialog.reject();
    }

    // Cancel and Esc put the list back as it was when the dialog was shown; the close box
    // leaves it as edited.
    void alarmsCancelRestores_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("alarms");
        QTest::newRow("cancel button") << "cancel" << 0;
        QTest::newRow("escape") << "escape" << 0;
        QTest::newRow("close box") << "close" << 1;
    }
    void alarmsCancelRestores() {
        QFETCH(QString, how);
        QFETCH(int, alarms);
        OptionsDialog& dialog = dialogWithNewAlarm();
        QCOMPARE(m_session->alarmList().count(), 1);
        if (how == "cancel")
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(onPage<QListView>("ListBox1"), Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_session->alarmList().count(), alarms);
    }

    // While the editor is up the list is white; then it has its own colour again.
    void alarmListWhileEditing() {
        OptionsDialog& dialog = start().options();
        dialog.show();
        dialog.showPage(dialog.indexOf(m_session->alarmsPage()));
        auto* view = onPage<QListView>("ListBox1");
        QPalette yellow = view->palette();
        yellow.setColor(QPalette::Base, Qt::yellow);
        view->setPalette(yellow);
        QColor during;
        onEditor([&](AlarmEditor& e) {
            during = view->palette().color(QPalette::Base);
            editorButton(e, "Button2");
        });
        onPage<QPushButton>("Button1")->click();
        QCOMPARE(during, QColor(Qt::white));
        QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::yellow));
        QVERIFY(m_session->alarmList().isEmpty());
        dialog.reject();
    }

    // The clock's New Alarm, from the menu or the hotkey, holds the guarded commands back while
    // its editor is up and leaves the guard as it found it; the page selects the new line.
    void clockNewAlarm() {
        StoreOption("HotKey1", QString::number(0x4000 | 0x41));
        // Switched off: a new alarm is for now, and would ring at once and leave the list.
        StoreOption("AlarmEnabled", "0");
        ClockSession& session = start();
        CommandTable& commands = session.commands();
        int options = 0;
        commands.setHandler(Command::Options, [&] { ++options; });
        QVERIFY(commands.action(Command::NewAlarm)->isEnabled());
        session.options(); // the page follows the list even while the dialog is closed
        for (int i = 0; i < 2; ++i) {
            onEditor([&](AlarmEditor& e) {
                QVERIFY(commands.dialogBusy());
                commands.run(Command::Options);
                editorButton(e, "Button1");
            });
            if (i == 0)
                commands.run(Command::NewAlarm);
            else
                m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId + 1);
            QVERIFY(!commands.dialogBusy());
            QCOMPARE(session.alarmList().count(), i + 1);
            QCOMPARE(onPage<QListView>("ListBox1")->selectionModel()->selectedRows().value(0).row(),
                     i);
            QCOMPARE(line("Info1"), QString("Caption: \t<Alarm Message!>"));
        }
        QCOMPARE(options, 0);
    }

    // The snooze length: the stored value shown, named by its label, and kept by OK.
    void snoozeLength() {
        StoreOption("SnoozeMinutes", "25");
        ClockSession& session = start();
        editOptions([this] {
            auto* box = find<QSpinBox>("SnoozeMinutesBox");
            QCOMPARE(box->value(), 25);
            QCOMPARE(box->minimum(), 1);
            QCOMPARE(box->maximum(), 1440);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Snooze for"));
            box->setValue(90);
        });
        QCOMPARE(session.settings().alarms.SnoozeMinutes, 90);
        QCOMPARE(StoredOption("SnoozeMinutes"), QStringLiteral("90"));
    }

    // Every field of the pages is named for screen readers, by its label or its own caption.
    void everyFieldHasAName() {
        ClockSession& session = start();
        OptionsDialog& dialog = session.options();
        dialog.show();
        for (QWidget* field : dialog.findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(field) && !qobject_cast<QSlider*>(field) &&
                !qobject_cast<QAbstractButton*>(field) && !qobject_cast<QAbstractSpinBox*>(field))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        }
        dialog.reject();
    }
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
