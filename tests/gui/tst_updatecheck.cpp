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
#include <QTcpServer>
#include <QtTest>

namespace {

const QString Path = "products/Horvel/update.php3";

// Our version with its build number moved by `by`, and its first number by `majorBy`.
QByteArray OurBuildPlus(int by, int majorBy = 0) {
    QList<QByteArray> fields = QByteArray(HORVEL_VERSION_FULL).split('.');
    fields[0] = QByteArray::number(fields[0].toInt() + majorBy);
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

// Whether a waiting panel is still on the screen.
bool PanelShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<UpdateWaitPanel*>(window) && window->isVisible();
    });
}

// A port on 127.0.0.1 that nothing listens on.
quint16 ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

} // namespace

// "Check for new version...": the waiting panel, the message that follows, and the web site
// opened after the message of a newer version, against busybox's web server on 127.0.0.1.
class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    void messages_data() {
        QTest::addColumn<QString>("server"); // "file", "no file" (not found), "refused"
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("closeKey"); // 0: a click on OK
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("siteOpened");
        const QString site = "https://horvel.example.org/download";
        const QString newer = "Download a newer version of Horvel from the web site " + site +
                              ". Click OK to open browser.";
        const QString notNewer = "No newer version available yet.";
        const QString serverError = "Internal server error. Please, retry later.";
        const QString noConnection = "Error connecting to host. Make sure the Internet "
                                     "connection is available and try again.";
        QTest::newRow("newer, OK") << "file" << OurBuildPlus(1) << 0 << newer << true;
        QTest::newRow("newer, Esc")
            << "file" << OurBuildPlus(1) << int(Qt::Key_Escape) << newer << true;
        QTest::newRow("same") << "file" << OurBuildPlus(0) << 0 << notNewer << false;
        // Only the build number counts.
        QTest::newRow("later version, same build")
            << "file" << OurBuildPlus(0, 1) << 0 << notNewer << false;
        QTest::newRow("no readable version")
            << "file" << QByteArray("Horvel 2.6") << 0 << notNewer << false;
        QTest::newRow("empty") << "file" << QByteArray() << 0 << serverError << false;
        QTest::newRow("no point") << "file" << QByteArray("Horvel 2\r\n") << 0 << serverError
                                  << false;
        QTest::newRow("CR LF inside")
            << "file" << OurBuildPlus(1).insert(2, "\r\n") << 0 << newer << true;
        QTest::newRow("not found") << "no file" << QByteArray() << 0 << noConnection << false;
        QTest::newRow("connection refused")
            << "refused" << QByteArray() << 0 << noConnection << false;
    }
    void messages() {
        QFETCH(QString, server);
        QFETCH(QByteArray, answer);
        QFETCH(int, closeKey);
        QFETCH(QString, message);
        QFETCH(bool, siteOpened);
        LoopbackHttpd httpd;
        Settings settings;
        if (server == "refused") {
            settings.general.UpdateServer = QString("127.0.0.1:%1").arg(ClosedPort());
        } else {
            if (server == "file")
                httpd.putFile(Path, answer);
            httpd.start("/products:horvel:pa55word");
            settings.general.UpdateServer = httpd.server();
        }
        settings.general.UpdateUser = "horvel";
        settings.general.UpdatePassword = "pa55word";
        settings.general.AuthorSite = "https://horvel.example.org/download";
        RecordingShell shell;
        ProgramInfo info(settings.general, shell);
        QVERIFY(info.canCheckForNewVersion());
        QString shown;
        QObject scope;
        OnMessageBox(&scope, [&](QMessageBox& box) {
            QVERIFY(!PanelShown());
            QCOMPARE(box.windowTitle(), QString("Update checker"));
            QCOMPARE(box.icon(), QMessageBox::Information);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            // The browser waits for the message to close.
            QVERIFY(shell.opened.isEmpty());
            shown = box.text();
            if (closeKey == 0)
                box.button(QMessageBox::Ok)->click();
            else
                QTest::keyClick(&box, Qt::Key(closeKey));
        });
        info.CheckForNewVersion();
        QCOMPARE(shown, message);
        QCOMPARE(shell.opened,
                 siteOpened ? QList<QUrl>{QUrl(settings.general.AuthorSite)} : QList<QUrl>{});
    }

    // The panel while the server keeps silent: borderless and on top, its ring turning; Esc
    // cancels the check and no message follows.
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
            QVERIFY(panel.isVisible());
            QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(!(panel.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(panel.findChild<QLabel*>()->text(), QString("Waiting for connection..."));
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
