#pragma once

#include "Settings.h"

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

using SettingTarget = std::variant<int Settings::*, bool Settings::*, QString Settings::*,
                                   QTime Settings::*, HotKeySlot, CheckedText>;

struct SettingField {
    QString name;
    SettingTarget target;
    int min = INT_MIN;
    int max = INT_MAX;
};

const std::vector<SettingField>& OptionFields();

// Sets the field from its stored text. A malformed or out-of-range text leaves it as it is, but
// for a time of day, which falls back to midnight.
void SetFieldFromText(const SettingField& field, const QString& text, Settings& settings);
// The field's value as it is stored.
QString FieldText(const SettingField& field, const Settings& settings);
