#pragma once

#include "app/MonitorPlacement.h"

#include <QObject>

class QScreen;

// Tells when the monitors change: one added or removed, the primary another, one resized or
// moved. A change comes from Qt as several signals, some before its list of screens is up to
// date; they are answered once, from the event loop, after all of them.
class MonitorWatch : public QObject {
    Q_OBJECT

public:
    explicit MonitorWatch(QObject* parent = nullptr);

    // The monitors as they are, the primary first.
    static QList<MonitorArea> monitors();
    // The same, less what panels and docks take.
    static QList<MonitorArea> workAreas();

signals:
    void changed();

private:
    void Watch(QScreen* screen);
    void Note();

    bool m_pending = false;
};
