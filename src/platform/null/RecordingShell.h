#pragma once

#include "Shell.h"

// Remembers what it was asked to open or start, for tests. Starts and opens nothing.
class RecordingShell final : public Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool openUrl(const QUrl& url) override {
        opened << url;
        return result;
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return result;
    }

    QList<QUrl> opened;
    QList<Start> started;
    bool result = true;
};
