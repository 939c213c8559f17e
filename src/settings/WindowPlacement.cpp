/*
 * Saves and restores a window's place as four decimal values in a section of the settings key.
 * Restore uses the stored place only when all four values parse, the size is positive and the
 * place overlaps some screen's available area.
 */
#include "settings/WindowPlacement.h"

#include "settings/SettingsValues.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <optional>

namespace WindowPlacement {
namespace {

const char* const Names[] = {"Left", "Top", "Width", "Height"};

std::optional<QRect> storedRect(QSettings& key, const QString& section) {
    int values[4];
    for (int i = 0; i < 4; ++i) {
        // A missing value turns into empty text here, and ParseInteger rejects that, so any
        // missing value means no stored place.
        const std::optional<int> value = SettingsValues::ParseInteger(
            key.value(section + u'/' + QLatin1String(Names[i])).toString());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    // A width or height of zero or less counts as no stored place.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

bool onSomeScreen(const QRect& rect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen->availableGeometry().intersects(rect))
            return true;
    return false;
}

} // namespace

void Restore(QSettings& key, const QString& section, QWidget& window) {
    const std::optional<QRect> rect = storedRect(key, section);
    if (rect && onSomeScreen(*rect)) {
        window.resize(rect->size());
        window.move(rect->topLeft());
        return;
    }
    const QRect area = window.screen()->availableGeometry();
    // Centred at its current size. A 400 by 300 window on an area centred at (960, 540) moves to
    // (760, 390).
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void Store(QSettings& key, const QString& section, const QWidget& window) {
    const int values[4] = {window.x(), window.y(), window.width(), window.height()};
    for (int i = 0; i < 4; ++i)
        key.setValue(section + u'/' + QLatin1String(Names[i]),
                     SettingsValues::IntegerText(values[i]));
}

} // namespace WindowPlacement
