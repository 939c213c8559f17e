#pragma once

#include "format/FormatLocale.h"

#include <QString>
#include <array>

class AlarmRec;

// The seven lines that spell out one alarm under the list, and the hints of the first two (the
// whole message and command, which a line may be too narrow for). A tab separates a line's
// caption from its value.
struct AlarmInfoLines {
    static constexpr int Count = 7;
    std::array<QString, Count> lines;
    QString messageHint;
    QString commandHint;
};

// The lines of `record`, or the bare captions when no alarm is selected (null).
AlarmInfoLines AlarmInfo(const AlarmRec* record, const FormatLocale& locale);

// The caption of a recurrence, as the editor's radio group and the lines show it.
QString RecurrenceText(int recurrence);
