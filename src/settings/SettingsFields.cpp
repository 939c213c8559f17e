/*
 * Names every stored setting and ties each name to a Settings member, with the range or check a
 * read value must pass. buildFields() builds the table once, the options first, then HotKey0 to
 * HotKey13, then the rest, and OptionFields() returns it in that order. FindOptionField() looks a
 * name up, SetFieldFromText() parses text into the member by its kind, leaving it unchanged when
 * parsing or the check fails (a time of day excepted), and FieldText() turns the member back into
 * text.
 */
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
// A day: a snooze longer than that is a new alarm.
constexpr int MaxSnoozeMinutes = 1440;

// Fields with two numbers carry an inclusive range; CheckedInteger and CheckedText carry a check
// of their own instead.
std::vector<SettingField> buildFields() {
    using S = Settings;
    using W = WindowSettings;
    using G = GeneralSettings;
    using L = LookSettings;
    using C = ChimeSettings;
    using A = AlarmSettings;
    using T = TimersSettings;
    using H = HotkeySettings;
    using K = CalendarSettings;
    using I = InternetSettings;
    std::vector<SettingField> f = {
        {"Left", MemberOf<&S::window, &W::Left>(), MinPosition, MaxPosition},
        {"Top", MemberOf<&S::window, &W::Top>(), MinPosition, MaxPosition},
        {"Color", CheckedInteger{MemberOf<&S::look, &L::Color>(), ColorValues::IsColorValue}},
        {"FColor", CheckedInteger{MemberOf<&S::look, &L::FColor>(), ColorValues::IsColorValue}},
        {"FSize", MemberOf<&S::look, &L::FSize>(), 1, MaxPointSize},
        {"FCharset", MemberOf<&S::look, &L::FCharset>(), 0, MaxCharset},
        {"FName", MemberOf<&S::look, &L::FName>()},
        {"FontStyle", MemberOf<&S::look, &L::FontStyle>(), 0, 15},
        {"CalFColor",
         CheckedInteger{MemberOf<&S::calendar, &K::CalFColor>(), ColorValues::IsColorValue}},
        {"CalFSize", MemberOf<&S::calendar, &K::CalFSize>(), 1, MaxPointSize},
        {"CalFCharset", MemberOf<&S::calendar, &K::CalFCharset>(), 0, MaxCharset},
        {"CalFName", MemberOf<&S::calendar, &K::CalFName>()},
        {"CalFontStyle", MemberOf<&S::calendar, &K::CalFontStyle>(), 0, 15},
        {"CoolBarVisible", MemberOf<&S::timers, &T::CoolBarVisible>()},
        {"TInterval", MemberOf<&S::window, &W::TInterval>(), 0, 5},
        {"TimerPriority", MemberOf<&S::general, &G::TimerPriority>(), 0, 6},
        {"TimeandDateFormat", MemberOf<&S::window, &W::TimeandDateFormat>()},
        {"Locked", MemberOf<&S::window, &W::Locked>()},
        {"HBeepEnabled", MemberOf<&S::chimes, &C::HBeepEnabled>()},
        {"FileName1", MemberOf<&S::chimes, &C::FileName1>()},
        {"FileName2", MemberOf<&S::chimes, &C::FileName2>()},
        {"FastUpdate", MemberOf<&S::window, &W::FastUpdate>()},
        {"ShowHotkeysHint", MemberOf<&S::hotkeys, &H::ShowHotkeysHint>()},
        {"HBeepTimeProportional", MemberOf<&S::chimes, &C::HBeepTimeProportional>()},
        {"HBeep24HoursFormat", MemberOf<&S::chimes, &C::HBeep24HoursFormat>()},
        {"Anchor", MemberOf<&S::window, &W::Anchor>(), 0, 3},
        {"ScreenResolution.x", MemberOf<&S::window, &W::ScreenResolutionX>(), 1, MaxScreenSide},
        {"ScreenResolution.y", MemberOf<&S::window, &W::ScreenResolutionY>(), 1, MaxScreenSide},
        {"AlarmEnabled", MemberOf<&S::alarms, &A::AlarmEnabled>()},
        {"ShowTrayIcon", MemberOf<&S::general, &G::ShowTrayIcon>()},
        {"StartWithWindows", MemberOf<&S::general, &G::StartWithWindows>()},
        {"HBeepInterval", MemberOf<&S::chimes, &C::HBeepInterval>(), 0, 20},
        {"BlinkColon", MemberOf<&S::window, &W::BlinkColon>()},
        {"TimerVisible", MemberOf<&S::timers, &T::TimerVisible>()},
        {"TimerStyle", MemberOf<&S::look, &L::TimerStyle>(), 0, 2}, // outline, background, shadow
        {"ShadowX", MemberOf<&S::look, &L::ShadowX>(), -MaxShadow, MaxShadow},
        {"ShadowY", MemberOf<&S::look, &L::ShadowY>(), -MaxShadow, MaxShadow},
        {"BGBitMapChecked", MemberOf<&S::look, &L::BGBitMapChecked>()},
        {"FGBitMapChecked", MemberOf<&S::look, &L::FGBitMapChecked>()},
        {"BGBitMapFileName", MemberOf<&S::look, &L::BGBitMapFileName>()},
        {"FGBitMapFileName", MemberOf<&S::look, &L::FGBitMapFileName>()},
        {"BStretch", MemberOf<&S::look, &L::BStretch>()},
        {"FStretch", MemberOf<&S::look, &L::FStretch>()},
        {"FlashAlarm", MemberOf<&S::alarms, &A::FlashAlarm>()},
        {"TrayOneClick", MemberOf<&S::general, &G::TrayOneClick>()},
        {"AskMessage", MemberOf<&S::timers, &T::AskMessage>()},
        {"ShowQuick", MemberOf<&S::hotkeys, &H::ShowQuick>()},
        {"HotKeys", MemberOf<&S::hotkeys, &H::HotKeys>()},
    };
    // HotKey0 to HotKey13 each name a slot of HotKeyTable by index, so HotKey5 reads and writes
    // HotKeyTable[5].
    for (int i = 0; i < HotkeyCount; ++i)
        f.push_back({QStringLiteral("HotKey%1").arg(i), HotKeySlot{i}, 0, MaxShortcutWord});
    const std::vector<SettingField> rest = {
        {"WeekNumbers1", MemberOf<&S::calendar, &K::WeekNumbers1>()},
        {"EuroFormat1", MemberOf<&S::calendar, &K::EuroFormat1>()},
        {"PlayHourly", MemberOf<&S::chimes, &C::PlayHourly>()},
        {"PlayHalfHourly", MemberOf<&S::chimes, &C::PlayHalfHourly>()},
        {"port", MemberOf<&S::internet, &I::port>(), 0, 65535},
        {"server", MemberOf<&S::internet, &I::server>()},
        {"inet_time", MemberOf<&S::internet, &I::inet_time>()},
        {"inet_when", MemberOf<&S::internet, &I::inet_when>(), 0,
         3}, // hourly, daily, weekly, monthly
        {"inet_onstart", MemberOf<&S::internet, &I::inet_onstart>()},
        {"server_id", MemberOf<&S::internet, &I::server_id>(),
         0}, // a negative index reads as 0, its default
        {"inet_enabled", MemberOf<&S::internet, &I::inet_enabled>()},
        {"use_SNTP", MemberOf<&S::internet, &I::use_SNTP>()},
        {"inet_timeout", MemberOf<&S::internet, &I::inet_timeout>(), 0, 100000},
        {"theme_id", MemberOf<&S::look, &L::theme_id>()},
        {"HomePage", MemberOf<&S::general, &G::HomePage>()},
        {"AuthorMail",
         CheckedText{MemberOf<&S::general, &G::AuthorMail>(), SettingsValues::IsMailAddress}},
        {"AuthorSite",
         CheckedText{MemberOf<&S::general, &G::AuthorSite>(), SettingsValues::IsWebAddress}},
        {"UpdateServer", CheckedText{MemberOf<&S::general, &G::UpdateServer>(),
                                     SettingsValues::IsServerAddressOrEmpty}},
        {"UpdateUser", MemberOf<&S::general, &G::UpdateUser>()},
        {"UpdatePassword", MemberOf<&S::general, &G::UpdatePassword>()},
        {"Monitor", MemberOf<&S::window, &W::Monitor>()},
        {"SnoozeMinutes", MemberOf<&S::alarms, &A::SnoozeMinutes>(), 1, MaxSnoozeMinutes},
    };
    // Appended after the hotkeys, so these names come last in the table.
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

} // namespace

