/*
 * Queues the messages of finished countdowns and shows them one at a time in non-blocking,
 * application-modal boxes. Each finished row's caption joins the queue, and a box opens only when
 * none is up. Closing a box emits closed and opens the next.
 */
#include "timers/CountdownNotices.h"

#include "timers/Timers.h"

#include <QMessageBox>

CountdownNotices::CountdownNotices(Timers& timers, QWidget* owner, QObject* parent)
    : QObject(parent), m_owner(owner) {
    // The caption is read when finished fires, so a row edited afterwards does not change a
    // message already queued.
    connect(&timers, &Timers::finished, this,
            [this, &timers](int row) { add(timers.at(row).Caption); });
}

// m_box is a QPointer, so a box Qt has already destroyed reads as null here.
CountdownNotices::~CountdownNotices() {
    delete m_box;
}

QMessageBox* CountdownNotices::current() const {
    return m_box;
}

void CountdownNotices::add(const QString& message) {
    m_waiting.push_back(message);
    if (!m_box)
        showNext();
}

void CountdownNotices::showNext() {
    if (m_waiting.empty())
        return;
    m_box = new QMessageBox(QMessageBox::Information, tr("Timer"), m_waiting.front(),
                            QMessageBox::Ok, m_owner);
    m_waiting.pop_front();
    m_box->setTextFormat(Qt::PlainText);
    // Modal to the whole program, as a box that waited in its own loop was.
    m_box->setWindowModality(Qt::ApplicationModal);
    // deleteLater, because this runs inside the box's own signal. m_box is cleared before
    // showNext, so showNext can open the next box at once.
    connect(m_box, &QDialog::finished, this, [this] {
        m_box->deleteLater();
        m_box = nullptr;
        emit closed();
        showNext();
    });
    m_box->show();
}
