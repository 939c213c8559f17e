#pragma once

#include "settings/Settings.h"

class AlarmEditing;
class AlarmList;
class Clock;
class ProgramFolder;
class QColor;
class QFont;

#include <QString>

// What the Options dialog needs of the running clock. The dialog edits its controls only; Apply
// hands the edited record back, and the clock takes what changed.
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
    // The alarm list, edited in place by the Alarms page, and its editor.
    virtual AlarmList& alarmList() = 0;
    virtual AlarmEditing& alarmEditing() = 0;

    // Takes the edited record into the running clock. `hidden` is the dialog's "Hidden" box;
    // `save` is false while a theme is being tried, when nothing is written.
    virtual void ApplyOptions(const Settings& edited, bool hidden, bool save) = 0;

    // The stored chime settings play the hourly sound struck for the current hour.
    virtual void PlayHourChime(const QString& fileName) = 0;
    virtual void PlaySoundFile(const QString& fileName, int count, int delayMs) = 0;
    // The folder where bare sound names are looked up.
    virtual QString programFolder() const = 0;
    // Where a shipped file (formats.ini, themes.ini) is read from.
    virtual QString shippedFile(const QString& name) const = 0;
    virtual const ProgramFolder& folder() const = 0;
    // The font chooser's or the theme editor's Apply: the clock font, shown at once.
    virtual void applyClockFont(const QFont& font, const QColor& color) = 0;
    // The user's manual, with the desktop's default handler.
    virtual void openHelp() = 0;
};
