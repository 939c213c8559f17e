/*
 * Checks which of ClockSession's About, Help index, update check and date and time settings
 * commands are enabled, and what running each one starts. The session runs on a FakePlatform whose
 * RecordingShell records opened URLs and started programs. Options are stored before each session
 * is built, and init clears the store before every test.
 */
#include "FakePlatform.h"
#include "StoredOptions.h"
#include "WhenModal.h"
#include "app/ClockSession.h"
#include "info/AboutBox.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

// The session's About, update check and date and time settings commands: which are there, and
// what they start.
class TestInfoHandlers : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;

    FakePlatform& fakes() {
        // Each call replaces the previous FakePlatform, so every session gets fresh recordings.
        m_fakes = std::make_unique<FakePlatform>(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        return *m_fakes;
    }
    // Valid only after fakes() has been called, since it reads the current FakePlatform.
    RecordingShell& shell() { return static_cast<RecordingShell&>(*m_fakes->platform.shell); }

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }

    void aboutShowsTheSettingsLinks() {
        StoreOption("AuthorMail", "clock@example.net");
        ClockSession session(fakes().platform);
        QVERIFY(session.commands().action(Command::About)->isEnabled());
        QString mail;
        // The callback runs once the About box is shown modally; accepting it lets run() return.
        WhenModal<AboutBox>(this, [&](AboutBox& about) {
            mail = about.findChild<QLabel*>("MailLink")->text();
            about.accept();
        });
        session.commands().run(Command::About);
        QVERIFY2(mail.contains(">clock@example.net</a>"), qPrintable(mail));
    }

    // "Index" opens the shipped manual with the desktop's handler, and is there only with it.
    void helpIndex() {
        {
            // The block ends this session before fakes() is called again and replaces the platform
            // it was built from.
            ClockSession session(fakes().platform);
            QVERIFY(!session.commands().action(Command::HelpIndex)->isEnabled());
        }
        const QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT") + "/HELP";
        // An empty index.html under the test root's HELP folder is enough to enable the command;
        // it is removed afterwards so later tests find none.
        QVERIFY(QDir().mkpath(folder));
        QFile index(folder + "/index.html");
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.close();
        ClockSession session(fakes().platform);
        session.commands().run(Command::HelpIndex);
        QCOMPARE(shell().opened, QList<QUrl>{QUrl::fromLocalFile(index.fileName())});
        QVERIFY(index.remove());
    }

    void updateCheckNeedsAServer_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << "" << false;
        // An ftp URL is refused just like an empty value, while a plain host and port is accepted.
        QTest::newRow("malformed") << "ftp://127.0.0.1" << false;
        QTest::newRow("host and port") << "127.0.0.1:8080" << true;
    }
    void updateCheckNeedsAServer() {
        QFETCH(QString, server);
        QFETCH(bool, enabled);
        StoreOption("UpdateServer", server);
        ClockSession session(fakes().platform);
        QCOMPARE(session.commands().action(Command::CheckForNewVersion)->isEnabled(), enabled);
    }

    void dateTimeSettings_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("none installed") << "";
        QTest::newRow("installed") << "/usr/bin/gnome-control-center";
    }
    void dateTimeSettings() {
        QFETCH(QString, program);
        FakePlatform& platform = fakes();
        platform.dateTimeTool->command = {program, {"datetime"}};
        ClockSession session(platform.platform);
        QAction* item = session.commands().action(Command::DateTimeSettings);
        // An empty program leaves the command disabled, and running it then starts nothing.
        QCOMPARE(item->isEnabled(), !program.isEmpty());
        session.commands().run(Command::DateTimeSettings);
        if (program.isEmpty()) {
            QVERIFY(shell().started.isEmpty());
        } else {
            QCOMPARE(shell().started.size(), 1);
            QCOMPARE(shell().started[0].program, program);
            QCOMPARE(shell().started[0].arguments, QStringList{"datetime"});
        }
    }
};

QTEST_MAIN(TestInfoHandlers)
#include "tst_infohandlers.moc"
