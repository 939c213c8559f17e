#include "ChronyServer.h"
#include "LoopbackResolver.h"
#include "nettime/NetTimeValues.h"
#include "nettime/QtHostResolver.h"
#include "nettime/SntpClient.h"
#include "nettime/UdpDatagramSocket.h"
#include "platform/DatagramSocket.h"
#include "platform/linux/SystemClock.h"
#include "platform/null/FakeClock.h"
#include "util/DateTimeValue.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>
#include <cerrno>

using namespace NetTimeValues;

namespace {

constexpr int Ceiling = 20000;
constexpr double MsecDays = 1.0 / 86400000.0;

enum class Reply { Empty, Short, PreviousNumber, ForeignPort };
enum class Longer { Plain, PreviousNumber, Unsynchronised };
enum class Unusable { LeapUnsynchronised, ClientMode, KissOfDeath, Stratum16, NoTransmitTime };

// An NTP timestamp of the 1900 era for a date-time.
void WriteTimestamp(uchar* bytes, DateTimeValue value) {
    const double seconds = (value - 2.0) * 86400.0;
    const quint32 whole = quint32(seconds);
    const quint32 fraction = quint32((seconds - whole) * 4294967296.0);
    for (int i = 0; i < 4; ++i) {
        bytes[i] = uchar(whole >> (24 - 8 * i));
        bytes[4 + i] = uchar(fraction >> (24 - 8 * i));
    }
}

// A server's answer to `request`: the tag echoed, receive and transmit times as given.
QByteArray Answer(const QByteArray& request, DateTimeValue t2, DateTimeValue t3) {
    QByteArray reply(48, '\0');
    uchar* bytes = reinterpret_cast<uchar*>(reply.data());
    bytes[0] = 0x24; // LI 0, version 4, mode 4 (server)
    bytes[1] = 2;
    memcpy(bytes + 24, request.constData() + 40, 8);
    WriteTimestamp(bytes + 32, t2);
    WriteTimestamp(bytes + 40, t3);
    return reply;
}

// Events of one client, in the order they came.
struct Events {
    QStringList names;
    DateTimeValue netTime = 0;
    explicit Events(SntpClient& client) {
        QObject::connect(&client, &SntpClient::answerArrived,
                         [this](QObject*, quint16) { names << "data"; });
        QObject::connect(&client, &SntpClient::timeArrived, [this](QObject*, double time, quint16) {
            names << "ext";
            netTime = time;
        });
        QObject::connect(&client, &SntpClient::requestTimedOut,
                         [this](QObject*) { names << "timeout"; });
        QObject::connect(&client, &SntpClient::resolveFailed,
                         [this](QObject*) { names << "resolve"; });
        QObject::connect(&client, &SntpClient::receiveFailed,
                         [this](QObject*) { names << "receive"; });
        QObject::connect(&client, &SntpClient::socketFailed, [this](QObject*, quint16 error) {
            names << QString("socket %1").arg(error);
        });
    }
};

// The test's own server on 127.0.0.1, answering as each test scripts it.
struct Responder {
    QUdpSocket socket;
    QNetworkDatagram request;
    Responder() { QVERIFY(socket.bind(QHostAddress::LocalHost, 0)); }
    QString port() const { return QString::number(socket.localPort()); }
    // The client sends from the event loop, so the wait keeps it running.
    bool receive() {
        if (!QTest::qWaitFor([this] { return socket.hasPendingDatagrams(); }, Ceiling))
            return false;
        request = socket.receiveDatagram();
        return request.data().size() == 48;
    }
    // True when nothing came before a datagram of the test's own: whatever the client had sent
    // by now would have arrived first.
    bool receivedNothing() {
        QUdpSocket marker;
        marker.writeDatagram(QByteArray("marker"), QHostAddress::LocalHost, socket.localPort());
        if (!QTest::qWaitFor([this] { return socket.hasPendingDatagrams(); }, Ceiling))
            return false;
        return socket.receiveDatagram().data() == "marker" && !socket.hasPendingDatagrams();
    }
    void send(const QByteArray& data) {
        socket.writeDatagram(data, request.senderAddress(), quint16(request.senderPort()));
    }
};

} // namespace

