#include "ChildOfTest.h"
#include "LoopbackResolver.h"
#include "nettime/TimeProtocolClient.h"
#include "platform/linux/SystemClock.h"
#include "platform/null/FakeClock.h"
#include "util/DateTimeValue.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Upper bound, in ms, of every wait, so a test that goes wrong fails instead of hanging.
constexpr int Ceiling = 20000;
// One millisecond as a fraction of a day, the unit DateTimeValue counts in.
constexpr double MsecDays = 1.0 / 86400000.0;

// Events of one client, in the order they came.
struct Events {
    QStringList names;
    DateTimeValue netTime = 0;
    // Connected before requestTime so no signal is missed; socketFailed records its error number,
    // timeArrived the time it reports.
    explicit Events(TimeProtocolClient& client) {
        QObject::connect(&client, &TimeProtocolClient::answerArrived,
                         [this](QObject*, quint16) { names << "data"; });
        QObject::connect(&client, &TimeProtocolClient::timeArrived,
                         [this](QObject*, double time, quint16) {
                             names << "ext";
                             netTime = time;
                         });
        QObject::connect(&client, &TimeProtocolClient::requestTimedOut,
                         [this](QObject*) { names << "timeout"; });
        QObject::connect(&client, &TimeProtocolClient::resolveFailed,
                         [this](QObject*) { names << "resolve"; });
        QObject::connect(&client, &TimeProtocolClient::receiveFailed,
                         [this](QObject*) { names << "receive"; });
        QObject::connect(
            &client, &TimeProtocolClient::socketFailed,
            [this](QObject*, quint16 error) { names << QString("socket %1").arg(error); });
    }
};

// Port 0 lets the system pick a free port; the probe closes on return, so nothing listens there
// afterwards.
quint16 FreeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// While it lives, the process can open no more files or sockets.
struct FileHandlesUsedUp {
    rlimit saved{};
    QList<int> taken;
    // Lowers the soft limit on open files to 64, then duplicates standard input until dup fails,
    // so every handle below the limit is taken; the destructor closes them and restores the saved
    // limit.
    FileHandlesUsedUp() {
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit low = saved;
        low.rlim_cur = 64;
        setrlimit(RLIMIT_NOFILE, &low);
        for (int handle; (handle = dup(0)) >= 0;)
            taken << handle;
    }
    ~FileHandlesUsedUp() {
        for (int handle : taken)
            close(handle);
        setrlimit(RLIMIT_NOFILE, &saved);
    }
};

} // namespace

class TestTimeProtocolClient : public QObject {
    Q_OBJECT

