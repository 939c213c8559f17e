/*
 * Thin wrappers over Qt; opening refuses an invalid URL and starting refuses an empty program name
 * before Qt is called.
 */
#include "platform/linux/DesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool DesktopShell::openUrl(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopShell::startDetached(const QString& program, const QStringList& arguments) {
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

// No shell expands "~" for us. "~user" is left alone.
QString DesktopShell::expandHome(const QString& path) const {
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString DesktopShell::findProgram(const QString& name) const {
    // A name with a slash is never looked up on PATH; the empty result reads the same as "not
    // found".
    if (name.contains(u'/'))
        return QString();
    return QStandardPaths::findExecutable(name);
}

bool DesktopShell::isProgram(const QString& path) const {
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}