// Every test runs twice: with the kernel's time stamps and with the portable socket.
class TestSntpClient : public QObject {
    Q_OBJECT

    const SntpClient::Stamps m_stamps;
    FakeClock m_clock;
    qint64 m_micros = 5000000;
    LoopbackResolver m_resolver; // no network: 127.0.0.1 goes straight to the server

    std::unique_ptr<SntpClient> client(const QString& port, int timeout = 500) {
        auto result = std::make_unique<SntpClient>(
            m_clock, m_resolver, nullptr, [this] { return m_micros; }, m_stamps);
        result->setHostAddr("127.0.0.1");
        result->setHostPort(port);
        result->setTimeout(timeout);
        return result;
    }

    // The kernel's moments are real time, which the test's still microsecond clock does not see:
    // a reply's age when it is read makes the round trip that much shorter and is carried on
    // whole, so NetTime comes out up to half of the real time since the reply was sent later.
    // The portable socket reads only the still clock.
    double slackDays(const QElapsedTimer& sinceReply) const {
        return m_stamps == SntpClient::Stamps::Kernel ? sinceReply.nsecsElapsed() / 2e3 / 86400e6
                                                      : 0.0;
    }
    DatagramSocket* socket(DatagramSocket::MicroClock micros) {
        if (m_stamps == SntpClient::Stamps::Kernel)
            return CreateKernelStampedSocket(std::move(micros), this);
        return new UdpDatagramSocket(std::move(micros), this);
    }

public:
    explicit TestSntpClient(SntpClient::Stamps stamps) : m_stamps(stamps) {}

private slots:
    void timestamps_data() {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<DateTimeValue>("value");
        QTest::newRow("2000") << 0xBC17C200u << DateTimeValue(36526.0);
        QTest::newRow("1968") << 0x80000000u << DateTimeValues::Encode(1968, 1, 20, 3, 14, 8);
        QTest::newRow("2036 era") << 0u << DateTimeValues::Encode(2036, 2, 7, 6, 28, 16);
    }
    void timestamps() {
        QFETCH(quint32, seconds);
        QFETCH(DateTimeValue, value);
        const uchar bytes[8] = {uchar(seconds >> 24),
                                uchar(seconds >> 16),
                                uchar(seconds >> 8),
                                uchar(seconds),
                                0x80,
                                0,
                                0,
                                0xFF};
        // Half a second of fraction; the last byte is below the resolution.
        QVERIFY(qAbs(NtpTimestamp(bytes) - (value + 500 * MsecDays)) < 1e-9);
    }

    void counting_data() {
        QTest::addColumn<quint32>("later");
        QTest::addColumn<quint32>("earlier");
        QTest::addColumn<quint32>("difference");
        QTest::newRow("plain") << 1500u << 1000u << 500u;
        QTest::newRow("wrap of 2^30") << 20u << 1073741800u << 44u;
        QTest::newRow("wrap of 2^32") << 5u << 0xFFFFFFFBu << 10u;
        QTest::newRow("none") << 7u << 7u << 0u;
    }
    void counting() {
        QFETCH(quint32, later);
        QFETCH(quint32, earlier);
        QFETCH(quint32, difference);
        QCOMPARE(TickDifference(later, earlier), difference);
    }

    void requestNumbers() {
        QCOMPARE(NextRequestNumber(0), 1);
        QCOMPARE(NextRequestNumber(2147483645), 2147483646);
        QCOMPARE(NextRequestNumber(2147483646), 0);
        const qint32 start = SntpClient::requestCounter();
        QVERIFY(start >= 0 && start < 0x7FFFFFFF);
    }

