#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>

class QMessageBox;
class QWidget;
class Timers;

// The "Timer" boxes that say a countdown has finished, one at a time in the order the countdowns
// finished: the next opens when the one before is closed. A box waits without an event loop of
// its own, so the tick that finished its countdown has returned long before.
class CountdownNotices : public QObject {
    Q_OBJECT
public:
    // `owner`: the window the boxes belong to (the clock window).
    CountdownNotices(Timers& timers, QWidget* owner, QObject* parent = nullptr);
    ~CountdownNotices() override;

    // The box up now, or nullptr.
    QMessageBox* current() const;
    // The messages of the boxes still to come.
    int waiting() const { return int(m_waiting.size()); }

signals:
    // A box was closed: the list is shown.
    void closed();

private:
    void add(const QString& message);
    void showNext();

    QWidget* m_owner;
    std::deque<QString> m_waiting;
    QPointer<QMessageBox> m_box;
};
