#pragma once

#include "settings/Settings.h"

#include <QString>
#include <climits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The values of the "Options" section, in the order the save writes them. Each names the member
// of a slice of Settings it holds; an integer outside [min, max] reads as its default.

// A member of a slice. A pointer to a member of a member cannot be formed, so the field keeps
// the two ways in (see MemberOf).
template <typename T> struct SettingRef {
    T& (*at)(Settings&);
    const T& (*of)(const Settings&);
};

// The member `Member` of the slice `Slice`: MemberOf<&Settings::look, &LookSettings::FSize>().
template <auto Slice, auto Member> auto MemberOf() {
    using T = std::remove_reference_t<decltype(std::declval<Settings&>().*Slice.*Member)>;
    return SettingRef<T>{[](Settings& s) -> T& { return s.*Slice.*Member; },
                         [](const Settings& s) -> const T& { return s.*Slice.*Member; }};
}

struct HotKeySlot {
    int index;
};

// A text that only takes values `accepts` allows.
struct CheckedText {
    SettingRef<QString> member;
    bool (*accepts)(const QString&);
};

// An integer that only takes values `accepts` allows, for a set no single range describes; the
// field's min and max are not used.
struct CheckedInteger {
    SettingRef<int> member;
    bool (*accepts)(int);
};

using SettingTarget = std::variant<SettingRef<int>, SettingRef<bool>, SettingRef<QString>,
                                   SettingRef<QTime>, HotKeySlot, CheckedText, CheckedInteger>;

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
