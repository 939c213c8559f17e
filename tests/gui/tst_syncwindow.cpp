#include "ChronyServer.h"
#include "LoopbackResolver.h"
#include "WhenModal.h"
#include "nettime/SntpClient.h"
#include "nettime/SyncWindow.h"
#include "nettime/TimeProtocolClient.h"
#include "platform/null/FakeClock.h"
#include "platform/null/RecordingClockSetter.h"
#include "settings/Settings.h"
#include "util/DateTimeValue.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>
#include <cerrno>
#include <climits>

namespace {

constexpr int Ceiling = 20000;
constexpr qint64 MicrosPerDay = 86400000000;

QDateTime Utc(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

DateTimeValue Value(const QDateTime& utc) {
    return DateTimeValues::FromQDateTime(utc);
}

} // namespace

// The synchronisation window: one session per showing, against real servers on loopback and the
// test's own misbehaving ones, with the clock setter recording instead of setting.
class TestSyncWindow : public QObject {
    Q_OBJECT

    FakeClock m_clock;
    RecordingClockSetter m_setter;
    LoopbackResolver m_resolver;
    Settings m_settings;
    std::unique_ptr<SyncWindow> m_window;

    // Shows the window and waits until the session has ended and the window has gone.
    QString RunSession() {
        m_window->show();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), Ceiling); }();
        return m_window->message();
    }

