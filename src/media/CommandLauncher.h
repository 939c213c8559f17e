#pragma once

#include "media/MediaPlayer.h"
#include "platform/Shell.h"

#include <QString>

// Runs the command line of an alarm: a sound file is played, anything else goes to the desktop,
// a program is started. Nothing ever goes through a command interpreter.
class CommandLauncher {
public:
    // The command line cut into what is started and what it is handed, exactly as typed.
    struct Split {
        QString program;
        QString parameters;
    };

    // Played: handed to the media player, which ignores what it cannot play.
    enum class Outcome { Nothing, Played, Started, Opened };

    CommandLauncher(MediaPlayer& player, Shell& shell);

    Outcome RunCommand(const QString& commandLine);

    // A leading quoted part is the program and everything after its closing quote the
    // parameters; otherwise the first blank separates them. When neither a closing quote nor a
    // blank is found, the whole command line as given is the program.
    static Split splitCommandLine(const QString& commandLine);

    // ".WAV" for "a/b.wav": from the last dot of the last path element of the unquoted command
    // line, upper-cased; empty without a dot.
    static QString extension(const QString& commandLine);

private:
    Outcome handOver(const Split& split);
    Outcome start(const QString& program, const QString& parameters);
    Outcome open(const QUrl& url);

    MediaPlayer& m_player;
    Shell& m_shell;
};
