#include "ClockOnDisplay.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <optional>

// The Debian package made from this build folder, unpacked into a temporary root: the files it
// installs, and the installed program on a private desktop, finding the data folder beside it and
// writing into the user's folder only.
class TestPackage : public QObject {
    Q_OBJECT

    QString m_deb;
    QString m_root; // where the package is unpacked, standing for /

    // Runs a tool to its end; its output, or nothing and a warning with what it said.
    static std::optional<QByteArray> run(const QString& program, const QStringList& arguments,
                                         int timeoutMs = 30000) {
        QProcess process;
        process.start(program, arguments);
        const bool done = process.waitForFinished(timeoutMs) &&
                          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const QByteArray out = process.readAllStandardOutput();
        if (!done)
            qWarning("%s %s failed: %s\n%s%s", qPrintable(program),
                     qPrintable(arguments.join(u' ')), qPrintable(process.errorString()),
                     out.constData(), process.readAllStandardError().constData());
        return done ? std::optional(out) : std::nullopt;
    }

    QString installed(const QString& path) const { return m_root + QStringLiteral("/usr/") + path; }
    static bool sourceHasHelp() {
        return QFile::exists(qEnvironmentVariable("HORVEL_SOURCE_DIR") +
                             QStringLiteral("/resources/HELP/index.html"));
    }

private slots:
    void initTestCase() {
        const QString work = ProgramProcess::root() + QStringLiteral("/package");
        m_root = work + QStringLiteral("/root");
        // The package goes into a folder of the test's own.
        const QString cpack = qEnvironmentVariable("HORVEL_CPACK");
        const QString config = qEnvironmentVariable("HORVEL_BUILD_DIR") + "/CPackConfig.cmake";
        QVERIFY(run(cpack, {"--config", config, "-G", "DEB", "-B", work}, 600000));
        const QStringList debs = QDir(work).entryList({"horvel_*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = work + u'/' + debs.first();
        QVERIFY(run("dpkg-deb", {"-x", m_deb, m_root}));
    }

    void controlFields() {
        const auto field = [this](const QString& name) {
            return run("dpkg-deb", {"-f", m_deb, name}).value_or(QByteArray()).trimmed();
        };
        QCOMPARE(field("Package"), QByteArray("horvel"));
        // The version the package carries is the program's own.
        const QByteArray version = field("Version");
        QVERIFY(!version.isEmpty());
        QCOMPARE(run(installed("bin/horvel"), {"--version"}).value_or(QByteArray()),
                 "Horvel " + version + '\n');
        const QByteArray depends = field("Depends");
        for (const char* library : {"libqt6widgets6", "libqt6gui6", "libsdl2-mixer"})
            QVERIFY2(depends.contains(library), depends.constData());
    }

    void installedFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/horvel";
        QTest::newRow("desktop entry") << "share/applications/horvel.desktop";
        QTest::newRow("icon") << "share/icons/hicolor/48x48/apps/horvel.png";
        QTest::newRow("small icon") << "share/icons/hicolor/16x16/apps/horvel.png";
        QTest::newRow("themes") << "share/horvel/themes.ini";
        QTest::newRow("formats") << "share/horvel/formats.ini";
        QTest::newRow("sound") << "share/horvel/CHIME.WAV";
        QTest::newRow("help") << "share/horvel/HELP/index.html";
        QTest::newRow("German") << "share/horvel/translations/horvel_de.qm";
    }

    void installedFiles() {
        QFETCH(QString, path);
        if (path.startsWith(u"share/horvel/HELP/") && !sourceHasHelp())
            QSKIP("the sources have no help pages");
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    }

    void desktopEntryNamesTheProgram() {
        const QSettings entry(installed("share/applications/horvel.desktop"), QSettings::IniFormat);
        QCOMPARE(entry.value("Desktop Entry/Exec").toString(), QString("horvel"));
        QCOMPARE(entry.value("Desktop Entry/Icon").toString(), QString("horvel"));
        QVERIFY(QFileInfo(installed("bin/horvel")).isExecutable());
    }

    // The installed copy shows the clock, writes a quick reminder's timer into the user's data
    // folder although it could write beside itself (the test runs as root), and opens the
    // installed help with the desktop's opener, here a stand-in that notes what it was given.
    void installedProgramRuns() {
        const QString opened = ProgramProcess::root() + QStringLiteral("/opened");
        const QString bin = ProgramProcess::root() + QStringLiteral("/opener");
        QVERIFY(QDir().mkpath(bin));
        QFile opener(bin + QStringLiteral("/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + opened.toLocal8Bit() + "'\n");
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));

        // Options on Shift+Ctrl+F12, the 5-minute reminder on Shift+Ctrl+F11.
        ProgramProcess::writeSettings("[Options]\nHotKeys=1\nHotKey0=24699\nHotKey7=24698\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        desk.program().useExecutable(installed("bin/horvel"));
        desk.program().setEnvironmentValue("PATH", bin + u':' + qEnvironmentVariable("PATH"));
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const auto key = [&](const QString& keys) {
            return desk.display().run(QStringLiteral("xdotool"), {"key", keys}).ok();
        };

        QVERIFY(key("shift+ctrl+F11"));
        const QString timers =
            qEnvironmentVariable("XDG_DATA_HOME") + "/VelmontDev/Horvel/timers.ini";
        QVERIFY(XDisplay::waitFor([&] { return QFile::exists(timers); }, 30000));
        QVERIFY(!QFile::exists(installed("bin/timers.ini")));
        QVERIFY(!QFile::exists(installed("share/horvel/timers.ini")));

        if (sourceHasHelp()) {
            // F1 in the Options dialog asks the session for the help index.
            const auto optionsShown = [&] {
                return !desk.display().visibleTopLevels(QStringLiteral("Options")).isEmpty();
            };
            QVERIFY(key("shift+ctrl+F12"));
            QVERIFY(XDisplay::waitFor(optionsShown, 30000));
            QVERIFY(key("F1"));
            const QByteArray expected =
                QUrl::fromLocalFile(installed("share/horvel/HELP/index.html")).toEncoded();
            const auto noted = [&] {
                QFile file(opened);
                return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
            };
            QVERIFY2(XDisplay::waitFor([&] { return noted() == expected; }, 30000),
                     qPrintable(noted() + " instead of " + expected));
            QVERIFY(key("Escape"));
            QVERIFY(XDisplay::waitFor([&] { return !optionsShown(); }, 30000));
        }
        QCOMPARE(desk.program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
