#pragma once

#include "settings/Settings.h"

#include <QString>
#include <climits>
#include <variant>
#include <vector>

// The values of the "Options" section, in the order the save writes them. Each names the member
// of Settings it holds; an integer outside [min, max] reads as its default.
struct HotKeySlot {
    int index;
};

// A text that only takes values `accepts` allows.
struct CheckedText {
    QString Settings::*member;
    bool (*accepts)(const QString&);
};

// An integer that only takes values `accepts` allows, for a set no single range describes; the
// field's min and max are not used.
struct CheckedInteger {
    int Settings::*member;
    bool (*accepts)(int);
};

using SettingTarget = std::variant<int Settings::*, bool Settings::*, QString Settings::*,
                                   QTime Settings::*, HotKeySlot, CheckedText, CheckedInteger>;

struct SettingField {
    QString name;
    SettingTarget target;
    int min = INT_MIN;
    int max = INT_MAX;
};

const std::vector<SettingField>& OptionFields();
// The field of that name, or none. Themes keep some of the same values and take their ranges
// from here.
const SettingField* FindOptionField(const QString& name);
// Whether an integer field takes the value: within [min, max], or what `accepts` allows.
bool TakesInteger(const SettingField& field, int value);

// Sets the field from its stored text. A malformed or out-of-range text leaves it as it is, but
// for a time of day, which falls back to midnight.
void SetFieldFromText(const SettingField& field, const QString& text, Settings& settings);
// The field's value as it is stored.
QString FieldText(const SettingField& field, const Settings& settings);
