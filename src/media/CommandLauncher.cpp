#include "media/CommandLauncher.h"

#include "media/MediaLog.h"
#include "util/ShellWords.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool isSoundExtension(const QString& ext) {
    return ext == u".WAV" || ext == u".MP3" || ext == u".MID";
}

// Web and mail addresses, file: URLs, and any other scheme written with "//". A single letter
// before the colon is a drive, not a scheme.
bool isUrl(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):(//)?"));
    const QRegularExpressionMatch m = scheme.match(text);
    if (!m.hasMatch())
        return false;
    static const QStringList known{QStringLiteral("http"), QStringLiteral("https"),
                                   QStringLiteral("ftp"), QStringLiteral("mailto"),
                                   QStringLiteral("file")};
    return known.contains(m.captured(1).toLower()) || m.hasCaptured(2);
}

} // namespace

CommandLauncher::CommandLauncher(MediaPlayer& player, Shell& shell)
    : m_player(player), m_shell(shell) {}

QString CommandLauncher::extension(const QString& fileName) {
    const QString last = QFileInfo(fileName).fileName();
    const qsizetype dot = last.lastIndexOf(u'.');
    // Not the locale's upper case: in Turkish ".mid" would become ".MİD".
    return dot < 0 ? QString() : last.mid(dot).toUpper();
}

bool CommandLauncher::IsSoundFile(const QString& name) const {
    return QFileInfo(m_player.soundPath(name)).isFile();
}

QString CommandLauncher::Spelled(const ShellWord& word) const {
    return word.homeForm ? m_shell.expandHome(word.text) : word.text;
}

CommandLauncher::Outcome CommandLauncher::RunCommand(const QString& commandLine) {
    // A sound's path with blanks or an apostrophe, typed without quotes, still plays.
    const QString typed = m_shell.expandHome(commandLine.trimmed());
    if (!typed.startsWith(u'"') && isSoundExtension(extension(typed)) && IsSoundFile(typed)) {
        m_player.PlaySoundFile(typed, 1, 0);
        return Outcome::Played;
    }
    const std::optional<QList<ShellWord>> words = SplitShellWords(commandLine);
    if (!words) {
        qCInfo(lcMedia) << "command not run, a quote is left open:" << commandLine;
        return Outcome::Nothing;
    }
    if (words->isEmpty())
        return Outcome::Nothing;
    const QString first = Spelled(words->first());
    // A sound only when it is all there is: "mpg123 ~/a.mp3" starts the program.
    if (words->size() == 1 && isSoundExtension(extension(first))) {
        m_player.PlaySoundFile(first, 1, 0);
        return Outcome::Played;
    }
    QStringList arguments;
    for (qsizetype i = 1; i < words->size(); ++i)
        arguments << Spelled(words->at(i));
    return handOver(first, arguments);
}

CommandLauncher::Outcome CommandLauncher::handOver(const QString& program,
                                                   const QStringList& arguments) {
    if (program.isEmpty())
        return Outcome::Nothing;
    if (isUrl(program))
        return open(QUrl(program));
    // A bare name means a program found as a terminal would, before a file of that name here.
    const QString found = m_shell.findProgram(program);
    if (!found.isEmpty())
        return start(found, arguments);
    const QFileInfo file(program);
    if (!file.exists())
        return Outcome::Nothing;
    const QString path = file.absoluteFilePath();
    if (m_shell.isProgram(path))
        return start(path, arguments);
    // Documents and folders take no arguments.
    return open(QUrl::fromLocalFile(path));
}

CommandLauncher::Outcome CommandLauncher::start(const QString& program,
                                                const QStringList& arguments) {
    return m_shell.startDetached(program, arguments) ? Outcome::Started : Outcome::Nothing;
}

CommandLauncher::Outcome CommandLauncher::open(const QUrl& url) {
    if (!url.isValid())
        return Outcome::Nothing;
    return m_shell.openUrl(url) ? Outcome::Opened : Outcome::Nothing;
}
