#pragma once

#include <QObject>
#include <memory>

// Requests to end the program that come from outside its windows: the user interrupting it from
// a terminal (an Exit, which saves) and the system ending the session (which does not).
class ExitSignals : public QObject {
    Q_OBJECT

signals:
    void exitRequested();
    void sessionEnding();
};

// Catches the requests from the very start of the process; they are delivered as the signals
// above once the event loop runs.
void InstallExitSignalHandlers();
std::unique_ptr<ExitSignals> createExitSignals();
