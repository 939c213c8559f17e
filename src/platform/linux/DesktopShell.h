#pragma once

#include "Shell.h"

// Opens through the desktop's default applications and starts programs directly, never through
// /bin/sh.
class DesktopShell final : public Shell {
public:
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};
