#pragma once

#include "platform/Shell.h"

#include <QMap>

// Remembers what it was asked to open or start, for tests. Starts and opens nothing, and answers
// the questions about names from what the test told it.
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
    QString expandHome(const QString& path) const override { return homePaths.value(path, path); }
    QString findProgram(const QString& name) const override { return programsByName.value(name); }
    bool isProgram(const QString& path) const override { return programFiles.contains(path); }

    QList<QUrl> opened;
    QList<Start> started;
    bool result = true;
    // Paths written with the home folder's short form, and what each spells out.
    QMap<QString, QString> homePaths;
    // Bare names, and the program each finds.
    QMap<QString, QString> programsByName;
    // The files that are programs.
    QStringList programFiles;
};
