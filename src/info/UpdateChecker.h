#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QAuthenticator;
class QNetworkReply;

// Asks the update server for the current version and compares it with ours. One question at a
// time, on the event loop; it ends with `finished` once, unless cancelled.
class UpdateChecker : public QObject {
    Q_OBJECT

public:
    enum class Result {
        Newer,       // the server has a later build
        Latest,      // ours is the latest build
        Unreachable, // no answer: network error, time-out, a status other than 200, too long
        Unreadable,  // an answer with points that is not a version
        NoVersion,   // an empty answer, or one without a point
    };
    Q_ENUM(Result)

    static constexpr int DefaultTimeoutMs = 10000;
    // An answer is one line; anything much longer is not one.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;

    explicit UpdateChecker(int timeoutMs = DefaultTimeoutMs, QObject* parent = nullptr);
    ~UpdateChecker() override;

    // GET on `url` (http or https), as `user` with `password` when the server asks for them.
    // `ours` is our four-number version.
    void start(const QUrl& url, const QString& user, const QString& password,
               const QByteArray& ours);
    // Drops the question under way; `finished` does not come.
    void cancel();

signals:
    void finished(UpdateChecker::Result result);

private:
    void onRedirected(const QUrl& target);
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void onReadyRead();
    void onFinished();
    void end(Result result);
    void drop();

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
    QUrl m_url;
    QString m_user;
    QString m_password;
    QByteArray m_ours;
    QByteArray m_answer;
    bool m_credentialsGiven = false;
};
