#pragma once

#include <QStringList>
#include <optional>

// The program's own command-line options, answered before anything else starts: --version and
// --help print and leave with status 0, an option or argument the program does not know leaves
// with status 2 and the usage on stderr. Qt's own options (-display, -platform, -session, ...)
// are let through for the application object. No value means: start the clock.
std::optional<int> AnswerCommandLine(const QStringList& arguments);
