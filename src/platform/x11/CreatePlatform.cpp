#include "LockFileMarker.h"
#include "NiceThreadPriority.h"
#include "Platform.h"
#include "SystemClock.h"
#include "TimerFdTimeChangeWatcher.h"
#include "XdgAutostart.h"
#include "HorvelVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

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
    return Platform{std::make_unique<SystemClock>(),
                    std::make_unique<XdgAutostart>(),
                    std::make_unique<NiceThreadPriority>(),
                    std::make_unique<TimerFdTimeChangeWatcher>(),
                    ProgramFolder(exe, folder, userData, {QStringLiteral(HORVEL_DATA_DIR)})};
}
