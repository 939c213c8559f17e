#pragma once

#include <QObject>

// Tells when the system clock has been set (by the user, a time service or the program itself).
class TimeChangeWatcher : public QObject {
    Q_OBJECT

signals:
    void timeChanged();
};
