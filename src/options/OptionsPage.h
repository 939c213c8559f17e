#pragma once

#include <QIcon>
#include <QString>

class QWidget;
struct Settings;

// One page of the Options dialog. Each feature makes the page of its own settings; the session
// registers the pages with the dialog, which shows each behind a button of its page bar, loads
// them at every showing and takes them into the edited settings on Apply.
class OptionsPage {
public:
    virtual ~OptionsPage() = default;

    // The page bar's button: its caption, its hint (also its name for screen readers) and its
    // picture.
    virtual QString caption() const = 0;
    virtual QString hint() const = 0;
    virtual QIcon icon() const = 0;
    // Shown in bold over the page; none when empty.
    virtual QString title() const = 0;
    // The page itself; the dialog takes it over.
    virtual QWidget* widget() = 0;

    // At every showing of the dialog, from the clock's settings.
    virtual void load(const Settings& settings) = 0;
    // Apply: the page's settings into the edited record.
    virtual void store(Settings& edited) = 0;
    // A chosen theme is tried on the clock: what of the page goes with it. All of it, unless the
    // page keeps some for the next full Apply.
    virtual void storeForTrial(Settings& edited) { store(edited); }
    // Cancel or Esc, not the close box: what the page changed outside the record is put back.
    virtual void cancel() {}
    // The dialog was hidden.
    virtual void hidden() {}
    // The program ends: what the page keeps beside the settings (a history) is written.
    virtual void saveAtExit() {}
};
