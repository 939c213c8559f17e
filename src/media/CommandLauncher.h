#pragma once

#include "media/MediaPlayer.h"
#include "platform/Shell.h"

#include <QString>
#include <QStringList>

struct ShellWord;

// Runs the command line of an alarm: a sound file is played, anything else goes to the desktop,
// a program is started. Nothing ever goes through a command interpreter.
class CommandLauncher {
public:
    // Played: handed to the media player, which ignores what it cannot play.
    enum class Outcome { Nothing, Played, Started, Opened };

    CommandLauncher(MediaPlayer& player, Shell& shell);

    // The line is a sound when all of it names one file with a sound extension: one word, or the
    // line as typed (blanks and all) naming an existing file. Otherwise it is split into words as
    // a POSIX shell splits them (util/ShellWords.h), the home folder's short form of an unquoted
    // word spelled out; the first word is the program, document or address, the rest its
    // arguments. A line with a quote left open is refused and logged.
    Outcome RunCommand(const QString& commandLine);

    // The player the sounds of commands go to.
    MediaPlayer& player() const { return m_player; }

    // ".WAV" for "a/b.wav": from the last dot of the file name's last path element, upper-cased;
    // empty without a dot.
    static QString extension(const QString& fileName);

private:
    bool IsSoundFile(const QString& name) const;
    QString Spelled(const ShellWord& word) const;
    Outcome handOver(const QString& program, const QStringList& arguments);
    Outcome start(const QString& program, const QStringList& arguments);
    Outcome open(const QUrl& url);

    MediaPlayer& m_player;
    Shell& m_shell;
};
