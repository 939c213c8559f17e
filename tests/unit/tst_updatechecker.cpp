/*
 * Runs UpdateChecker end to end against a local HTTP server and checks the single Result it
 * reports. Check starts one checker, waits for its finished signal, and turns a run that never
 * ends or ends twice into a result of its own. LoopbackHttpd serves a file at Path, with optional
 * Basic authentication, while ScriptedHttpPeer hands each request to a lambda that writes whatever
 * response or fault a row asks for. The rows cover how the answer is read, its size limit,
 * authentication, time-outs, broken connections and redirects.
 */
#include "LoopbackHttpd.h"
#include "ScriptedHttpPeer.h"
#include "info/UpdateChecker.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Ceiling, in milliseconds, is both the default checker time-out and the longest time Check waits
// for the end.
constexpr int Ceiling = 20000;
// This is our own version, and answers are compared against its fourth number, 212.
const QByteArray Ours = "2.5.0.212";
const QString Path = "/products/Horvel/update.php3";

// One check to its end.
UpdateChecker::Result Check(const QUrl& url, int timeoutMs = Ceiling, const QString& user = {},
                            const QString& password = {}) {
    UpdateChecker checker(timeoutMs);
    QSignalSpy done(&checker, &UpdateChecker::finished);
    checker.start(url, user, password, Ours);
    // No finished signal within Ceiling comes back as Result(-1).
    if (!done.wait(Ceiling))
        return UpdateChecker::Result(-1);
    // Exactly once, even with the event loop given time for a stray second end.
    QTest::qWait(50);
    // The first argument of the first signal carries the result, and more than one signal comes
    // back as Result(-2).
    return done.size() == 1 ? done.at(0).at(0).value<UpdateChecker::Result>()
                            : UpdateChecker::Result(-2);
}

