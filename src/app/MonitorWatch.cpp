/*
 * Reports monitor changes as a single changed signal and lists the screens as MonitorArea values,
 * primary first. Each screen, whether present at construction or added later, has its
 * geometryChanged connected to Note, as do the application-wide add, remove and primary-change
 * signals.
 */
#include "app/MonitorWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace {

template <typename Area> QList<MonitorArea> Areas(Area area) {
    QList<MonitorArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const MonitorArea monitor{screen->name(), area(*screen)};
        // The primary goes to the front and the other screens keep Qt's order.
        if (screen == primary)
            areas.prepend(monitor);
        else
            areas.append(monitor);
    }
    return areas;
}

} // namespace

MonitorWatch::MonitorWatch(QObject* parent) : QObject(parent) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        Watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        Note();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &MonitorWatch::Note);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &MonitorWatch::Note);
}

QList<MonitorArea> MonitorWatch::monitors() {
    return Areas([](const QScreen& screen) { return screen.geometry(); });
}

QList<MonitorArea> MonitorWatch::workAreas() {
    return Areas([](const QScreen& screen) { return screen.availableGeometry(); });
}

void MonitorWatch::Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &MonitorWatch::Note);
}

void MonitorWatch::Note() {
    // exchange returns the old flag, so a Note while a call is already queued does nothing. The
    // queued call clears the flag before emitting, so a later change queues a new one.
    if (std::exchange(m_pending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        emit changed();
    });
}
