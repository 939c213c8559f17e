#include "app/ClockRequests.h"
#include "app/ClockSession.h"
#include "app/CommandLine.h"
#include "app/Translations.h"
#include "platform/ExitSignals.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QLocale>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    // Set before any application object: --help names the folders that follow from them.
    QApplication::setApplicationName(QStringLiteral("Horvel"));
    QApplication::setOrganizationName(QStringLiteral("VelmontDev"));
    // --version and --help answer without a display, the settings or the marker.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<RemoteRequest> request;
    if (const std::optional<int> status = AnswerCommandLine(arguments, request))
        return *status;
    // A request goes to the running clock, which this process never becomes.
    if (request) {
        QCoreApplication caller(argc, argv);
        return HandToRunningClock(*request, *createRemoteCaller());
    }

    InstallExitSignalHandlers();
    // A second copy in the same session leaves at once, silently, before touching anything.
    const std::unique_ptr<SingleInstanceMarker> marker = createSingleInstanceMarker();
    if (!marker->acquire(QStringLiteral("HORVEL_MAP")))
        return 0;

    PrepareWindowSystem();
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window's title on X11.
    QApplication::setQuitOnLastWindowClosed(false);

    Platform platform = createPlatform();
    InstallTranslations(app, platform.folder.folder(), QLocale::system());
    ClockSession session(platform);
    // Scripts reach the clock once it has started; without a session bus it runs on without them.
    ClockRequests requests(session);
    const std::unique_ptr<RemoteControl> remote = createRemoteControl();
    remote->listen(requests);

    const std::unique_ptr<ExitSignals> exitSignals = createExitSignals();
    QObject::connect(exitSignals.get(), &ExitSignals::exitRequested, &session, &ClockSession::exit);
    QObject::connect(exitSignals.get(), &ExitSignals::sessionEnding, &session,
                     &ClockSession::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &session,
                     [&session](QSessionManager&) { session.EndSession(); });
    return app.exec();
}
