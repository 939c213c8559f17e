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
    url.setPath(QStringLiteral("/products/Horvel/update.php3"));
    UpdateWaitPanel panel;
    UpdateChecker::Result result = UpdateChecker::Result::Unreachable;
    const QMetaObject::Connection done =
        connect(&m_checker, &UpdateChecker::finished, &panel, [&](UpdateChecker::Result r) {
            result = r;
            panel.accept();
        });
    m_checker.start(url, m_settings.UpdateUser, m_settings.UpdatePassword,
                    QByteArrayLiteral(HORVEL_VERSION_FULL));
    const bool answered = panel.exec() == QDialog::Accepted;
    disconnect(done);
    if (!answered) {
        m_checker.cancel(); // Esc
        return;
    }
    ShowResult(result);
}

void ProgramInfo::ShowResult(UpdateChecker::Result result) {
    const QString caption = tr("Update checker");
    switch (result) {
    case UpdateChecker::Result::Newer: {
        QMessageBox ask(QMessageBox::Question, caption,
                        tr("A new version is available. Visit the web site to download it?"),
                        QMessageBox::Yes | QMessageBox::No);
        ask.setDefaultButton(QMessageBox::Yes);
        if (ask.exec() == QMessageBox::Yes)
            OpenLink(m_shell, QUrl(m_settings.AuthorSite, QUrl::StrictMode));
        return;
    }
    case UpdateChecker::Result::Latest:
        QMessageBox(QMessageBox::Information, caption, tr("You have the latest version."),
                    QMessageBox::Ok)
            .exec();
        return;
    case UpdateChecker::Result::Unreachable:
        QMessageBox(QMessageBox::Warning, caption,
                    tr("Unable to check for a new version. Please try again later."),
                    QMessageBox::Ok)
            .exec();
        return;
    case UpdateChecker::Result::Unreadable:
        QMessageBox(QMessageBox::Warning, caption,
                    tr("The server sent an answer that could not be read."), QMessageBox::Ok)
            .exec();
        return;
    }
}
