#include "ClockSession.h"
#include "FakePlatform.h"
#include "GeneralPage.h"
#include "InterfacePage.h"
#include "SettingsStore.h"
#include "SoundFileDialog.h"
#include "SoundsPage.h"
#include "StoredOptions.h"
#include "TForm2.h"
#include "ThemeControls.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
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
        QCOMPARE(session.options().interfacePage().formatHistory().first(), QString("hh:mm"));
        QVERIFY(!session.commands().dialogBusy());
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
        QVERIFY(!session.settings().HBeepEnabled);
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
        ThemeControls& themes = session.options().interfacePage().themes();
        QCOMPARE(themes.themeNames(), QStringList{"Red"});
        session.options().show();
        auto* combo = find<QComboBox>("ComboBox2");
        combo->setCurrentIndex(0);
        find<QComboBox>("Edit2")->setCurrentText("OTHER.WAV"); // not applied by a theme
        themes.ComboBox2Click();
        QCOMPARE(session.settings().FColor, 255);
        QVERIFY(session.settings().FileName1.isEmpty());
        QCOMPARE(session.window().face().look().fontColor, QColor(Qt::red));
        QVERIFY(StoredOption("FColor").isEmpty()); // tried, not saved
        themes.NewTheme("red"); // the same name in another case: overwritten, listed once
        QCOMPARE(themes.themeNames(), QStringList{"Red"});

        themes.btDeleteClick();
        QVERIFY(themes.themeNames().isEmpty());
        QCOMPARE(session.settings().FSize, 14);
        QCOMPARE(session.settings().Color, 0xFF0000);
        QCOMPARE(session.settings().theme_id, QString());
        session.options().reject();
    }

    void pagesWrapAndBoxesDepend() {
        ClockSession& session = start();
        TForm2& dialog = session.options();
        dialog.show();
        QCOMPARE(dialog.currentPage(), int(TForm2::General));
        dialog.prevtab1Click();
        QCOMPARE(dialog.currentPage(), int(TForm2::Hotkeys));
        dialog.nexttab1Click();
        QCOMPARE(dialog.currentPage(), int(TForm2::General));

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

    void labelsAndSoundNames() {
        QCOMPARE(GeneralPage::SecondsText(0.5), QString("0.5 sec"));
        QCOMPARE(GeneralPage::SecondsText(5), QString("5.0 sec"));
        QCOMPARE(GeneralPage::SecondsText(20 / 10.0), QString("2.0 sec"));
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

    // Every field of the pages is named for screen readers, by its label or its own caption.
    void everyFieldHasAName() {
        ClockSession& session = start();
        TForm2& dialog = session.options();
        dialog.show();
        for (QWidget* field : dialog.findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(field) && !qobject_cast<QSlider*>(field) &&
                !qobject_cast<QAbstractButton*>(field))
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
