#pragma once

#include <QString>

class QSettings;
class QWidget;

// Where a window was left: its position and size, kept as the values "Left", "Top", "Width" and
// "Height" of a section of its own in the settings key.
namespace WindowPlacement {

// Puts the window where it was left. When a value is missing or malformed, or the stored place
// lies off every screen, the window keeps its size and is centred on its screen instead.
void Restore(QSettings& key, const QString& section, QWidget& window);
void Store(QSettings& key, const QString& section, const QWidget& window);

} // namespace WindowPlacement
