#pragma once

#include "platform/Shell.h"

// Opens through the desktop's default applications and starts programs directly, never through
// /bin/sh. Names follow the POSIX rules: "~" is the home folder, a name without a "/" is looked up
// on PATH, and a program is a file with execute permission.
class DesktopShell final : public Shell {
public:
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    QString expandHome(const QString& path) const override;
    QString findProgram(const QString& name) const override;
    bool isProgram(const QString& path) const override;
};
