#pragma once

#include "settings/Settings.h"

class Clock;
class ProgramFolder;
class QColor;
class QFont;

#include <QString>

// What the Options dialog and its shared pages need of the running clock. The dialog edits its
// pages only; Apply hands the edited record back, and the clock takes what changed.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    virtual const Settings& settings() const = 0;
    // The clock's state that the record does not hold while it runs.
    virtual bool isLocked() const = 0;
    virtual bool isHidden() const = 0;
    virtual int priorityIndex() const = 0;
    virtual QString clockText() const = 0;
    virtual const Clock& clock() const = 0;
    virtual int refreshInterval() const = 0;

    // Takes the edited record into the running clock. `save` is false while a theme is being
    // tried, when nothing is written.
    virtual void ApplyOptions(const Settings& edited, bool save) = 0;

    // The folder where bare file names (sounds, pictures) are looked up.
    virtual QString programFolder() const = 0;
    // Where a shipped file (formats.ini, themes.ini) is read from.
    virtual QString shippedFile(const QString& name) const = 0;
    virtual const ProgramFolder& folder() const = 0;
    // The font chooser's or the theme editor's Apply: the clock font, shown at once.
    virtual void applyClockFont(const QFont& font, const QColor& color) = 0;
    // The user's manual, with the desktop's default handler.
    virtual void openHelp() = 0;
};