// Built on the first call, under C++'s guarantee for local statics, and never changed afterwards,
// so pointers into it stay valid.
const std::vector<SettingField>& OptionFields() {
    static const std::vector<SettingField> fields = buildFields();
    return fields;
}

// A linear, case-sensitive search; an unknown name gives nullptr.
const SettingField* FindOptionField(const QString& name) {
    const std::vector<SettingField>& fields = OptionFields();
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const SettingField& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// A CheckedInteger answers by its check alone, ignoring min and max; CalFColor's default
// −2147483640 is 0x80000008 as unsigned and falls in the system range. Every other integer must
// lie in the inclusive range, so FSize takes 1 to 500 and refuses 0.
bool TakesInteger(const SettingField& field, int value) {
    if (const auto* checked = std::get_if<CheckedInteger>(&field.target))
        return checked->accepts(value);
    return value >= field.min && value <= field.max;
}

// The visitor copies the target alternative, then writes through it into s.
void SetFieldFromText(const SettingField& field, const QString& text, Settings& s) {
    std::visit(
        [&](auto target) {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, SettingRef<int>>) {
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                // An unparsable number or one out of range leaves the member as it was.
                if (v && TakesInteger(field, *v))
                    target.at(s) = *v;
            } else if constexpr (std::is_same_v<T, CheckedInteger>) {
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                if (v && TakesInteger(field, *v))
                    target.member.at(s) = *v;
            } else if constexpr (std::is_same_v<T, SettingRef<bool>>) {
                // A text that is not a boolean leaves the member unchanged.
                if (const std::optional<bool> v = SettingsValues::ParseBoolean(text))
                    target.at(s) = *v;
            } else if constexpr (std::is_same_v<T, SettingRef<QString>>) {
                // Plain texts take any value, the empty one included.
                target.at(s) = text;
            } else if constexpr (std::is_same_v<T, SettingRef<QTime>>) {
                // A text that is not a time leaves the previous value, which is midnight at start.
                target.at(s) = SettingsValues::ParseTimeOfDay(text).value_or(QTime(0, 0));
            } else if constexpr (std::is_same_v<T, CheckedText>) {
                // A text the check refuses leaves the member unchanged.
                if (target.accepts(text))
                    target.member.at(s) = text;
            } else {
                // Here the target is a hotkey slot, written into HotKeyTable at its index after
                // the same range check as other integers.
                const std::optional<int> v = SettingsValues::ParseInteger(text);
                if (v && TakesInteger(field, *v))
                    s.hotkeys.HotKeyTable[size_t(target.index)] = *v;
            }
        },
        field.target);
}

// Writes each value without checking it again; plain and checked texts come back exactly as
// stored.
QString FieldText(const SettingField& field, const Settings& s) {
    return std::visit(
        [&](auto target) -> QString {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, SettingRef<int>>)
                return SettingsValues::IntegerText(target.of(s));
            else if constexpr (std::is_same_v<T, SettingRef<bool>>)
                return SettingsValues::BooleanText(target.of(s));
            else if constexpr (std::is_same_v<T, SettingRef<QString>>)
                return target.of(s);
            else if constexpr (std::is_same_v<T, SettingRef<QTime>>)
                return SettingsValues::TimeOfDayText(target.of(s));
            else if constexpr (std::is_same_v<T, CheckedText>)
                return target.member.of(s);
            else if constexpr (std::is_same_v<T, CheckedInteger>)
                return SettingsValues::IntegerText(target.member.of(s));
            else
                return SettingsValues::IntegerText(s.hotkeys.HotKeyTable[size_t(target.index)]);
        },
        field.target);
}