    // The request as sent, and the round trip judged on the echoed tick against the time-out.
    void roundTrip_data() {
        QTest::addColumn<quint32>("sendTick");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("roundTrip");
        QTest::newRow("at the time-out") << 1000u << qint64(500) << 500 << true << 500u;
        QTest::newRow("beyond the time-out") << 1000u << qint64(501) << 500 << false << 501u;
        QTest::newRow("tick wraps") << 1073741800u << qint64(3221225516) << 500 << true << 44u;
        QTest::newRow("no time-out, at once") << 1000u << qint64(0) << 0 << true << 0u;
        QTest::newRow("no time-out, 1 ms") << 1000u << qint64(1) << 0 << false << 1u;
    }
    void roundTrip() {
        QFETCH(quint32, sendTick);
        QFETCH(qint64, elapsed);
        QFETCH(int, timeout);
        QFETCH(bool, accepted);
        QFETCH(quint32, roundTrip);
        m_clock.advance(qint64(sendTick - m_clock.tick()));
        Responder server;
        auto sntp = client(server.port(), timeout);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        const auto* sent = reinterpret_cast<const uchar*>(server.request.data().constData());
        QCOMPARE(sent[0], uchar(0x0B));
        QCOMPARE(QByteArray(server.request.data().constData() + 1, 39), QByteArray(39, '\0'));
        QCOMPARE(ReadLittleEndian32(sent + 40), quint32(SntpClient::requestCounter()));
        QCOMPARE(ReadLittleEndian32(sent + 44), sendTick);
        m_clock.advance(elapsed);
        server.send(Answer(server.request.data(), 36526.0, 36526.0));
        QTRY_VERIFY_WITH_TIMEOUT(!sntp->lastReply().isEmpty(), Ceiling);
        QCOMPARE(sntp->roundTrip(), roundTrip);
        QCOMPARE(events.names, accepted ? QStringList({"data", "ext"}) : QStringList());
    }