// Content-Length is the body's byte count, and each header passed in must end with its own CR LF.
QByteArray Response(const QByteArray& status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

// The update check against busybox's web server on 127.0.0.1 for what a server really answers,
// and against a scripted peer for what a broken or hostile one might.
class TestUpdateChecker : public QObject {
    Q_OBJECT

    using R = UpdateChecker::Result;

private slots:
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<R>("expected");
        // fields300 is "2" followed by 299 copies of ".5", which makes three hundred numbers.
        QByteArray fields300 = "2";
        for (int i = 1; i < 300; ++i)
            fields300 += ".5";
        // binary holds each byte value from 0 to 255 once.
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary += char(i);
        QTest::newRow("newer") << QByteArray("2.5.0.230\r\n") << R::Newer;
        QTest::newRow("later version, smaller build") << QByteArray("3.0.0.100") << R::Latest;
        QTest::newRow("same") << QByteArray("2.5.0.212\n") << R::Latest;
        QTest::newRow("CR LF inside") << QByteArray("2.5.0.2\r\n30\r\n") << R::Newer;
        QTest::newRow("fewer than four numbers") << QByteArray("2.6") << R::Unreadable;
        QTest::newRow("empty") << QByteArray() << R::NoVersion;
        QTest::newRow("no point") << QByteArray("Horvel\r\n") << R::NoVersion;
        QTest::newRow("binary") << binary << R::Unreadable;
        QTest::newRow("300 fields") << fields300 << R::Unreadable;
        // leftJustified pads with spaces up to exactly MaxAnswerBytes, and the trailing blanks are
        // accepted.
        QTest::newRow("largest allowed")
            << QByteArray("2.5.0.230\n").leftJustified(UpdateChecker::MaxAnswerBytes, ' ')
            << R::Newer;
        // One byte more and the answer is refused as Unreachable rather than read as Unreadable.
        QTest::newRow("one byte too long")
            << QByteArray("2.5.0.230\n").leftJustified(UpdateChecker::MaxAnswerBytes + 1, ' ')
            << R::Unreachable;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(R, expected);
        LoopbackHttpd httpd;
        // The server's file names leave out the leading slash of the URL path.
        httpd.putFile(Path.mid(1), answer);
        httpd.start();
        QCOMPARE(Check(QUrl("http://" + httpd.server() + Path)), expected);
    }

    void notFound() {
        LoopbackHttpd httpd;
        // Only another product's file exists, so the request for Path finds nothing.
        httpd.putFile("products/Other/update.php3", "2.5.0.230");
        httpd.start();
        QCOMPARE(Check(QUrl("http://" + httpd.server() + Path)), R::Unreachable);
    }

    // Basic authentication, given when the server asks; a wrong password is an error, not a
    // loop.
    void credentials_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<R>("expected");
        QTest::newRow("right") << "alice"
                               << "s3cret" << R::Newer;
        QTest::newRow("wrong password") << "alice"
                                        << "guess" << R::Unreachable;
        QTest::newRow("none") << ""
                              << "" << R::Unreachable;
    }
    void credentials() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(R, expected);
        LoopbackHttpd httpd;
        httpd.putFile(Path.mid(1), "2.5.0.230\n");
        // The argument guards /products with the user alice and the password s3cret, so only the
        // right row gets through.
        httpd.start("/products:alice:s3cret");
        QCOMPARE(Check(QUrl("http://" + httpd.server() + Path), Ceiling, user, password), expected);
    }

    // A server that takes the request and never answers: the check ends at its time-out.
    void serverNeverAnswers() {
        LoopbackHttpd httpd;
        httpd.putFile(Path.mid(1), "sleep 60\n");
        httpd.start({}, true);
        QElapsedTimer elapsed;
        elapsed.start();
        // The checker's own 300 ms time-out must end the run, and an elapsed time below Ceiling
        // shows that the end did not come from Check giving up.
        QCOMPARE(Check(QUrl("http://" + httpd.server() + Path), 300), R::Unreachable);
        QVERIFY(elapsed.elapsed() < Ceiling);
    }

    void brokenPeers_data() {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<R>("expected");
        QTest::newRow("status 500") << "500" << R::Unreachable;
        QTest::newRow("connection reset") << "reset" << R::Unreachable;
        QTest::newRow("closed without an answer") << "close" << R::Unreachable;
        QTest::newRow("100 MB announced") << "huge announced" << R::Unreachable;
        QTest::newRow("100 MB until closed") << "huge unannounced" << R::Unreachable;
        QTest::newRow("trickle past the time-out") << "trickle" << R::Unreachable;
        QTest::newRow("redirect to ftp") << "redirect ftp" << R::Unreachable;
        QTest::newRow("redirect to a file") << "redirect file" << R::Unreachable;
        QTest::newRow("redirect on the web") << "redirect http" << R::Newer;
    }
    void brokenPeers() {
        QFETCH(QString, behaviour);
        QFETCH(R, expected);
        // The lambda runs for each request the peer receives, and [&] lets it read behaviour while
        // Check is still running.
        ScriptedHttpPeer peer([&](QTcpSocket& socket, const QByteArray& request) {
            // This answers the follow-up to the relative redirect, which is how "redirect on the
            // web" ends as Newer.
            if (request.startsWith("GET /elsewhere ")) {
                socket.write(Response("200 OK", {}, "2.5.0.230\n"));
            } else if (behaviour == "500") {
                socket.write(Response("500 Internal Server Error", {}, "2.5.0.230\n"));
            } else if (behaviour == "reset") {
                ScriptedHttpPeer::reset(socket);
            } else if (behaviour == "close") {
                socket.disconnectFromHost();
            } else if (behaviour == "huge announced") {
                socket.write("HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n2.5.0.230\n");
                ScriptedHttpPeer::stream(socket, 104857600 - 10);
            } else if (behaviour == "huge unannounced") {
                socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n2.5.0.230\n");
                // With no length and Connection: close, only the closing of the socket would end
                // the body.
                ScriptedHttpPeer::stream(socket, 104857600);
            } else if (behaviour == "trickle") {
                // 1000 bytes are announced but only one byte is sent every 50 ms, about six by the
                // 300 ms time-out, so the body never completes.
                socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
                // The timer is a child of the socket, so it goes away with it.
                auto* drip = new QTimer(&socket);
                connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("2"); });
                drip->start(50);
            } else if (behaviour.startsWith("redirect")) {
                // Only the relative /elsewhere target stays on HTTP, and the rows expect the ftp
                // and file targets to be refused.
                const QByteArray target = behaviour == "redirect ftp"    ? "ftp://127.0.0.1/x"
                                          : behaviour == "redirect file" ? "file:///etc/passwd"
                                                                         : "/elsewhere";
                socket.write(Response("302 Found", "Location: " + target + "\r\n", {}));
            }
        });
        const int timeout = behaviour == "trickle" ? 300 : Ceiling;
        QCOMPARE(Check(peer.url(Path), timeout), expected);
    }

    // A redirect to another server never hands it the password.
    void passwordStaysWithTheServer() {
        QByteArray seenElsewhere;
        // seenElsewhere gathers every request the second server gets, so a retry after its 401
        // challenge would show up here too.
        ScriptedHttpPeer elsewhere([&](QTcpSocket& socket, const QByteArray& request) {
            seenElsewhere += request;
            socket.write(
                Response("401 Unauthorized", "WWW-Authenticate: Basic realm=\"updates\"\r\n", {}));
        });
        ScriptedHttpPeer first([&](QTcpSocket& socket, const QByteArray&) {
            // The absolute Location points the checker at the other server's port.
            socket.write(
                Response("302 Found", "Location: " + elsewhere.url(Path).toEncoded() + "\r\n", {}));
        });
        QCOMPARE(Check(first.url(Path), Ceiling, "alice", "s3cret"), R::Unreachable);
        QVERIFY(seenElsewhere.startsWith("GET "));
        // Even after the challenge, no request to the other server carried an Authorization
        // header.
        QVERIFY(!seenElsewhere.contains("Authorization"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
