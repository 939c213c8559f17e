#include "info/UpdateChecker.h"

#include "info/VersionCompare.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

bool IsWeb(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

UpdateChecker::UpdateChecker(int timeoutMs, QObject* parent) : QObject(parent) {
    // The whole question, not the pause between two packets: a server that trickles one byte at
    // a time must not keep the panel up.
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { end(Result::Unreachable); });
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateChecker::onAuthenticationRequired);
}

UpdateChecker::~UpdateChecker() {
    drop();
}

void UpdateChecker::start(const QUrl& url, const QString& user, const QString& password,
                          const QByteArray& ours) {
    drop();
    m_url = url;
    m_user = user;
    m_password = password;
    m_ours = ours;
    m_answer.clear();
    m_credentialsGiven = false;
    // Credentials of an earlier question are not reused for this one.
    m_network.clearAccessCache();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray("Horvel/") + ours + QByteArray(" (update check)"));
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &UpdateChecker::onRedirected);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateChecker::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::onFinished);
    m_timeout.start();
}

void UpdateChecker::cancel() {
    drop();
}

void UpdateChecker::onRedirected(const QUrl& target) {
    // Only to the web, and never from https down to plain http.
    const bool downgrade =
        m_url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
    if (!IsWeb(target) || downgrade) {
        end(Result::Unreachable);
        return;
    }
    m_answer.clear(); // whatever came with the redirect is not the answer
    emit m_reply->redirectAllowed();
}

void UpdateChecker::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator) {
    // Once, and only to the server the user named: wrong credentials end in an error instead of
    // a loop, and a redirect elsewhere never learns the password.
    if (reply != m_reply || m_credentialsGiven || m_user.isEmpty())
        return;
    const QUrl asker = reply->url();
    if (asker.scheme() != m_url.scheme() || asker.host() != m_url.host() ||
        asker.port() != m_url.port())
        return;
    m_credentialsGiven = true;
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

void UpdateChecker::onReadyRead() {
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    m_answer += m_reply->read(MaxAnswerBytes + 1 - m_answer.size());
    if (announced > MaxAnswerBytes || m_answer.size() > MaxAnswerBytes)
        end(Result::Unreachable);
}

void UpdateChecker::onFinished() {
    if (m_reply->error() != QNetworkReply::NoError ||
        m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        end(Result::Unreachable);
        return;
    }
    onReadyRead();
    if (!m_reply)
        return; // too long: ended there
    switch (CompareBuildNumber(m_ours, m_answer)) {
    case VersionAnswer::Newer:
        end(Result::Newer);
        break;
    case VersionAnswer::NotNewer:
        end(Result::Latest);
        break;
    case VersionAnswer::Unreadable:
        end(Result::Unreadable);
        break;
    case VersionAnswer::NoVersion:
        end(Result::NoVersion);
        break;
    }
}

void UpdateChecker::end(Result result) {
    drop();
    emit finished(result);
}

void UpdateChecker::drop() {
    m_timeout.stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Aborting sends `finished` at once; nobody listens to it any more.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
