#include "platform/linux/XdgAutostart.h"

#include "platform/CheckedSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(lcAutostart, "horvel.autostart", QtWarningMsg)
}

QString XdgAutostart::entryPath(const QString& name) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + name.toLower() +
                                 QStringLiteral(".desktop"));
}

QString XdgAutostart::execLine(const QString& executablePath) {
    // A quoted argument escapes the double quote, backquote, dollar sign and backslash; a percent
    // sign is doubled in any case, since the launcher expands field codes before anything else.
    QString quoted;
    for (const QChar c : executablePath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // The launcher unescapes the string value once before it splits the command line.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

void XdgAutostart::write(const QString& name, const QString& executablePath) {
    const QString path = entryPath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                         "Terminal=false\nX-GNOME-Autostart-enabled=true\n")
                              .arg(name, execLine(executablePath));
    // The user is not told; the log says why.
    if (const CheckedSave::Failure failure = CheckedSave::ReplaceFile(path, entry.toUtf8()))
        qCWarning(lcAutostart) << "The autostart entry" << path << "was not saved -" << *failure;
}

void XdgAutostart::remove(const QString& name) {
    QFile::remove(entryPath(name));
}

bool XdgAutostart::exists(const QString& name) const {
    return QFile::exists(entryPath(name));
}
