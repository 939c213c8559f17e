#include "DesktopDateTimeTool.h"
#include "DesktopShell.h"
#include "HorvelVersion.h"
#include "LockFileMarker.h"
#include "NiceThreadPriority.h"
#include "Platform.h"
#include "SdlSoundDevice.h"
#include "SystemClock.h"
#include "TimerFdTimeChangeWatcher.h"
#include "X11GlobalHotkeys.h"
#include "X11WindowPlace.h"
#include "XdgAutostart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

void PrepareWindowSystem() {
    // Under a Wayland session the clock runs through XWayland, where global hotkeys, staying on
    // top and placing its own window keep working.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

std::unique_ptr<SingleInstanceMarker> createSingleInstanceMarker() {
    return std::make_unique<LockFileMarker>();
}

Platform createPlatform() {
    const QString exe = QCoreApplication::applicationFilePath();
    // Tests run the real program with its folder moved to a temporary one.
    QString folder = qEnvironmentVariable("HORVEL_PROGRAM_DIR");
    if (folder.isEmpty())
        folder = QFileInfo(exe).absolutePath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Platform{
        std::make_unique<SystemClock>(),
        std::make_unique<XdgAutostart>(),
        std::make_unique<NiceThreadPriority>(),
        std::make_unique<TimerFdTimeChangeWatcher>(),
        std::make_unique<X11GlobalHotkeys>(),
        std::make_unique<SdlSoundDevice>(),
        std::make_unique<DesktopShell>(),
        std::make_unique<X11WindowPlace>(),
        std::make_unique<DesktopDateTimeTool>(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
        ProgramFolder(exe, folder, userData, {QStringLiteral(HORVEL_DATA_DIR)})};
}