    // T2 = T3 and 100 ms of round trip: the time is half of it after T3.
    void netTime() {
        Responder server;
        auto sntp = client(server.port());
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        m_clock.advance(100);
        m_micros += 100000;
        const DateTimeValue t3 = DateTimeValues::Encode(2026, 12, 16, 12, 0, 0);
        QElapsedTimer sinceReply;
        sinceReply.start();
        server.send(Answer(server.request.data(), t3, t3));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"data", "ext"}), Ceiling);
        const double error = events.netTime - (t3 + 50 * MsecDays);
        QVERIFY2(error > -0.01 * MsecDays && error < 0.01 * MsecDays + slackDays(sinceReply),
                 qPrintable(QString("off by %1 us").arg(error * 86400e6)));
    }

    // With the kernel's stamps a datagram's moment is when it reached the machine, without them
    // when it was read; the send moment lies within the send call either way. The socket reads
    // at most the size asked for and tells the sender.
    void datagramMoments() {
        DatagramSocket* under = socket(&SntpClient::SteadyMicros);
        QVERIFY(under);
        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
        QVERIFY(under->bind(0));
        QSignalSpy ready(under, &DatagramSocket::readyRead);
        // The kernel switches its stamps on a moment after the first socket asks for them, so
        // the exchange goes on until a reply comes stamped, within the ceiling.
        QString seen;
        const auto exchange = [&] {
            const qint64 beforeSend = SntpClient::SteadyMicros();
            const std::optional<qint64> sentAt =
                under->send(QByteArray("ping"), 0x7F000001, peer.localPort());
            const qint64 afterSend = SntpClient::SteadyMicros();
            if (!sentAt || *sentAt < beforeSend || *sentAt > afterSend)
                return (seen = "send moment outside the call"), false;
            if (!QTest::qWaitFor([&] { return peer.hasPendingDatagrams(); }, Ceiling))
                return (seen = "no request"), false;
            const QNetworkDatagram ping = peer.receiveDatagram();
            ready.clear();
            peer.writeDatagram(QByteArray(60, 'x'), ping.senderAddress(),
                               quint16(ping.senderPort()));
            const qint64 replied = SntpClient::SteadyMicros();
            // At least a millisecond between the reply's arrival and its reading.
            if (!QTest::qWaitFor([&] { return !ready.isEmpty(); }, Ceiling) ||
                !QTest::qWaitFor([&] { return SntpClient::SteadyMicros() > replied + 1000; },
                                 Ceiling))
                return (seen = "no reply"), false;
            const qint64 readAt = SntpClient::SteadyMicros();
            const std::optional<DatagramSocket::Datagram> reply = under->receive(48);
            if (!reply || reply->data != QByteArray(48, 'x') || reply->sender != 0x7F000001u ||
                reply->senderPort != peer.localPort() || under->receive(48))
                return (seen = "not the reply alone"), false;
            seen = QString("received %1 us after the reply, read %2 us after it")
                       .arg(reply->receivedAt - replied)
                       .arg(readAt - replied);
            return m_stamps == SntpClient::Stamps::Kernel ? reply->receivedAt <= replied
                                                          : reply->receivedAt >= readAt;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(exchange(), qPrintable(seen), Ceiling);
    }

    void numberWraps() {
        SntpClient::setRequestCounter(2147483646);
        Responder server;
        auto sntp = client(server.port());
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        QCOMPARE(server.request.data().mid(40, 4), QByteArray(4, '\0'));
        server.send(Answer(server.request.data(), 36526.0, 36526.0));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"data", "ext"}), Ceiling);
    }

    // A datagram that is not the reply is dropped, and the reply that follows still counts.
    void dropped_data() {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("0 bytes") << Reply::Empty;
        QTest::newRow("47 bytes") << Reply::Short;
        QTest::newRow("previous request's number") << Reply::PreviousNumber;
        QTest::newRow("foreign sender port") << Reply::ForeignPort;
    }
    void dropped() {
        QFETCH(Reply, reply);
        Responder server;
        auto sntp = client(server.port(), 10000);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        const QByteArray valid = Answer(server.request.data(), 36526.0, 36526.0);
        QByteArray bad = valid;
        switch (reply) {
        case Reply::Empty:
            bad.clear();
            break;
        case Reply::Short:
            bad.chop(1);
            break;
        case Reply::PreviousNumber:
            WriteLittleEndian32(reinterpret_cast<uchar*>(bad.data()) + 24,
                                quint32(SntpClient::requestCounter() - 1));
            break;
        case Reply::ForeignPort:
            break;
        }
        if (reply == Reply::ForeignPort) {
            QUdpSocket foreign;
            foreign.writeDatagram(bad, server.request.senderAddress(),
                                  quint16(server.request.senderPort()));
        } else {
            server.send(bad);
        }
        server.send(valid);
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"data", "ext"}), Ceiling);
    }

    // A reply longer than 48 bytes (extension fields, a MAC) is read as its first 48, which pass
    // every check of a reply; the 48-byte reply sent after it tells which of the two counted.
    void longerReply_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<Longer>("kind");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("longerCounts");
        const QStringList data{"data", "ext"};
        const QByteArray mac = QByteArray("\0\0\0\x01", 4) + QByteArray(16, '\x5A');
        const QByteArray extension = QByteArray("\x01\x04\0\x10", 4) + QByteArray(12, '\0');
        QTest::newRow("49 bytes") << QByteArray(1, '\0') << Longer::Plain << data << true;
        QTest::newRow("MAC") << mac << Longer::Plain << data << true;
        QTest::newRow("extension field and MAC")
            << extension + mac << Longer::Plain << data << true;
        QTest::newRow("65507 bytes")
            << QByteArray(65507 - 48, '\0') << Longer::Plain << data << true;
        QTest::newRow("MAC, previous request's number")
            << mac << Longer::PreviousNumber << data << false;
        QTest::newRow("MAC, unsynchronised server")
            << mac << Longer::Unsynchronised << QStringList{"receive"} << true;
    }
    void longerReply() {
        QFETCH(QByteArray, tail);
        QFETCH(Longer, kind);
        QFETCH(QStringList, events);
        QFETCH(bool, longerCounts);
        Responder server;
        auto sntp = client(server.port(), 10000);
        Events seen(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        const DateTimeValue longerTime = DateTimeValues::Encode(2026, 12, 16, 12, 0, 0);
        const DateTimeValue validTime = DateTimeValues::Encode(2026, 12, 16, 13, 0, 0);
        QByteArray longer = Answer(server.request.data(), longerTime, longerTime);
        const QByteArray header = longer;
        if (kind == Longer::PreviousNumber)
            WriteLittleEndian32(reinterpret_cast<uchar*>(longer.data()) + 24,
                                quint32(SntpClient::requestCounter() - 1));
        else if (kind == Longer::Unsynchronised)
            longer[0] = char(0xE4);
        QElapsedTimer sinceReply;
        sinceReply.start();
        server.send(longer + tail);
        server.send(Answer(server.request.data(), validTime, validTime));
        QTRY_COMPARE_WITH_TIMEOUT(seen.names, events, Ceiling);
        QCOMPARE(sntp->lastReply().size(), 48);
        if (kind == Longer::Plain)
            QCOMPARE(sntp->lastReply(), header);
        if (events != QStringList{"receive"}) {
            const double error = seen.netTime - (longerCounts ? longerTime : validTime);
            QVERIFY(error > -0.01 * MsecDays && error < 0.01 * MsecDays + slackDays(sinceReply));
        }
    }

    // A send that fails reports the system's error number; the request goes on to its time-out.
    // Port 0 leaves the datagram without an address to go to.
    void sendFails() {
        auto sntp = client("0", 300);
        Events events(*sntp);
        sntp->requestTime();
        QTRY_COMPARE_WITH_TIMEOUT(events.names,
                                  QStringList({QString("socket %1").arg(EDESTADDRREQ), "timeout"}),
                                  Ceiling);
    }

    // A datagram that is not the reply does not hold the time-out off.
    void droppedKeepsTheTimeout() {
        Responder server;
        auto sntp = client(server.port(), 300);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        server.send(QByteArray(47, '\0'));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"timeout"}), Ceiling);
    }

    // A reply to the request that carries no usable time ends it with a receive error.
    void unusable_data() {
        QTest::addColumn<Unusable>("kind");
        QTest::newRow("leap indicator 3") << Unusable::LeapUnsynchronised;
        QTest::newRow("mode 3") << Unusable::ClientMode;
        QTest::newRow("kiss-o'-death (stratum 0)") << Unusable::KissOfDeath;
        QTest::newRow("stratum 16") << Unusable::Stratum16;
        QTest::newRow("transmit time 0") << Unusable::NoTransmitTime;
    }
    void unusable() {
        QFETCH(Unusable, kind);
        Responder server;
        auto sntp = client(server.port(), 10000);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        QByteArray reply = Answer(server.request.data(), 36526.0, 36526.0);
        switch (kind) {
        case Unusable::LeapUnsynchronised:
            reply[0] = char(0xE4);
            break;
        case Unusable::ClientMode:
            reply[0] = 0x23;
            break;
        case Unusable::KissOfDeath:
            reply[1] = 0;
            break;
        case Unusable::Stratum16:
            reply[1] = 16;
            break;
        case Unusable::NoTransmitTime:
            reply.replace(40, 8, QByteArray(8, '\0'));
            break;
        }
        server.send(reply);
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"receive"}), Ceiling);
    }

    // After the time-out the reply comes too late; the next request is answered as usual.
    void lateReply() {
        Responder server;
        auto sntp = client(server.port(), 200);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        const QByteArray late = Answer(server.request.data(), 36526.0, 36526.0);
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"timeout"}), Ceiling);
        server.send(late);
        sntp->setTimeout(10000);
        sntp->requestTime();
        QVERIFY(server.receive());
        server.send(late);
        server.send(Answer(server.request.data(), 36526.0, 36526.0));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"timeout", "data", "ext"}), Ceiling);
    }

    // A second request abandons the first: its answer no longer counts.
    void abandoned() {
        Responder server;
        auto sntp = client(server.port(), 10000);
        Events events(*sntp);
        sntp->requestTime();
        QVERIFY(server.receive());
        const QNetworkDatagram first = server.request;
        sntp->requestTime();
        QVERIFY(server.receive());
        server.send(Answer(first.data(), 36526.0, 36526.0));
        server.send(Answer(server.request.data(), 36526.0, 36526.0));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"data", "ext"}), Ceiling);
    }

    // A host that cannot be found ends the request, from the event loop like every outcome.
    void resolveError_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("qtResolver");
        QTest::addColumn<bool>("network");
        const QString long300(300, 'a');
        const QString withNul = QString("ntp") + QChar(0) + "test";
        QTest::newRow("empty") << QString() << false << true;
        QTest::newRow("300 characters") << long300 << false << true;
        QTest::newRow("NUL byte") << withNul << false << true;
        QTest::newRow("unknown name") << "unknown.test" << false << true;
        QTest::newRow("name without a network") << "ntp.test" << false << false;
        QTest::newRow("Qt, empty") << QString() << true << true;
        QTest::newRow("Qt, 300 characters") << long300 << true << true;
        QTest::newRow("Qt, NUL byte") << withNul << true << true;
    }
    void resolveError() {
        QFETCH(QString, host);
        QFETCH(bool, qtResolver);
        QFETCH(bool, network);
        LoopbackResolver fake;
        fake.addHost("ntp.test");
        if (network)
            fake.setLocalAddresses({QHostAddress("127.0.0.2")});
        QtHostResolver qt;
        SntpClient sntp(m_clock, qtResolver ? static_cast<HostResolver&>(qt) : fake, nullptr,
                        &SntpClient::SteadyMicros, m_stamps);
        Events events(sntp);
        sntp.setHostAddr(host);
        sntp.requestTime();
        QVERIFY(events.names.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"resolve"}), Ceiling);
    }

    // A name server that takes its time: nothing is sent before the answer, the time-out waits
    // for the address, and a lookup given up on answers into nothing.
    void slowNameServer() {
        LoopbackResolver resolver;
        resolver.addHost("ntp.test");
        resolver.addHost("other.test");
        resolver.setLocalAddresses({QHostAddress("127.0.0.2")});
        resolver.hold("ntp.test");
        Responder server;
        SntpClient sntp(
            m_clock, resolver, nullptr, [this] { return m_micros; }, m_stamps);
        Events events(sntp);
        sntp.setHostPort(server.port());
        sntp.setTimeout(100);
        sntp.setHostAddr("ntp.test");
        sntp.requestTime();
        QVERIFY(server.receivedNothing());
        QVERIFY(events.names.isEmpty());
        QCOMPARE(resolver.heldCount(), 1);

        // Answered late: the request goes out then, and times out from there.
        resolver.answerHeld();
        QVERIFY(server.receive());
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"timeout"}), Ceiling);

        // Stopped while waiting: the late answer sends nothing and reports nothing.
        events.names.clear();
        sntp.requestTime();
        sntp.stopLookup();
        QCOMPARE(resolver.cancelledCount(), 1);
        resolver.answerHeld();
        QVERIFY(server.receivedNothing());
        QVERIFY(events.names.isEmpty());

        // A new request abandons the lookup under way; only the new one reports.
        sntp.requestTime();
        sntp.setHostAddr("other.test");
        sntp.requestTime();
        QVERIFY(server.receive());
        resolver.answerHeld();
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"timeout"}), Ceiling);
        QVERIFY(server.receivedNothing());
        QCOMPARE(events.names, QStringList({"timeout"}));
    }

    // A client destroyed while its lookup waits: the answer finds no one.
    void destroyedWhileLookingUp() {
        LoopbackResolver resolver;
        resolver.addHost("ntp.test");
        resolver.setLocalAddresses({QHostAddress("127.0.0.2")});
        resolver.hold("ntp.test");
        {
            SntpClient sntp(m_clock, resolver, nullptr, &SntpClient::SteadyMicros, m_stamps);
            sntp.setHostAddr("ntp.test");
            sntp.requestTime();
        }
        resolver.answerHeld();
        QCOMPARE(resolver.heldCount(), 0);
    }

    // A name of this machine goes to the machine's own address, where the server answers.
    void loopbackNameGoesToOwnAddress() {
        LoopbackResolver resolver;
        resolver.addHost("ntp.test");
        resolver.addHost("thishost", QHostAddress("127.0.0.2"));
        resolver.setLocalAddresses({QHostAddress("127.0.0.2")});
        QUdpSocket server;
        QVERIFY(server.bind(QHostAddress("127.0.0.2"), 0));
        SntpClient sntp(m_clock, resolver, nullptr, &SntpClient::SteadyMicros, m_stamps);
        Events events(sntp);
        sntp.setHostAddr("ntp.test");
        sntp.setHostPort(QString::number(server.localPort()));
        sntp.setTimeout(10000);
        sntp.requestTime();
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), Ceiling);
        const QNetworkDatagram request = server.receiveDatagram();
        server.writeDatagram(Answer(request.data(), 36526.0, 36526.0), request.senderAddress(),
                             quint16(request.senderPort()));
        QTRY_COMPARE_WITH_TIMEOUT(events.names, QStringList({"data", "ext"}), Ceiling);
    }

    // chronyd serving this machine's clock on 127.0.0.1: the time agrees within a few ms.
    void againstChrony() {
        if (!ChronyServer::canRun())
            QSKIP("chronyd needs to run as root to start; run this test as root to include it");
        ChronyServer chronyd;
        QVERIFY(chronyd.start());
        const quint16 port = chronyd.port();

        SystemClock clock;
        SntpClient sntp(clock, m_resolver, nullptr, &SntpClient::SteadyMicros, m_stamps);
        sntp.setHostAddr("127.0.0.1");
        sntp.setHostPort(QString::number(port));
        DateTimeValue netTime = 0;
        DateTimeValue utc = 0;
        bool ended = false;
        connect(&sntp, &SntpClient::timeArrived, this, [&](QObject*, double time, quint16) {
            utc = DateTimeValues::FromQDateTime(clock.utcNow());
            netTime = time;
        });
        for (auto signal : {&SntpClient::requestTimedOut, &SntpClient::receiveFailed})
            connect(&sntp, signal, this, [&](QObject*) { ended = true; });
        // The server answers once it is up and serves its local time: ask until it does.
        QDeadlineTimer deadline(Ceiling);
        while (netTime == 0 && !deadline.hasExpired()) {
            ended = false;
            sntp.requestTime();
            QTRY_VERIFY_WITH_TIMEOUT(ended || netTime != 0, Ceiling);
        }
        QVERIFY2(netTime != 0, "chronyd never answered");
        // The error is bounded by half the round trip (a reply that waited in a busy machine's
        // socket makes the trip look longer than it was), and a few ms for the readings.
        const double bound = (sntp.roundTrip() / 2.0 + 3) * MsecDays;
        QVERIFY2(qAbs(netTime - utc) < bound, qPrintable(QString("off by %1 ms, round trip %2 ms")
                                                             .arg((netTime - utc) / MsecDays)
                                                             .arg(sntp.roundTrip())));
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (const auto stamps : {SntpClient::Stamps::Kernel, SntpClient::Stamps::Portable}) {
        std::printf("*** %s socket\n",
                    stamps == SntpClient::Stamps::Kernel ? "kernel-stamped" : "portable");
        std::fflush(stdout);
        TestSntpClient test(stamps);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_sntpclient.moc"
