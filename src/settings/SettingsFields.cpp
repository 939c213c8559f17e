#include "settings/SettingsFields.h"

#include "settings/ColorValue.h"
#include "settings/SettingsValues.h"

#include <algorithm>

namespace {

// What a screen can be: X11 keeps coordinates and sizes in 16 bits. Within these, no sum of a
// position and a change of screen size can overflow.
constexpr int MinPosition = -32768;
constexpr int MaxPosition = 32767;
constexpr int MaxScreenSide = 32767;
// Larger than the font dialog offers, small enough for a face the size of a screen.
constexpr int MaxPointSize = 500;
// The theme editor's range.
constexpr int MaxShadow = 10;
// A character set number is a byte.
constexpr int MaxCharset = 255;
// A shortcut word is 16 bits.
constexpr int MaxShortcutWord = 0xFFFF;

std::vector<SettingField> buildFields() {
    using S = Settings;
    std::vector<SettingField> f = {
        {"Left", &S::Left, MinPosition, MaxPosition},
        {"Top", &S::Top, MinPosition, MaxPosition},
        {"Color", CheckedInteger{&S::Color, ColorValues::IsColorValue}},
        {"FColor", CheckedInteger{&S::FColor, ColorValues::IsColorValue}},
        {"FSize", &S::FSize, 1, MaxPointSize},
        {"FCharset", &S::FCharset, 0, MaxCharset},
        {"FName", &S::FName},
        {"FontStyle", &S::FontStyle, 0, 15},
        {"CalFColor", CheckedInteger{&S::CalFColor, ColorValues::IsColorValue}},
        {"CalFSize", &S::CalFSize, 1, MaxPointSize},
        {"CalFCharset", &S::CalFCharset, 0, MaxCharset},
        {"CalFName", &S::CalFName},
        {"CalFontStyle", &S::CalFontStyle, 0, 15},
        {"CoolBarVisible", &S::CoolBarVisible},
        {"TInterval", &S::TInterval, 0, 5},
        {"TimerPriority", &S::TimerPriority, 0, 6},
        {"TimeandDateFormat", &S::TimeandDateFormat},
        {"Locked", &S::Locked},
        {"HBeepEnabled", &S::HBeepEnabled},
        {"FileName1", &S::FileName1},
        {"FileName2", &S::FileName2},
        {"FastUpdate", &S::FastUpdate},
        {"ShowHotkeysHint", &S::ShowHotkeysHint},
        {"HBeepTimeProportional", &S::HBeepTimeProportional},
        {"HBeep24HoursFormat", &S::HBeep24HoursFormat},
        {"Anchor", &S::Anchor, 0, 3},
        {"ScreenResolution.x", &S::ScreenResolutionX, 1, MaxScreenSide},
        {"ScreenResolution.y", &S::ScreenResolutionY, 1, MaxScreenSide},
        {"AlarmEnabled", &S::AlarmEnabled},
        {"ShowTrayIcon", &S::ShowTrayIcon},
        {"StartWithWindows", &S::StartWithWindows},
        {"HBeepInterval", &S::HBeepInterval, 0, 20},
        {"BlinkColon", &S::BlinkColon},
        {"TimerVisible", &S::TimerVisible},
        {"TimerStyle", &S::TimerStyle, 0, 2}, // outline, background, shadow
        {"ShadowX", &S::ShadowX, -MaxShadow, MaxShadow},
        {"ShadowY", &S::ShadowY, -MaxShadow, MaxShadow},
        {"BGBitMapChecked", &S::BGBitMapChecked},
        {"FGBitMapChecked", &S::FGBitMapChecked},
        {"BGBitMapFileName", &S::BGBitMapFileName},
        {"FGBitMapFileName", &S::FGBitMapFileName},
        {"BStretch", &S::BStretch},
        {"FStretch", &S::FStretch},
        {"FlashAlarm", &S::FlashAlarm},
        {"TrayOneClick", &S::TrayOneClick},
        {"AskMessage", &S::AskMessage},
        {"ShowQuick", &S::ShowQuick},
        {"HotKeys", &S::HotKeys},
    };
    for (int i = 0; i < int(Settings{}.HotKeyTable.size()); ++i)
        f.push_back({QStringLiteral("HotKey%1").arg(i), HotKeySlot{i}, 0, MaxShortcutWord});
    const std::vector<SettingField> rest = {
        {"WeekNumbers1", &S::WeekNumbers1},
        {"EuroFormat1", &S::EuroFormat1},
        {"PlayHourly", &S::PlayHourly},
        {"PlayHalfHourly", &S::PlayHalfHourly},
        {"port", &S::port, 0, 65535},
        {"server", &S::server},
        {"inet_time", &S::inet_time},
        {"inet_when", &S::inet_when, 0, 3}, // hourly, daily, weekly, monthly
        {"inet_onstart", &S::inet_onstart},
        {"server_id", &S::server_id, 0}, // a negative index reads as 0, its default
        {"inet_enabled", &S::inet_enabled},
        {"use_SNTP", &S::use_SNTP},
        {"inet_timeout", &S::inet_timeout, 0, 100000},
        {"theme_id", &S::theme_id},
        {"HomePage", &S::HomePage},
        {"AuthorMail", CheckedText{&S::AuthorMail, SettingsValues::IsMailAddress}},
        {"AuthorSite", CheckedText{&S::AuthorSite, SettingsValues::IsWebAddress}},
        {"UpdateServer", CheckedText{&S::UpdateServer, SettingsValues::IsServerAddressOrEmpty}},
        {"UpdateUser", &S::UpdateUser},
        {"UpdatePassword", &S::UpdatePassword},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

} // namespace

const std::vector<SettingField>& OptionFields() {
    static const std::vector<SettingField> fields = buildFields();
    return fields;
}

const SettingField* FindOptionField(const QString& name) {
    const std::vector<SettingField>& fields = OptionFields();
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const SettingField& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

bool TakesInteger(const SettingField& field, int value) {
    if (const auto* checked = std::get_if<CheckedInteger>(&field.target))
        return checked->accepts(value);
    return value >= field.min && value <= field.max;
}

void SetFieldFromText(const SettingField& field, const QString& text, Settings& s) {
    std::visit(
        [&](auto target) {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, int Settings::*>) {
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                if (v && TakesInteger(field, *v))
                    s.*target = *v;
            } else if constexpr (std::is_same_v<T, CheckedInteger>) {
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                if (v && TakesInteger(field, *v))
                    s.*target.member = *v;
            } else if constexpr (std::is_same_v<T, bool Settings::*>) {
                if (const std::optional<bool> v = SettingsValues::ParseBoolean(text))
                    s.*target = *v;
            } else if constexpr (std::is_same_v<T, QString Settings::*>) {
                s.*target = text;
            } else if constexpr (std::is_same_v<T, QTime Settings::*>) {
                // A text that is not a time leaves the previous value, which is midnight at start.
                s.*target = SettingsValues::ParseTimeOfDay(text).value_or(QTime(0, 0));
            } else if constexpr (std::is_same_v<T, CheckedText>) {
                if (target.accepts(text))
                    s.*target.member = text;
            } else {
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                if (v && TakesInteger(field, *v))
                    s.HotKeyTable[size_t(target.index)] = *v;
            }
        },
        field.target);
}

QString FieldText(const SettingField& field, const Settings& s) {
    return std::visit(
        [&](auto target) -> QString {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, int Settings::*>)
                return SettingsValues::IntegerText(s.*target);
            else if constexpr (std::is_same_v<T, bool Settings::*>)
                return SettingsValues::BooleanText(s.*target);
            else if constexpr (std::is_same_v<T, QString Settings::*>)
                return s.*target;
            else if constexpr (std::is_same_v<T, QTime Settings::*>)
                return SettingsValues::TimeOfDayText(s.*target);
            else if constexpr (std::is_same_v<T, CheckedText>)
                return s.*target.member;
            else if constexpr (std::is_same_v<T, CheckedInteger>)
                return SettingsValues::IntegerText(s.*target.member);
            else
                return SettingsValues::IntegerText(s.HotKeyTable[size_t(target.index)]);
        },
        field.target);
}