private slots:
    void init() {
        m_setter = RecordingClockSetter();
        m_settings = Settings();
        m_settings.internet.server = "127.0.0.1";
        m_settings.internet.inet_timeout = 5000;
        m_window = std::make_unique<SyncWindow>(m_settings.internet, m_clock, m_setter, m_resolver);
    }

    void texts() {
        QCOMPARE(SyncWindow::ErrorText("Winsock error #", 10048), QString("Winsock error #2740"));
        QCOMPARE(SyncWindow::ErrorText("Winsock error #", 0), QString("Winsock error #0000"));
        QCOMPARE(SyncWindow::ErrorText("Data error #", 0xAB), QString("Data error #00AB"));
        QCOMPARE(SyncWindow::WindowTimeout(5000), 10000);
        QCOMPARE(SyncWindow::WindowTimeout(INT_MAX), INT_MAX);
        QVERIFY(SyncWindow::WindowTimeout(0) > 0); // a session without a time-out still ends
        QCOMPARE(m_window->windowTitle(), QString("Getting Time from the Internet"));
    }

    // Screen readers read the status line itself, not a name put over it.
    void statusLineReadsAsItsText() {
        m_window->show();
        const QString shown = m_window->message();
        QCOMPARE(shown, QString("Connecting to 127.0.0.1 ..."));
        QLabel* status = nullptr;
        for (QLabel* label : m_window->findChildren<QLabel*>())
            if (label->text() == shown)
                status = label;
        QVERIFY(status);
        QVERIFY(status->accessibleName().isEmpty());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(status);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), shown);
        m_window->hide();
    }

    // chronyd on loopback while the computer's clock is 2.6 s behind: the clock is moved by the
    // difference, and the correction is shown without its fraction.
    void correctsAgainstChrony() {
        if (!ChronyServer::canRun())
            QSKIP("chronyd needs to run as root to start; run this test as root to include it");
        ChronyServer chronyd;
        QVERIFY(chronyd.start());
        m_window->sntp().setHostPort(QString::number(chronyd.port()));
        // The fake clock takes the real time less 2.6 s just as the answer comes in.
        connect(&m_window->sntp(), &SntpClient::answerArrived, this,
                [this] { m_clock.set(QDateTime::currentDateTimeUtc().addMSecs(-2600)); });
        QString result;
        // The server answers a moment after it has started.
        QDeadlineTimer deadline(Ceiling);
        do {
            m_window->show();
            QCOMPARE(m_window->message(), QString("Connecting to 127.0.0.1 ..."));
            result = RunSession();
        } while (result == "Time out" && !deadline.hasExpired());
        QCOMPARE(result, QString("Time synchronized! The correction time was 00:00:02"));
        QCOMPARE(m_setter.moves.size(), 1);
        QVERIFY2(qAbs(m_setter.moves[0] - 2600000) < 50000,
                 qPrintable(QString::number(m_setter.moves[0])));
    }

    // Only the times of day are compared; exactly 30 minutes is still believed. A date wrong by
    // days is corrected with them, and the shown correction drops them.
    void correction_data() {
        QTest::addColumn<QDateTime>("system");
        QTest::addColumn<QDateTime>("net");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::addColumn<qint64>("move");
        const QDateTime noon = Utc(2026, 12, 16, 12, 0);
        QTest::newRow("45 minutes ahead") << noon << noon.addSecs(-45 * 60) << "" << qint64(0);
        QTest::newRow("45 minutes behind") << noon << noon.addSecs(45 * 60) << "" << qint64(0);
        QTest::newRow("29 minutes behind")
            << noon << noon.addSecs(29 * 60) << "00:29:00" << qint64(29 * 60) * 1000000;
        QTest::newRow("29 minutes ahead")
            << noon << noon.addSecs(-29 * 60) << "00:29:00" << -qint64(29 * 60) * 1000000;
        QTest::newRow("exactly 30 minutes")
            << noon << noon.addSecs(30 * 60) << "00:30:00" << qint64(30 * 60) * 1000000;
        QTest::newRow("23:50 against 00:10")
            << Utc(2026, 12, 16, 23, 50) << Utc(2026, 12, 17, 0, 10) << "" << qint64(0);
        QTest::newRow("three days behind")
            << noon << noon.addDays(3).addMSecs(2600) << "00:00:02" << 3 * MicrosPerDay + 2600000;
    }
    void correction() {
        QFETCH(QDateTime, system);
        QFETCH(QDateTime, net);
        QFETCH(QString, shown);
        QFETCH(qint64, move);
        m_clock.set(system);
        QString box;
        if (shown.isEmpty())
            WhenModal<QMessageBox>(
                this, [&](QMessageBox& b) { box = b.windowTitle() + ": " + b.text(); });
        m_window->show();
        m_window->CorrectClock(Value(net));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), Ceiling);
        if (shown.isEmpty()) {
            QVERIFY(m_setter.moves.isEmpty());
            QCOMPARE(box, QString("Error: The difference is greate than 30 minutes. It is probably "
                                  "incorrect time returned by the server or you have incorrect "
                                  "regional settings. Try to change the server or correct regional "
                                  "settings via the control panel."));
        } else {
            QCOMPARE(m_setter.moves, QList<qint64>{move});
            QCOMPARE(m_window->message(),
                     QString("Time synchronized! The correction time was ") + shown);
        }
    }

    // A clock the program may not set: the system's error number, and nothing changes.
    void setterRefuses() {
        m_clock.set(Utc(2026, 12, 16, 12, 0));
        m_setter.error = 1;
        QString box;
        WhenModal<QMessageBox>(this,
                               [&](QMessageBox& b) { box = b.windowTitle() + ": " + b.text(); });
        m_window->show();
        m_window->CorrectClock(Value(Utc(2026, 12, 16, 12, 0, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), Ceiling);
        QCOMPARE(box, QString("Error: Unable to set system time. System error [1]. Make sure you "
                              "have enough rights to change the system time."));
    }

    // Each failure is shown for a second and the window closes; the clock is never touched.
    void failures_data() {
        QTest::addColumn<bool>("sntp");
        QTest::addColumn<QString>("server");
        // 0 silent, 1 closed port, 2 three bytes and close, 3 a port no datagram can go to
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unknown host") << true << "nowhere.test" << 0 << "Host name resolve error";
        QTest::newRow("no answer") << true << "127.0.0.1" << 0 << "Time out";
        QTest::newRow("refused connection") << false << "127.0.0.1" << 1 << "Time out";
        QTest::newRow("short answer") << false << "127.0.0.1" << 2 << "Receive error";
        // The system's error number of the failed send, in hexadecimal.
        QTest::newRow("send fails")
            << true << "127.0.0.1" << 3
            << "Winsock error #" + QString("%1").arg(EDESTADDRREQ, 4, 16, QChar('0')).toUpper();
    }
    void failures() {
        QFETCH(bool, sntp);
        QFETCH(QString, server);
        QFETCH(int, behaviour);
        QFETCH(QString, shown);
        QUdpSocket silentUdp;
        QVERIFY(silentUdp.bind(QHostAddress::LocalHost, 0));
        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost, 0));
        const quint16 tcpPort = tcp.serverPort();
        if (behaviour == 1)
            tcp.close();
        connect(&tcp, &QTcpServer::newConnection, this, [&tcp] {
            QTcpSocket* peer = tcp.nextPendingConnection();
            peer->write("abc", 3);
            peer->disconnectFromHost();
        });
        m_window->sntp().setHostPort(behaviour == 3 ? QString("0")
                                                    : QString::number(silentUdp.localPort()));
        m_window->timeProtocol().setHostPort(QString::number(tcpPort));
        m_settings.internet.use_SNTP = sntp;
        m_settings.internet.server = server;
        m_settings.internet.inet_timeout = 300;
        QCOMPARE(RunSession(), shown);
        QVERIFY(m_setter.moves.isEmpty());
    }

    // A name server that answers only after the session has timed out: the window has said so,
    // and the late address sends no request.
    void lateLookup() {
        LoopbackResolver resolver;
        resolver.addHost("ntp.test");
        resolver.setLocalAddresses({QHostAddress("127.0.0.2")});
        resolver.hold("ntp.test");
        SyncWindow window(m_settings.internet, m_clock, m_setter, resolver);
        QUdpSocket server;
        QVERIFY(server.bind(QHostAddress::LocalHost, 0));
        window.sntp().setHostPort(QString::number(server.localPort()));
        m_settings.internet.server = "ntp.test";
        m_settings.internet.inet_timeout = 300;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Ceiling);
        QCOMPARE(window.message(), QString("Time out"));
        QCOMPARE(resolver.heldCount(), 1);
        resolver.answerHeld();
        // A datagram of the test's own comes after anything the window would have sent.
        QUdpSocket marker;
        marker.writeDatagram(QByteArray("marker"), QHostAddress::LocalHost, server.localPort());
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), Ceiling);
        QCOMPARE(server.receiveDatagram().data(), QByteArray("marker"));
        QVERIFY(!server.hasPendingDatagrams());
        QVERIFY(m_setter.moves.isEmpty());
    }

    // Esc ends a session that has no time-out; an answer that comes afterwards is ignored. The
    // second a result stays up cannot be cut short.
    void escapeAndLateAnswer() {
        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost, 0));
        m_window->timeProtocol().setHostPort(QString::number(tcp.serverPort()));
        m_settings.internet.use_SNTP = false;
        m_settings.internet.inet_timeout = 0;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(tcp.hasPendingConnections(), Ceiling);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QSignalSpy answered(&m_window->timeProtocol(), &TimeProtocolClient::timeArrived);
        QTcpSocket* peer = tcp.nextPendingConnection();
        const quint32 seconds = quint32((Value(m_clock.utcNow()) - 2.0) * 86400.0);
        const char answer[4] = {char(seconds >> 24), char(seconds >> 16), char(seconds >> 8),
                                char(seconds)};
        peer->write(answer, 4);
        peer->disconnectFromHost();
        QVERIFY(answered.wait(Ceiling)); // the client has the answer; the window ignores it
        QVERIFY(m_setter.moves.isEmpty());
        QVERIFY(!m_window->isVisible());

        m_window->show();
        m_window->EndSession("Receive error");
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), Ceiling);
    }
};

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
