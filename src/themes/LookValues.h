#pragma once

#include <QColor>
#include <QFont>
#include <QString>

struct Settings;

// The values that make up the clock's look, as the settings and themes store them. The defaults
// are those a theme gets for a value that is missing or not a number; the settings store has
// its own defaults for the same names.
struct LookValues {
    int Color = 0xFF0000; // window ("border") colour, 0x00BBGGRR or a system colour
    QString FName = QStringLiteral("Arial");
    int FColor = 0xFFFFFF; // font colour
    int FSize = 14;        // points
    int FCharset = 1;      // the operating system's character set number, carried along
    int FontStyle = 3;     // bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out
    int TimerStyle = 0;    // 0 outline, 1 background, 2 shadow
    int ShadowX = 4;
    int ShadowY = 4;
    bool BGBitMapChecked = false;
    bool FGBitMapChecked = false;
    QString BGBitMapFileName;
    QString FGBitMapFileName;
    bool BStretch = false;
    bool FStretch = false;

    // The font the name, size and style bits describe, and back (the character set stays).
    QFont font() const;
    void setFont(const QFont& font);
    QColor fontColor() const;
    QColor borderColor() const;

    static LookValues FromSettings(const Settings& settings);
    void storeInto(Settings& settings) const;

    bool operator==(const LookValues& other) const;
    bool operator!=(const LookValues& other) const { return !(*this == other); }
};
