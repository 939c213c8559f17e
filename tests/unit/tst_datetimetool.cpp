/*
 * Checks which date and time settings program DesktopDateTimeTool finds and with what arguments.
 * Each row gives a desktop list and a set of program names. The names are made as scripts in a
 * fresh folder under HORVEL_TEST_ROOT, and that folder is the only search path. The result must be
 * the full path in that folder with the expected arguments, or an empty program when nothing fits.
 */
#include "platform/linux/DesktopDateTimeTool.h"

#include <QtTest>

// Which program opens the desktop's date and time settings: by the desktop named in
// XDG_CURRENT_DESKTOP, among the programs of a search path made of empty scripts.
class TestDateTimeTool : public QObject {
    Q_OBJECT

private slots:
    // The desktop list is colon-separated and tried in order; names match regardless of case, as
    // "xfce" shows, and "X-Cinnamon" and "ubuntu:GNOME" show how vendor forms are named.
    void choice_data() {
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<QStringList>("installed"); // a trailing "!" leaves out the execute bit
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QStringList none;
        const QStringList gcc{"gnome-control-center"};
        QTest::newRow("GNOME") << "GNOME" << gcc << "gnome-control-center"
                               << QStringList{"datetime"};
        QTest::newRow("Ubuntu's GNOME")
            << "ubuntu:GNOME" << gcc << "gnome-control-center" << QStringList{"datetime"};
        QTest::newRow("Unity") << "Unity" << gcc << "gnome-control-center"
                               << QStringList{"datetime"};
        QTest::newRow("Budgie") << "Budgie:GNOME" << gcc << "gnome-control-center"
                                << QStringList{"datetime"};
        // With several KDE tools installed, systemsettings is chosen before kcmshell6, and
        // kcmshell6 before kcmshell5; all take kcm_clock.
        QTest::newRow("KDE, Plasma 6") << "KDE" << QStringList{"kcmshell6", "systemsettings"}
                                       << "systemsettings" << QStringList{"kcm_clock"};
        QTest::newRow("KDE, module shell 6") << "KDE" << QStringList{"kcmshell5", "kcmshell6"}
                                             << "kcmshell6" << QStringList{"kcm_clock"};
        QTest::newRow("KDE, module shell 5")
            << "KDE" << QStringList{"kcmshell5"} << "kcmshell5" << QStringList{"kcm_clock"};
        // Xfce prefers its own tool, and falls back to time-admin, which it shares with MATE.
        QTest::newRow("Xfce") << "XFCE" << QStringList{"time-admin", "xfce4-datetime-settings"}
                              << "xfce4-datetime-settings" << none;
        QTest::newRow("Xfce, lower case, MATE's tool")
            << "xfce" << QStringList{"time-admin"} << "time-admin" << none;
        QTest::newRow("MATE") << "MATE" << QStringList{"time-admin"} << "time-admin" << none;
        QTest::newRow("Cinnamon") << "X-Cinnamon" << QStringList{"cinnamon-settings"}
                                  << "cinnamon-settings" << QStringList{"calendar"};
        QTest::newRow("LXQt") << "LXQt" << QStringList{"lxqt-admin-time"} << "lxqt-admin-time"
                              << none;
        // When the first desktop has no tool installed, the next desktop in the list is tried.
        QTest::newRow("first desktop's tool missing, second's there")
            << "KDE:GNOME" << gcc << "gnome-control-center" << QStringList{"datetime"};
        QTest::newRow("nothing installed") << "GNOME" << none << "" << none;
        // Only tools of the named desktops are looked for, so an installed GNOME tool does not
        // serve MATE.
        QTest::newRow("another desktop's tool") << "MATE" << gcc << "" << none;
        QTest::newRow("no desktop named") << "" << gcc << "" << none;
        QTest::newRow("unknown desktop") << "sway" << gcc << "" << none;
        // A file without the execute bit is not taken as the tool.
        QTest::newRow("not a program")
            << "GNOME" << QStringList{"gnome-control-center!"} << "" << none;
    }
    void choice() {
        QFETCH(QString, desktops);
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir bin(qEnvironmentVariable("HORVEL_TEST_ROOT") + "/bin-XXXXXX");
        QVERIFY(bin.isValid());
        // The name is a copy so the marker can be removed before it is used as a file name.
        for (QString name : installed) {
            const bool executable = !name.endsWith('!');
            name.remove('!');
            QFile script(bin.filePath(name));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n");
            script.close();
            if (executable)
                QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        const DateTimeSettingsTool::Command found =
            DesktopDateTimeTool(desktops, {bin.path()}).find();
        // An empty expected name means nothing was found; otherwise the path must be inside the
        // test folder.
        QCOMPARE(found.program, program.isEmpty() ? QString() : bin.filePath(program));
        QCOMPARE(found.arguments, arguments);
    }
};

QTEST_GUILESS_MAIN(TestDateTimeTool)
#include "tst_datetimetool.moc"
