#pragma once

#include "face/FaceLook.h"
#include "settings/LookSettings.h"

// The clock font into the look's settings, and the face's own look made from them.
void StoreClockFont(const QFont& font, const QColor& color, LookSettings& look);
FaceLook FaceLookOf(const LookSettings& look);
