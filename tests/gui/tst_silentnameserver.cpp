#include "nettime/QtHostResolver.h"
#include "nettime/SyncWindow.h"
#include "platform/null/FakeClock.h"
#include "platform/null/RecordingClockSetter.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {

constexpr int Ceiling = 30000;
// The namespace's resolver gives up after one try of this long.
constexpr int ResolverGivesUpMs = 4000;

// A loop that ticks every 100 ms, as the clock's refresh does, and the longest it ever waited.
struct LoopWatch {
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    LoopWatch() {
        ticker.setInterval(100);
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { longestGap = qMax(longestGap, sinceTick.restart()); });
        sinceTick.start();
        ticker.start();
    }
};

} // namespace

// The synchronisation window and the real resolver before a name server that reads every query
// and never answers, in a network of the test's own (tests/support/silent-nameserver-net): the
// event loop goes on while the lookup hangs, and the window ends as it always did.
class TestSilentNameServer : public QObject {
    Q_OBJECT

    QUdpSocket m_nameServer;
    int m_queries = 0;
    FakeClock m_clock;
    RecordingClockSetter m_setter;
    QtHostResolver m_resolver;

private slots:
    void initTestCase() {
        if (!qEnvironmentVariableIsSet("HORVEL_PRIVATE_NET"))
            QSKIP(qPrintable("needs a network namespace of its own, which this machine refuses (" +
                             qEnvironmentVariable("HORVEL_PRIVATE_NET_REFUSED") + ")"));
        // Never the machine's own name server: the namespace's resolv.conf names only this one.
        QFile conf("/etc/resolv.conf");
        QVERIFY(conf.open(QIODevice::ReadOnly));
        const QStringList servers = QString::fromLatin1(conf.readAll())
                                        .split(u'\n')
                                        .filter(QRegularExpression("^\\s*nameserver"));
        QCOMPARE(servers, QStringList{"nameserver 127.0.0.1"});
        QVERIFY(!m_resolver.localAddresses().isEmpty()); // or no name would be looked up
        QVERIFY2(m_nameServer.bind(QHostAddress::LocalHost, 53),
                 qPrintable(m_nameServer.errorString()));
        connect(&m_nameServer, &QUdpSocket::readyRead, this, [this] {
            while (m_nameServer.hasPendingDatagrams()) {
                m_nameServer.receiveDatagram();
                ++m_queries;
            }
        });
    }

    // The window's own time-out comes first (twice inet_timeout) or the resolver gives up first;
    // either way the window says so, and the loop never waits as long as a second.
    void lookupHangs_data() {
        QTest::addColumn<bool>("sntp");
        QTest::addColumn<int>("inetTimeout");
        QTest::addColumn<QString>("shown");
        QTest::newRow("SNTP, window's time-out first") << true << 1000 << "Time out";
        QTest::newRow("SNTP, resolver gives up first") << true << 5000 << "Host name resolve error";
        QTest::newRow("time protocol, window's time-out first") << false << 1000 << "Time out";
        QTest::newRow("time protocol, resolver gives up first")
            << false << 5000 << "Host name resolve error";
    }
    void lookupHangs() {
        QFETCH(bool, sntp);
        QFETCH(int, inetTimeout);
        QFETCH(QString, shown);
        Settings settings;
        settings.internet.server = "ntp.test";
        settings.internet.use_SNTP = sntp;
        settings.internet.inet_timeout = inetTimeout;
        SyncWindow window(settings.internet, m_clock, m_setter, m_resolver);
        const int queriesBefore = m_queries;
        LoopWatch loop;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Ceiling);
        QCOMPARE(window.message(), shown);
        QVERIFY(m_queries > queriesBefore); // the lookup did wait on the silent server
        // The resolver's late failure, after the time-out, changes nothing.
        QTest::qWait(ResolverGivesUpMs);
        QCOMPARE(window.message(), shown);
        QVERIFY(!window.isVisible());
        QVERIFY2(loop.longestGap < 1000, qPrintable(QString::number(loop.longestGap)));
        QVERIFY(m_setter.moves.isEmpty());
    }

    // The window goes away while its lookup hangs; the answer that follows finds no one.
    void windowGoneDuringLookup() {
        Settings settings;
        settings.internet.server = "ntp.test";
        auto window =
            std::make_unique<SyncWindow>(settings.internet, m_clock, m_setter, m_resolver);
        const int queriesBefore = m_queries;
        LoopWatch loop;
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_queries > queriesBefore, Ceiling);
        window.reset();
        QTest::qWait(ResolverGivesUpMs + 1000);
        QVERIFY2(loop.longestGap < 1000, qPrintable(QString::number(loop.longestGap)));
        QVERIFY(m_setter.moves.isEmpty());
    }
};

QTEST_MAIN(TestSilentNameServer)
#include "tst_silentnameserver.moc"
