#include "alarms/AlarmNotifier.h"

#include "alarms/AlarmRec.h"
#include "media/CommandLauncher.h"

#include <QMessageBox>
#include <algorithm>

AlarmNotifier::AlarmNotifier(CommandLauncher& launcher, QObject* parent)
    : QObject(parent), m_launcher(launcher) {
    Timer2.setSingleShot(true);
    Timer2.setInterval(RestoreDelayMs);
    connect(&Timer2, &QTimer::timeout, this, &AlarmNotifier::Timer2Timer);
}

AlarmNotifier::~AlarmNotifier() {
    closeAll();
}

void AlarmNotifier::FireAlarm(const AlarmRec& record) {
    // The sound starts before the window opens and plays on while it is up.
    m_launcher.RunCommand(record.command());
    emit raiseRequested();
    if (m_flashAllowed && !m_flashing) {
        m_flashing = true;
        emit flashingChanged(true);
    }
    if (!record.message().isEmpty())
        showMessage(record);
    if (m_flashing && m_messages.empty()) {
        m_flashing = false;
        emit flashingChanged(false);
    }
}

void AlarmNotifier::showMessage(const AlarmRec& record) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), record.message(),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AlarmMessage"));
    // The user's words as they are: "<Alarm Message!>" is not a tag.
    box.setTextFormat(Qt::PlainText);
    // A small window above all others, without a close box: OK (or Esc) answers it.
    box.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint);
    if (record.autoClosingMessage()) {
        auto* autoClose = new QTimer(&box);
        autoClose->setSingleShot(true);
        autoClose->setTimerType(Qt::PreciseTimer); // a coarse timer may end it 250 ms early
        connect(autoClose, &QTimer::timeout, &box, [&box] { box.done(QMessageBox::Ok); });
        autoClose->start(AutoCloseMs);
    }
    m_messages.emplace_back(&box);
    box.exec();
    m_messages.erase(std::find(m_messages.begin(), m_messages.end(), &box));
    Timer2.start();
}

void AlarmNotifier::closeAll() {
    for (const QPointer<QMessageBox>& box : m_messages)
        if (box)
            box->done(QMessageBox::Ok);
}

void AlarmNotifier::Timer2Timer() {
    emit restoreRequested();
}
