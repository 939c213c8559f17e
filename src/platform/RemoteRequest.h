#pragma once

#include <QString>
#include <QStringList>

// A request to the running clock from outside its process (a script, `horvel --timer`): the
// method's name and its text arguments, the same on every system's channel.
struct RemoteRequest {
    QString method;
    QStringList arguments;
};

// The methods the running clock answers.
namespace RemoteMethod {
inline const QString AddTimer = QStringLiteral("AddTimer"); // duration, message
inline const QString AddAlarm = QStringLiteral("AddAlarm"); // HH:MM, message
inline const QString Sync = QStringLiteral("Sync");
inline const QString Options = QStringLiteral("Options");
inline const QString Calendar = QStringLiteral("Calendar");
inline const QString Timers = QStringLiteral("Timers");
inline const QString NewAlarm = QStringLiteral("NewAlarm");
inline const QString NewTimer = QStringLiteral("NewTimer");
inline const QString Quit = QStringLiteral("Quit");
inline const QString List = QStringLiteral("List"); // answers with the list's text
} // namespace RemoteMethod

// How a request ended, and its text: the answer when taken, else the reason.
struct RemoteAnswer {
    enum Outcome { Taken, BadArguments, Failed };
    Outcome outcome = Taken;
    QString text;
};
