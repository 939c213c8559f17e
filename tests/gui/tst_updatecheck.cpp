#include "HorvelVersion.h"
#include "LoopbackHttpd.h"
#include "WhenModal.h"
#include "info/ProgramInfo.h"
#include "info/UpdateWaitPanel.h"
#include "platform/null/RecordingShell.h"
#include "settings/Settings.h"
#include "widgets/BusyIndicator.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

const QString Path = "products/Horvel/update.php3";

// Our version with its build number moved by `by`.
QByteArray OurBuildPlus(int by) {
    QList<QByteArray> fields = QByteArray(HORVEL_VERSION_FULL).split('.');
    fields[3] = QByteArray::number(fields[3].toInt() + by);
    return fields.join('.') + "\r\n";
}

// Runs `act` on the first message box that comes up. It looks from a timer rather than waiting
// inside one, so that the waiting panel's own loop can end and let the box come.
void OnMessageBox(QObject* context, std::function<void(QMessageBox&)> act) {
    auto* look = new QTimer(context);
    QObject::connect(look, &QTimer::timeout, context, [look, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            look->deleteLater();
            look->stop();
            act(*box);
            if (box->isVisible())
                box->reject();
        }
    });
    look->start(20);
}

} // namespace

// "Check for new version...": the waiting panel, the message that follows, and the web site
// opened on Yes, against busybox's web server on 127.0.0.1.
class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    void messages_data() {
        QTest::addColumn<QByteArray>("answer"); // none: the file is missing
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("siteOpened");
        const QString newer = "A new version is available. Visit the web site to download it?";
        QTest::newRow("newer, Yes") << OurBuildPlus(1) << newer << int(QMessageBox::Yes) << true;
        QTest::newRow("newer, No") << OurBuildPlus(1) << newer << int(QMessageBox::No) << false;
        QTest::newRow("latest") << OurBuildPlus(0) << "You have the latest version."
                                << int(QMessageBox::Ok) << false;
        QTest::newRow("not found")
            << QByteArray() << "Unable to check for a new version. Please try again later."
            << int(QMessageBox::Ok) << false;
        QTest::newRow("unreadable")
            << QByteArray("Horvel 2") << "The server sent an answer that could not be read."
            << int(QMessageBox::Ok) << false;
    }
    void messages() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(int, button);
        QFETCH(bool, siteOpened);
        LoopbackHttpd httpd;
        if (!answer.isEmpty())
            httpd.putFile(Path, answer);
        httpd.start("/products:horvel:pa55word");
        Settings settings;
        settings.general.UpdateServer = httpd.server();
        settings.general.UpdateUser = "horvel";
        settings.general.UpdatePassword = "pa55word";
        settings.general.AuthorSite = "https://horvel.example.org/download";
        RecordingShell shell;
        ProgramInfo info(settings.general, shell);
        QVERIFY(info.canCheckForNewVersion());
        QString shown;
        QObject scope;
        OnMessageBox(&scope, [&](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QString("Update checker"));
            shown = box.text();
            box.button(QMessageBox::StandardButton(button))->click();
        });
        info.CheckForNewVersion();
        QCOMPARE(shown, message);
        QCOMPARE(shell.opened,
                 siteOpened ? QList<QUrl>{QUrl(settings.general.AuthorSite)} : QList<QUrl>{});
    }

    // The panel while the server keeps silent: no close box, its ring turning; Esc cancels the
    // check and no message follows.
    void escCancels() {
        LoopbackHttpd httpd;
        httpd.putFile(Path, "sleep 60\n");
        httpd.start({}, true);
        Settings settings;
        settings.general.UpdateServer = "http://" + httpd.server();
        RecordingShell shell;
        ProgramInfo info(settings.general, shell);
        bool messageShown = false;
        QObject scope;
        OnMessageBox(&scope, [&](QMessageBox&) { messageShown = true; });
        WhenModal<UpdateWaitPanel>(this, [](UpdateWaitPanel& panel) {
            QCOMPARE(panel.windowTitle(), QString("Update checker"));
            QVERIFY(!(panel.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(panel.findChild<QLabel*>()->text(), QString("Checking for a new version..."));
            const int step = panel.indicator().step();
            QTRY_VERIFY_WITH_TIMEOUT(panel.indicator().step() != step, 20000);
            QTest::keyClick(&panel, Qt::Key_Escape);
            QVERIFY(!panel.isVisible());
        });
        // A message would have come before the call returned.
        info.CheckForNewVersion();
        QVERIFY(!messageShown);
    }

    void noServerNoCheck_data() {
        QTest::addColumn<QString>("server");
        QTest::newRow("none") << "";
        QTest::newRow("not the web") << "ftp://127.0.0.1";
    }
    void noServerNoCheck() {
        QFETCH(QString, server);
        Settings settings;
        settings.general.UpdateServer = server;
        RecordingShell shell;
        QVERIFY(!ProgramInfo(settings.general, shell).canCheckForNewVersion());
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
