/*
 * Parses the command line before anything starts, separating the program's own options (help,
 * version and requests to the running clock) from Qt's toolkit options, which must pass through.
 * AnswerCommandLine registers every option with one QCommandLineParser, so Qt's switches are not
 * taken as unknown. requestOf then turns the request options into at most one RemoteRequest,
 * checked by RemoteRequestError. The caller either starts the clock or hands that request to
 * HandToRunningClock, which turns the clock's answer into an exit status. The usage text fills in
 * the settings file and the user data folder found at run time.
 */
#include "app/CommandLine.h"

#include "HorvelVersion.h"
#include "app/RemoteRequestCheck.h"
#include "settings/SettingsStore.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <cstdio>

namespace {

// What QGuiApplication, QApplication and the xcb platform take from the command line; a session
// manager restarts the program with -session.
const char* const QtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "geometry",
                                      "qwindowtitle",
                                      "title",
                                      "qwindowicon",
                                      "icon",
                                      "session",
                                      "display",
                                      "name",
                                      "style",
                                      "stylesheet"};
// Qt flags that take no value; "sync" here is Qt's -sync, so the request of the same name is found
// another way (see SyncRequest).
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "sync"};

// The help text, with the settings file's path in %1 and the writable application data folder in
// %2.
QString usage() {
    // Opening the key reads the settings at most; it writes nothing until a value is set.
    const QString settings = SettingsStore::OpenKey()->fileName();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QStringLiteral(
               "Usage: horvel [options]\n"
               "Horvel, a desktop clock with alarms, timers and chimes.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Print this help and leave.\n"
               "  -v, --version  Print the version and leave.\n"
               "\n"
               "Requests to the running clock (started first when none runs):\n"
               "  --timer DURATION [MESSAGE]  Start a countdown: 90s, 10m, 1h30m or 1:30:00.\n"
               "  --alarm HH:MM [MESSAGE]     Add a \"Just once\" alarm, today or tomorrow.\n"
               "  --list                      Print the alarms and timers, one a line, fields\n"
               "                              separated by tabs: alarm, number, once|daily|\n"
               "                              weekly|yearly, YYYY-MM-DD or -, HH:MM or -,\n"
               "                              message; timer, number, countdown|stopwatch,\n"
               "                              running|paused|finished, H:MM:SS, message.\n"
               "  --sync, --options, --calendar, --timers, --new-alarm, --new-timer, --quit\n"
               "                              Run the clock's command of that name.\n"
               "Qt's own options (-display, -platform, -style, -session, ...) are passed on.\n"
               "\n"
               "Files:\n"
               "  Settings       %1\n"
               "  Shipped files  sounds, themes.ini, formats.ini and HELP: beside the program,\n"
               "                 or in <prefix>/share/horvel when installed in <prefix>/bin\n"
               "  Own files      themes.ini and timers.ini: beside the program; installed, or\n"
               "                 where that folder is not writable, in %2\n")
        .arg(settings, userData);
}

// Converts to the local 8-bit encoding before writing; fputs adds no newline, so every caller ends
// its text itself.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt's own -sync (X11 in synchronous mode) and the request --sync share a name: the request is
// the double-dash spelling.
const QString SyncRequest = QStringLiteral("--sync");

// A request option: its name without dashes, the RemoteMethod name it maps to, and whether it
// reads a value. The method is held by pointer so that requestOf can tell Sync by identity.
struct RequestOption {
    const char* name;
    const QString* method;
    bool takesTime; // its value, then an optional message
};

// The order in which requestOf checks the options. "sync" is listed but never registered with the
// parser, because Qt's flag already holds that name.
const RequestOption RequestOptions[] = {
    {"timer", &RemoteMethod::AddTimer, true},      {"alarm", &RemoteMethod::AddAlarm, true},
    {"list", &RemoteMethod::List, false},          {"sync", &RemoteMethod::Sync, false},
    {"options", &RemoteMethod::Options, false},    {"calendar", &RemoteMethod::Calendar, false},
    {"timers", &RemoteMethod::Timers, false},      {"new-alarm", &RemoteMethod::NewAlarm, false},
    {"new-timer", &RemoteMethod::NewTimer, false}, {"quit", &RemoteMethod::Quit, false},
};

