#include "ClockSession.h"
#include "ExitSignals.h"
#include "Platform.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    InstallExitSignalHandlers();
    // A second copy in the same session leaves at once, silently, before touching anything.
    const std::unique_ptr<SingleInstanceMarker> marker = createSingleInstanceMarker();
    if (!marker->acquire(QStringLiteral("HORVEL_MAP")))
        return 0;

    PrepareWindowSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Horvel"));
    QApplication::setOrganizationName(QStringLiteral("VelmontDev"));
    QApplication::setQuitOnLastWindowClosed(false);

    Platform platform = createPlatform();
    ClockSession session(platform);

    const std::unique_ptr<ExitSignals> exitSignals = createExitSignals();
    QObject::connect(exitSignals.get(), &ExitSignals::exitRequested, &session,
                     &ClockSession::Exit1Click);
    QObject::connect(exitSignals.get(), &ExitSignals::sessionEnding, &session,
                     &ClockSession::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &session,
                     [&session](QSessionManager&) { session.EndSession(); });
    return app.exec();
}
