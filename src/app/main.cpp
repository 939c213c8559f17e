#include "ExitSignals.h"
#include "Platform.h"
#include "TForm15.h"
#include "THorvel.h"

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
    THorvel clock(platform);
    TForm15 hint;
    QObject::connect(&clock, &THorvel::hintRequested, &hint, [&] {
        hint.ShowUnder(clock.screenRect(), clock.MainHotkeysText, clock.QuickHotkeysText,
                       clock.settings().ShowQuick);
    });
    QObject::connect(&clock, &THorvel::hintDismissed, &hint, &QWidget::hide);
    QObject::connect(&hint, &TForm15::expired, &clock, [&clock] { clock.HintShown = false; });

    const std::unique_ptr<ExitSignals> exitSignals = createExitSignals();
    QObject::connect(exitSignals.get(), &ExitSignals::exitRequested, &clock, &THorvel::Exit1Click);
    QObject::connect(exitSignals.get(), &ExitSignals::sessionEnding, &clock, &THorvel::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &clock,
                     [&clock](QSessionManager&) { clock.EndSession(); });
    return app.exec();
}