// A value-taking option gets a value name, so the parser reads the next argument as its value,
// e.g. "--timer 10m".
QCommandLineOption requestOption(const RequestOption& option) {
    return option.takesTime ? QCommandLineOption(QString::fromLatin1(option.name), QString(),
                                                 QStringLiteral("value"))
                            : QCommandLineOption(QString::fromLatin1(option.name));
}

// The request the options ask for; an error text when they ask for more than one, or it does
// not read. The message may be given as several words.
std::optional<RemoteRequest> requestOf(const QCommandLineParser& parser,
                                       const QStringList& arguments, QString& error) {
    std::optional<RemoteRequest> request;
    for (const RequestOption& option : RequestOptions) {
        const QString name = QString::fromLatin1(option.name);
        // The parser cannot tell the request from Qt's flag, because ParseAsLongOptions reads
        // -sync and --sync alike. So Sync counts only when the exact argument "--sync" is present.
        const bool isSync = option.method == &RemoteMethod::Sync;
        if (isSync ? !arguments.contains(SyncRequest) : !parser.isSet(name))
            continue;
        // Each table row is checked once, so "--list --list" is one request, while "--list --quit"
        // is refused.
        if (request) {
            error = QStringLiteral("one request at a time");
            return std::nullopt;
        }
        // A value-taking request carries two arguments: the value, then every positional word
        // joined by spaces. For example, "--alarm 7:30 Wake up now" gives {"7:30", "Wake up now"};
        // with no words the message is empty.
        request = RemoteRequest{*option.method, {}};
        if (option.takesTime)
            request->arguments << parser.value(name) << parser.positionalArguments().join(u' ');
    }
    if (!request)
        return std::nullopt;
    // Only value-taking requests have two arguments, so this tells whether the positional words
    // were already used as the message.
    const bool takesMessage = request->arguments.size() == 2;
    // For example, "--quit now" is refused as "unexpected argument 'now'"; a long word is cut to
    // 40 characters.
    if (!takesMessage && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("unexpected argument '%1'")
                    .arg(parser.positionalArguments().constFirst().left(40));
    else
        error = RemoteRequestError(*request);
    // Any error text, from either check, drops the request.
    return error.isEmpty() ? request : std::nullopt;
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments,
                                     std::optional<RemoteRequest>& request) {
    QCommandLineParser parser;
    // Qt's options are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are registered only so that the parser accepts them; their values are not read
    // here.
    for (const char* name : QtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    for (const RequestOption& option : RequestOptions)
        if (option.method != &RemoteMethod::Sync)
            parser.addOption(requestOption(option));

    // parse() fails on an unknown option or a missing value; requests are read only when it
    // succeeded.
    const bool parsed = parser.parse(arguments);
    // Help and version win over requests: "--help --timer 5m" never builds the timer request and
    // prints the help below.
    if (parsed && !parser.isSet(help) && !parser.isSet(version)) {
        QString error;
        request = requestOf(parser, arguments, error);
        if (!error.isEmpty()) {
            print(stderr, QStringLiteral("horvel: ") + error + u'\n');
            return 2;
        }
        // A valid request returns here, before the positional-word check below, because requestOf
        // has already used those words as its message.
        if (request)
            return std::nullopt;
    }
    // Reached on a parse failure, with help or version set, or with no request. For example,
    // "horvel foo" prints "Unexpected argument 'foo'." with the usage and gives status 2; so does
    // "horvel --help foo".
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.positionalArguments().isEmpty()
                                  ? parser.errorText()
                                  : QStringLiteral("Unexpected argument '%1'.")
                                        .arg(parser.positionalArguments().constFirst());
        print(stderr, QStringLiteral("horvel: ") + error + u'\n' + usage());
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, usage());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Horvel " HORVEL_VERSION "\n"));
        return 0;
    }
    // No request, no help and nothing wrong: the clock starts normally.
    return std::nullopt;
}

int HandToRunningClock(const RemoteRequest& request, RemoteCaller& caller) {
    const RemoteAnswer answer = caller.call(request);
    // The answer's text is printed as given, with no newline added.
    if (answer.outcome == RemoteAnswer::Taken) {
        print(stdout, answer.text);
        return 0;
    }
    print(stderr, QStringLiteral("horvel: ") + answer.text + u'\n');
    // Every outcome other than Taken and BadArguments gives status 1.
    return answer.outcome == RemoteAnswer::BadArguments ? 2 : 1;
}
