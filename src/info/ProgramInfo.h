#pragma once

#include "info/UpdateChecker.h"

#include <QObject>

struct GeneralSettings;
class Shell;

// The Help menu's About box and update check. Both read the settings when they run.
class ProgramInfo : public QObject {
    Q_OBJECT

public:
    ProgramInfo(const GeneralSettings& settings, Shell& shell,
                int checkTimeoutMs = UpdateChecker::DefaultTimeoutMs, QObject* parent = nullptr);

    void ShowAbout();
    // Whether there is a server to ask.
    bool canCheckForNewVersion() const;
    // Asks the server with the waiting panel up, then tells the user what came of it; after the
    // message of a newer version the web site opens.
    void CheckForNewVersion();

private:
    void ShowResult(UpdateChecker::Result result);
    // A message box of the update check: information icon, OK only.
    static void Tell(const QString& message);

    const GeneralSettings& m_settings;
    Shell& m_shell;
    UpdateChecker m_checker;
};
