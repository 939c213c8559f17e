#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The clock's look: the font, the colours, the style, the pictures and the theme chosen. The
// settings file and the themes keep the same values under the same names; a theme has defaults
// of its own for a value that is missing or not a number (themeDefaults()).
struct LookSettings {
    int Color = 0; // window ("border") colour, 0x00BBGGRR or a system colour
    QString FName = QStringLiteral("Arial");
    int FColor = 0xFFFFFF; // font colour
    int FSize = 12;        // points
    int FCharset = 1;      // the operating system's character set number, carried along
    int FontStyle = 3;     // bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out
    int TimerStyle = 0;    // 0 outline, 1 background, 2 shadow
    int ShadowX = 4;
    int ShadowY = 4;
    bool BGBitMapChecked = false;
    QString BGBitMapFileName;
    bool BStretch = false;
    bool FGBitMapChecked = false;
    QString FGBitMapFileName;
    bool FStretch = false;
    QString theme_id = QStringLiteral("default");

    // What a theme gets for the values it does not give.
    static LookSettings themeDefaults();

    // The font the name, size and style bits describe, and back (the character set stays).
    QFont font() const;
    void setFont(const QFont& font);
    QColor fontColor() const;
    QColor borderColor() const;

    bool operator==(const LookSettings& other) const;
    bool operator!=(const LookSettings& other) const { return !(*this == other); }
};
