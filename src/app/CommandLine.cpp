#include "app/CommandLine.h"

#include "HorvelVersion.h"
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
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "sync"};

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

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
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
    return std::nullopt;
}
