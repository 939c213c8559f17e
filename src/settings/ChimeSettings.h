#pragma once

#include <QString>
#include <tuple>

// The hourly and half-hourly chimes.
struct ChimeSettings {
    bool HBeepEnabled = true; // the minute tick runs at all
    bool PlayHourly = true;
    bool PlayHalfHourly = false;
    QString FileName1;                  // the hourly sound
    QString FileName2;                  // the half-hourly sound
    bool HBeepTimeProportional = false; // strike the hour
    bool HBeep24HoursFormat = false;    // count 13 to 23 as such
    int HBeepInterval = 0;              // pause after each strike, in tenths of a second

    auto tied() const {
        return std::tie(HBeepEnabled, PlayHourly, PlayHalfHourly, FileName1, FileName2,
                        HBeepTimeProportional, HBeep24HoursFormat, HBeepInterval);
    }
    bool operator==(const ChimeSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const ChimeSettings& o) const { return !(*this == o); }
};
