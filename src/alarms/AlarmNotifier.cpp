#include "alarms/AlarmNotifier.h"

#include "media/CommandLauncher.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <utility>

AlarmNotifier::AlarmNotifier(CommandLauncher& launcher, QObject* parent)
    : QObject(parent), m_launcher(launcher) {
    m_topmostRestorer.setSingleShot(true);
    m_topmostRestorer.setInterval(RestoreDelayMs);
    connect(&m_topmostRestorer, &QTimer::timeout, this, &AlarmNotifier::restoreRequested);
}

AlarmNotifier::~AlarmNotifier() {
    // Quietly: whoever listens to the tray flashing may be gone already.
    for (const Shown& shown : m_messages)
        delete shown.box.data();
}

void AlarmNotifier::ring(std::vector<AlarmRec> due) {
    if (due.empty())
        return;
    std::vector<AlarmRec> taken = takeWaiting(due.front().lastTrigger());
    due.insert(due.end(), std::make_move_iterator(taken.begin()),
               std::make_move_iterator(taken.end()));
    ringInTurn(std::move(due));
    reportShown();
}

void AlarmNotifier::ringWaiting(const AlarmRec::Stamp& minute) {
    ringInTurn(takeWaiting(minute));
    reportShown();
}

std::vector<AlarmRec> AlarmNotifier::takeWaiting(const AlarmRec::Stamp& minute) {
    std::vector<AlarmRec> taken;
    for (Shown& shown : m_messages) {
        std::vector<AlarmRec> kept;
        for (AlarmRec& record : shown.waiting)
            (record.lastTrigger() == minute ? taken : kept).push_back(std::move(record));
        shown.waiting = std::move(kept);
    }
    return taken;
}

void AlarmNotifier::ringInTurn(std::vector<AlarmRec> queue) {
    // Taken from the front as they ring: what is left waits for the message of the one ringing.
    for (auto next = queue.begin(); next != queue.end() && !m_stopped; ++next) {
        const AlarmRec& record = *next;
        // The sound starts before the window opens and plays on while it is up.
        const bool played =
            m_launcher.RunCommand(record.command()) == CommandLauncher::Outcome::Played;
        const quint64 sound = played ? m_launcher.player().soundsStarted() : 0;
        emit raiseRequested();
        if (m_flashAllowed && !m_flashing) {
            m_flashing = true;
            emit flashingChanged(true);
        }
        if (!record.message().isEmpty()) {
            showMessage(record, sound, std::vector<AlarmRec>(next + 1, queue.end()));
            return;
        }
        endFlashingUnlessShown();
    }
}

void AlarmNotifier::showMessage(const AlarmRec& record, quint64 sound,
                                std::vector<AlarmRec> waiting) {
    auto* box = new QMessageBox(QMessageBox::Information, tr("Information"), record.message(),
                                QMessageBox::Ok);
    box->setObjectName(QStringLiteral("AlarmMessage"));
    // Beside OK; a message box presses a button by its letter alone, so S snoozes. Enter and Esc
    // stay OK's.
    QPushButton* snoozeButton = box->addButton(tr("&Snooze"), QMessageBox::ActionRole);
    snoozeButton->setObjectName(QStringLiteral("SnoozeButton"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // The user's words as they are: "<Alarm Message!>" is not a tag.
    box->setTextFormat(Qt::PlainText);
    // Modal to the whole program, as a dialog in a loop of its own would be: open() would make it
    // modal to a parent it does not have, which holds nothing back. Set before the flags, which a
    // message box's modality sets anew.
    box->setWindowModality(Qt::ApplicationModal);
    // A small window above all others, without a close box: OK (or Esc) answers it.
    box->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint);
    if (record.autoClosingMessage()) {
        auto* autoClose = new QTimer(box);
        autoClose->setSingleShot(true);
        autoClose->setTimerType(Qt::PreciseTimer); // a coarse timer may end it 250 ms early
        connect(autoClose, &QTimer::timeout, box, [box] { box->done(QMessageBox::Ok); });
        autoClose->start(AutoCloseMs);
    }
    connect(
        box, &QDialog::finished, this, [this, box] { messageClosed(box); },
        Qt::SingleShotConnection);
    m_messages.push_back({box, std::move(waiting), record, sound});
    box->show();
}

void AlarmNotifier::messageClosed(QMessageBox* box) {
    const auto shown = std::find_if(m_messages.begin(), m_messages.end(),
                                    [box](const Shown& s) { return s.box == box; });
    // The auto-close and OK press no button of their own: only Snooze is a snooze.
    if (box->clickedButton() && box->clickedButton()->objectName() == u"SnoozeButton")
        snooze(*shown);
    std::vector<AlarmRec> waiting = std::move(shown->waiting);
    m_messages.erase(shown);
    box->deleteLater();
    m_topmostRestorer.start();
    endFlashingUnlessShown();
    ringInTurn(std::move(waiting));
    reportShown();
}

void AlarmNotifier::snooze(const Shown& shown) {
    MediaPlayer& player = m_launcher.player();
    // Only its own sound: a later alarm's or a chime plays on.
    if (shown.sound != 0 && player.soundsStarted() == shown.sound)
        player.stop();
    emit snoozed(shown.alarm);
}

void AlarmNotifier::reportShown() {
    const bool shown = !m_messages.empty();
    if (shown != std::exchange(m_reportedShown, shown))
        emit messagesShownChanged(shown);
}

void AlarmNotifier::endFlashingUnlessShown() {
    if (m_flashing && m_messages.empty()) {
        m_flashing = false;
        emit flashingChanged(false);
    }
}

void AlarmNotifier::stop() {
    m_stopped = true;
    // Copied: each window leaves the list as it closes.
    std::vector<QPointer<QMessageBox>> open;
    for (const Shown& shown : m_messages)
        open.push_back(shown.box);
    for (const QPointer<QMessageBox>& box : open)
        if (box)
            box->done(QMessageBox::Ok);
}
