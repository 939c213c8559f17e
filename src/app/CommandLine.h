#pragma once

#include "platform/RemoteControl.h"

#include <QStringList>
#include <optional>

// The program's own command-line options, answered before anything else starts: --version and
// --help print and leave with status 0, an option or argument the program does not know leaves
// with status 2 and the usage on stderr. Qt's own options (-display, -platform, -session, ...)
// are let through for the application object. A request for the running clock (--timer, --alarm,
// --list, a command) that does not read leaves with status 2 and one line on stderr; one that
// reads is put into `request`. No value means: start the clock, or hand it `request`.
std::optional<int> AnswerCommandLine(const QStringList& arguments,
                                     std::optional<RemoteRequest>& request);

// Hands `request` to the running clock and prints its answer: status 0, the answer on stdout;
// 2 when the clock refused the arguments, 1 when it could not be reached; a reason as one line
// on stderr.
int HandToRunningClock(const RemoteRequest& request, RemoteCaller& caller);
