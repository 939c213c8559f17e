#include "HorvelVersion.h"
#include "platform/Platform.h"
#include "platform/linux/DBusRemoteCaller.h"
#include "platform/linux/DBusRemoteControl.h"
#include "platform/linux/DesktopDateTimeTool.h"
#include "platform/linux/DesktopShell.h"
#include "platform/linux/LockFileMarker.h"
#include "platform/linux/NiceThreadPriority.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemClockSetter.h"
#include "platform/linux/TimerFdTimeChangeWatcher.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/sdl/SdlSoundDevice.h"
#include "platform/x11/X11GlobalHotkeys.h"
#include "platform/x11/X11WindowPlace.h"
#include "platform/x11/X11WindowSurface.h"

#include <QCoreApplication>
#include <QDir>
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

std::unique_ptr<RemoteControl> createRemoteControl() {
    return std::make_unique<DBusRemoteControl>();
}

std::unique_ptr<RemoteCaller> createRemoteCaller() {
    return std::make_unique<DBusRemoteCaller>();
}

namespace {

ProgramFolder programFolder() {
    const QString exe = QCoreApplication::applicationFilePath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Tests run the real program with its folder moved to a temporary one.
    const QString moved = qEnvironmentVariable("HORVEL_PROGRAM_DIR");
    if (!moved.isEmpty())
        return ProgramFolder(exe, moved, userData, ProgramFolder::Layout::Portable);
    // Installed, the data folder lies where the install rules put it relative to the executable
    // (<prefix>/share/horvel for <prefix>/bin/horvel); the build folder has none.
    const QString beside = QFileInfo(exe).absolutePath();
    const QString data = QDir::cleanPath(beside + u'/' + QStringLiteral(HORVEL_DATA_DIR_FROM_BIN));
    if (QFileInfo(data).isDir())
        return ProgramFolder(exe, data, userData, ProgramFolder::Layout::Installed);
    return ProgramFolder(exe, beside, userData, ProgramFolder::Layout::Portable);
}

} // namespace

Platform createPlatform() {
    return Platform{
        std::make_unique<SystemClock>(),
        std::make_unique<SystemClockSetter>(),
        std::make_unique<XdgAutostart>(),
        std::make_unique<NiceThreadPriority>(),
        std::make_unique<TimerFdTimeChangeWatcher>(),
        std::make_unique<X11GlobalHotkeys>(),
        std::make_unique<SdlSoundDevice>(),
        std::make_unique<DesktopShell>(),
        std::make_unique<X11WindowPlace>(),
        std::make_unique<X11WindowSurface>(),
        std::make_unique<DesktopDateTimeTool>(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
        programFolder()};
}