    FakeClock m_clock;
    LoopbackResolver m_resolver; // no network: 127.0.0.1 goes straight to the server

private slots:
    // The test's server sends `bytes` (one at a time when asked, 50 ms apart) and closes, or
    // leaves the connection open.
    void answers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("bytewise");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<DateTimeValue>("netTime");
        // A full answer gives the raw answer signal first, then the time.
        const QStringList data{"data", "ext"};
        const DateTimeValue y2000 = 36526.0;
        // 0xBC17C200 is 3155673600 seconds, 36524 days, the start of 2000; with a 200 ms round
        // trip the expected time is half of it, 100 ms, later.
        QTest::newRow("2000, 200 ms of delay") << QByteArray("\xBC\x17\xC2\x00", 4) << false << true
                                               << Ceiling << data << y2000 + 100 * MsecDays;
        // 0x80000000 is 2^31 seconds, 1968-01-20 03:14:08; one less, in the next row, is a second
        // earlier, so the top bit brings no wrap-around.
        QTest::newRow("1968") << QByteArray("\x80\x00\x00\x00", 4) << false << true << Ceiling
                              << data
                              << DateTimeValues::Encode(1968, 1, 20, 3, 14, 8) + 100 * MsecDays;
        QTest::newRow("a second before")
            << QByteArray("\x7F\xFF\xFF\xFF", 4) << false << true << Ceiling << data
            << DateTimeValues::Encode(1968, 1, 20, 3, 14, 7) + 100 * MsecDays;
        QTest::newRow("one byte at a time") << QByteArray("\xBC\x17\xC2\x00", 4) << true << true
                                            << Ceiling << data << y2000 + 100 * MsecDays;
        // Bytes past the fourth are ignored and answer() keeps only the first four, whether or not
        // the server then closes.
        QTest::newRow("5 bytes: the first 4 count")
            << QByteArray("\xBC\x17\xC2\x00\x01", 5) << false << true << Ceiling << data
            << y2000 + 100 * MsecDays;
        QTest::newRow("5 bytes, left open") << QByteArray("\xBC\x17\xC2\x00\x01", 5) << false
                                            << false << Ceiling << data << y2000 + 100 * MsecDays;
        // Too short an answer: a close gives a receive failure, an open connection is waited on
        // until the 300 ms time-out; netTime stays 0 as no time arrives.
        QTest::newRow("3 bytes, then closed") << QByteArray("\xBC\x17\xC2", 3) << false << true
                                              << Ceiling << QStringList{"receive"} << 0.0;
        QTest::newRow("3 bytes, left open: the rest is waited for")
            << QByteArray("\xBC\x17\xC2", 3) << false << false << 300 << QStringList{"timeout"}
            << 0.0;
        QTest::newRow("nothing") << QByteArray() << false << true << Ceiling
                                 << QStringList{"receive"} << 0.0;
    }
    void answers() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, bytewise);
        QFETCH(bool, closes);
        QFETCH(int, timeout);
        QFETCH(QStringList, events);
        QFETCH(DateTimeValue, netTime);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        TimeProtocolClient client(m_clock, m_resolver);
        Events seen(client);
        client.setHostAddr("127.0.0.1");
        client.setHostPort(QString::number(server.serverPort()));
        client.setTimeout(timeout);
        client.requestTime();
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), Ceiling);
        QTcpSocket* peer = server.nextPendingConnection();
        // Advancing the fake clock between accept and answer makes the round trip exactly 200 ms,
        // as checked below.
        m_clock.advance(200);
        if (bytewise) {
            for (char byte : bytes) {
                // Each wait runs the event loop, so the client gets the answer in separate reads
                // and must gather them.
                QTest::qWait(50);
                peer->write(&byte, 1);
                QVERIFY(peer->waitForBytesWritten(Ceiling));
            }
        } else {
            peer->write(bytes);
            // Writing an empty array writes nothing, so waitForBytesWritten then returns false.
            QVERIFY(peer->waitForBytesWritten(Ceiling) || bytes.isEmpty());
        }
        if (closes)
            peer->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, events, Ceiling);
        // Within 0.01 ms of the expected time; on failure rows both sides are 0.
        QVERIFY(qAbs(seen.netTime - netTime) < 0.01 * MsecDays);
        // Only rows with an answer have two events, and only they have a round trip and answer to
        // check.
        if (events.size() == 2) {
            QCOMPARE(client.roundTrip(), 200u);
            QCOMPARE(client.answer(), bytes.left(4));
        }
    }

    // A server that accepts and never answers: the time-out, and nothing after it.
    void silentServer() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        TimeProtocolClient client(m_clock, m_resolver);
        Events seen(client);
        client.setHostAddr("127.0.0.1");
        client.setHostPort(QString::number(server.serverPort()));
        client.setTimeout(300);
        client.requestTime();
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), Ceiling);
        QTcpSocket* peer = server.nextPendingConnection();
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, QStringList{"timeout"}, Ceiling);
        // The client has hung up: the late answer goes nowhere.
        peer->write(QByteArray("\xBC\x17\xC2\x00", 4));
        QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, Ceiling);
        QCOMPARE(seen.names, QStringList{"timeout"});
    }

    // A refused connection brings no answer: the request ends with the time-out, not with a
    // socket error.
    void refused() {
        TimeProtocolClient client(m_clock, m_resolver);
        Events seen(client);
        client.setHostAddr("127.0.0.1");
        // A free port has no listener, so the connection is refused.
        client.setHostPort(QString::number(FreeTcpPort()));
        client.setTimeout(300);
        client.requestTime();
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, QStringList{"timeout"}, Ceiling);
    }

    // A socket that cannot be made is a socket error, with the system's number for it.
    void socketErrorNumber() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        TimeProtocolClient client(m_clock, m_resolver);
        Events seen(client);
        client.setHostAddr("127.0.0.1");
        client.setHostPort(QString::number(server.serverPort()));
        client.setTimeout(Ceiling);
        // Taken after the server and the client exist, so only the socket requestTime makes runs
        // out of handles, failing with EMFILE; the limit comes back when the scope ends.
        FileHandlesUsedUp usedUp;
        client.requestTime();
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, QStringList{QString("socket %1").arg(EMFILE)},
                                  Ceiling);
    }

    void resolveError_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("network");
        // Hosts that cannot resolve: empty, 300 characters, a NUL inside, a name the resolver does
        // not know, and its one known name when it has no local address.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("300 characters") << QString(300, 'a') << true;
        QTest::newRow("NUL byte") << QString("time") + QChar(0) + "test" << true;
        QTest::newRow("unknown name") << "unknown.test" << true;
        QTest::newRow("name without a network") << "time.test" << false;
    }
    void resolveError() {
        QFETCH(QString, host);
        QFETCH(bool, network);
        LoopbackResolver resolver;
        resolver.addHost("time.test");
        if (network)
            resolver.setLocalAddresses({QHostAddress("127.0.0.2")});
        TimeProtocolClient client(m_clock, resolver);
        Events seen(client);
        client.setHostAddr(host);
        client.requestTime();
        QVERIFY(seen.names.isEmpty()); // never before requestTime returns
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, QStringList{"resolve"}, Ceiling);
    }

    // xinetd's own time service on 127.0.0.1: the time agrees within a second.
    void againstXinetd() {
        // HORVEL_TEST_ROOT is a writable folder for the configuration, the pid file and the log.
        const QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT");
        const quint16 port = FreeTcpPort();
        QFile conf(folder + "/xinetd.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(QString("service time\n{\n  type = INTERNAL UNLISTED\n  id = time-stream\n"
                           "  socket_type = stream\n  protocol = tcp\n  wait = no\n"
                           "  user = %1\n  bind = 127.0.0.1\n  port = %2\n}\n")
                       .arg(qEnvironmentVariable("USER", "root"))
                       .arg(port)
                       .toUtf8());
        conf.close();
        QProcess xinetd;
        endWithTheTest(xinetd);
        xinetd.setProcessChannelMode(QProcess::ForwardedChannels);
        // -dontfork keeps xinetd as this process's child, so terminate and waitForFinished reach
        // the service itself.
        xinetd.start("xinetd", {"-dontfork", "-pidfile", folder + "/xinetd.pid", "-filelog",
                                folder + "/xinetd.log", "-f", conf.fileName()});
        QVERIFY2(xinetd.waitForStarted(Ceiling), qPrintable(xinetd.errorString()));
        // waitForStarted only means the program runs; connecting is retried until the port
        // accepts.
        QTRY_VERIFY_WITH_TIMEOUT(
            [port] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                return probe.waitForConnected(1000);
            }(),
            Ceiling);

        SystemClock clock;
        TimeProtocolClient client(clock, m_resolver);
        Events seen(client);
        client.setHostAddr("127.0.0.1");
        client.setHostPort(QString::number(port));
        client.setTimeout(Ceiling);
        DateTimeValue utc = 0;
        // The system time at the moment the time arrives, compared below with the reported time
        // within one second.
        connect(&client, &TimeProtocolClient::timeArrived, this, [&](QObject*, double, quint16) {
            utc = DateTimeValues::FromQDateTime(clock.utcNow());
        });
        client.requestTime();
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, (QStringList{"data", "ext"}), Ceiling);
        xinetd.terminate();
        QVERIFY(xinetd.waitForFinished(Ceiling));
        QVERIFY2(qAbs(seen.netTime - utc) < 1000 * MsecDays,
                 qPrintable(QString("off by %1 ms").arg((seen.netTime - utc) / MsecDays)));
    }
};

// QTEST_MAIN runs each private slot; the moc include is needed for the Q_OBJECT class declared
// here.
QTEST_MAIN(TestTimeProtocolClient)
#include "tst_timeprotocolclient.moc"
