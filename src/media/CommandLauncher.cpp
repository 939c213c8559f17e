#include "media/CommandLauncher.h"

#include "util/QuotedText.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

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

QString CommandLauncher::extension(const QString& commandLine) {
    const QString last = QFileInfo(Unquote(commandLine)).fileName();
    const qsizetype dot = last.lastIndexOf(u'.');
    // Not the locale's upper case: in Turkish ".mid" would become ".MİD".
    return dot < 0 ? QString() : last.mid(dot).toUpper();
}

CommandLauncher::Split CommandLauncher::splitCommandLine(const QString& commandLine) {
    qsizetype begin = 0;
    while (begin < commandLine.size() && isBlank(commandLine.at(begin)))
        ++begin;
    const QString s = commandLine.mid(begin);
    if (s.startsWith(u'"')) {
        const qsizetype close = s.indexOf(u'"', 1);
        if (close < 0)
            return {commandLine, QString()};
        return {s.mid(1, close - 1), s.mid(close + 1)};
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isBlank(s.at(i)))
            return {s.left(i), s.mid(i + 1)};
    }
    return {commandLine, QString()};
}

CommandLauncher::Outcome CommandLauncher::RunCommand(const QString& commandLine) {
    if (isSoundExtension(extension(commandLine))) {
        m_player.PlaySoundFile(commandLine, 1, 0);
        return Outcome::Played;
    }
    if (commandLine.isEmpty())
        return Outcome::Nothing;
    return handOver(splitCommandLine(commandLine));
}

CommandLauncher::Outcome CommandLauncher::handOver(const Split& split) {
    // The whole command line can be the program, with its leading blanks or an unclosed quote.
    QString program = split.program.trimmed();
    if (program.startsWith(u'"'))
        program = program.mid(1).trimmed();
    if (program.isEmpty())
        return Outcome::Nothing;
    if (isUrl(program))
        return open(QUrl(program));

    program = m_shell.expandHome(program);
    // A bare name means a program found as a terminal would, before a file of that name here.
    const QString found = m_shell.findProgram(program);
    if (!found.isEmpty())
        return start(found, split.parameters);
    const QFileInfo file(program);
    if (!file.exists())
        return Outcome::Nothing;
    const QString path = file.absoluteFilePath();
    if (m_shell.isProgram(path))
        return start(path, split.parameters);
    // Documents and folders take no parameters.
    return open(QUrl::fromLocalFile(path));
}

CommandLauncher::Outcome CommandLauncher::start(const QString& program, const QString& parameters) {
    // Words are split the way a shell would, but nothing is expanded or run on the side.
    const QStringList arguments = QProcess::splitCommand(parameters);
    return m_shell.startDetached(program, arguments) ? Outcome::Started : Outcome::Nothing;
}

CommandLauncher::Outcome CommandLauncher::open(const QUrl& url) {
    if (!url.isValid())
        return Outcome::Nothing;
    return m_shell.openUrl(url) ? Outcome::Opened : Outcome::Nothing;
}
