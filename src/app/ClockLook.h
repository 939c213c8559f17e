#pragma once

#include "face/FaceLook.h"
#include "settings/Settings.h"

// The clock font and the face's look as the settings keep them, and back.
void StoreClockFont(const QFont& font, const QColor& color, Settings& settings);
FaceLook LookFromSettings(const Settings& settings);
// The look's settings (font, colours, style, pictures, theme) from one record into another.
void CopyLook(const Settings& from, Settings& to);
