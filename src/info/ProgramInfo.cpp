/*
 * Runs the About box and the update check from the shared settings. CheckForNewVersion builds the
 * update address, starts the checker and blocks in the modal wait panel. The checker's `finished`
 * signal records the result and closes the panel, and only after that is the message for the
 * result shown. The connection to `finished` lasts for that single wait.
 */
#include "info/ProgramInfo.h"

#include "HorvelVersion.h"
#include "info/AboutBox.h"
#include "info/LinkOpener.h"
#include "info/UpdateWaitPanel.h"
#include "settings/Settings.h"
#include "settings/SettingsValues.h"

#include <QMessageBox>

ProgramInfo::ProgramInfo(const GeneralSettings& settings, Shell& shell, int checkTimeoutMs,
                         QObject* parent)
    : QObject(parent), m_settings(settings), m_shell(shell), m_checker(checkTimeoutMs) {}

void ProgramInfo::ShowAbout() {
    // The box has no parent and is modal: exec blocks until it closes, and the box is destroyed at
    // the end of the call.
    AboutBox about(m_settings.AuthorMail, m_settings.AuthorSite, m_shell);
    about.exec();
}

bool ProgramInfo::canCheckForNewVersion() const {
    return SettingsValues::ParseServerAddress(m_settings.UpdateServer).has_value();
}

void ProgramInfo::CheckForNewVersion() {
    const std::optional<QUrl> server = SettingsValues::ParseServerAddress(m_settings.UpdateServer);
    if (!server)
        return;
    QUrl url = *server;
    // Any path the setting held is replaced; scheme, host and port stay as parsed.
    url.setPath(QStringLiteral("/products/Horvel/update.php3"));
    UpdateWaitPanel panel;
    // Stays Unreachable unless `finished` arrives while the panel is up.
    UpdateChecker::Result result = UpdateChecker::Result::Unreachable;
    const QMetaObject::Connection done =
        connect(&m_checker, &UpdateChecker::finished, &panel, [&](UpdateChecker::Result r) {
            result = r;
            panel.accept();
        });
    m_checker.start(url, m_settings.UpdateUser, m_settings.UpdatePassword,
                    QByteArrayLiteral(HORVEL_VERSION_FULL));
    // Only the lambda's accept gives Accepted; Esc rejects the panel.
    const bool answered = panel.exec() == QDialog::Accepted;
    disconnect(done);
    if (!answered) {
        // Cancelling drops the request, so `finished` can no longer arrive later.
        m_checker.cancel(); // Esc
        return;
    }
    ShowResult(result);
}

void ProgramInfo::ShowResult(UpdateChecker::Result result) {
    switch (result) {
    case UpdateChecker::Result::Newer:
        Tell(
            tr("Download a newer version of Horvel from the web site %1. Click OK to open browser.")
                .arg(m_settings.AuthorSite));
        // However the message was closed: OK is its only button.
        OpenLink(m_shell, QUrl(m_settings.AuthorSite, QUrl::StrictMode));
        return;
    case UpdateChecker::Result::Latest:
    // An unreadable answer is reported the same way as being up to date.
    case UpdateChecker::Result::Unreadable:
        Tell(tr("No newer version available yet."));
        return;
    case UpdateChecker::Result::NoVersion:
        Tell(tr("Internal server error. Please, retry later."));
        return;
    case UpdateChecker::Result::Unreachable:
        Tell(tr("Error connecting to host. Make sure the Internet connection is available and try "
                "again."));
        return;
    }
}

void ProgramInfo::Tell(const QString& message) {
    // The box has no parent and blocks until OK is pressed.
    QMessageBox(QMessageBox::Information, tr("Update checker"), message, QMessageBox::Ok).exec();
}
