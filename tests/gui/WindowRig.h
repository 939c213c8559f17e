#pragma once

#include "FakePlatform.h"
#include "LoopbackResolver.h"
#include "alarms/AlarmNotifier.h"
#include "app/ClockSession.h"
#include "app/CommandTable.h"
#include "app/HotkeyHintPopup.h"
#include "media/CommandLauncher.h"
#include "media/MediaPlayer.h"
#include "settings/Settings.h"
#include "settings/ShortcutWords.h"
#include "timers/CountdownNotices.h"
#include "timers/TimerRec.h"
#include "timers/Timers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// The windows of the program made one at a time on the fake platform, for the tests that look at
// every window alike.
namespace WindowRig {

inline const QDateTime Now(QDate(2000, 8, 1), QTime(14, 0, 56));

// Everything the windows are made with: the fake platform, a session for the Options dialog and
// the menu, and the services the other windows take directly.
struct Rig {
    Rig()
        : fakes(Now), session(fakes.platform), player(sound, fakes.platform.folder),
          launcher(player, shell), notifier(launcher),
          timers(*fakes.clock, FormatLocale::english(), QLocale::c(),
                 folder.filePath(QStringLiteral("timers.ini"))),
          notices(timers, nullptr) {}

    QWidget* keep(QWidget* window) {
        windows.emplace_back(window);
        return window;
    }

    // The alarm's message window, as an alarm with a message opens it.
    QWidget* alarmMessage() {
        AlarmRec alarm;
        alarm.setMessage(QStringLiteral("Wake up"));
        notifier.ring({alarm});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AlarmMessage"))
                return w;
        return nullptr;
    }

    // The box of a countdown that has run out.
    QWidget* timerBox() {
        timers.add(TimerRec::Countdown, 1.0 / 86400, QStringLiteral("Tea"));
        fakes.clock->advance(5000);
        timers.onTick();
        return notices.current();
    }

    QWidget* hintPopup() {
        QStringList main, quick;
        for (int n = 0; n < HotkeyCount; ++n)
            (n < CommandTable::MainHotkeyCount ? main : quick)
                << CommandTable::text(CommandTable::hotkeyCommand(n)->hintCaption);
        auto* popup = new HotkeyHintPopup(main, quick);
        keep(popup);
        // Both panels shown at once and kept: a popup that closed itself would pass unseen.
        popup->quickPanelDelay->setInterval(0);
        popup->quickPanelTime->setInterval(24 * 3600 * 1000);
        popup->closeDelay->setInterval(24 * 3600 * 1000);
        // The longest combination, and a hotkey without one.
        const QString longest =
            ShortcutText(ShortcutWord::Shift | ShortcutWord::Ctrl | ShortcutWord::Alt | 0x7B);
        popup->ShowUnder(QRect(100, 100, 200, 30), longest + '\r' + ShortcutText(0) + '\r',
                         longest + '\r', true);
        return popup;
    }

    QTemporaryDir folder;
    FakePlatform fakes;
    ClockSession session;
    RecordingSoundDevice sound;
    RecordingShell shell;
    MediaPlayer player;
    CommandLauncher launcher;
    AlarmNotifier notifier;
    Timers timers;
    CountdownNotices notices;
    AlarmRec edited;
    Settings settings;
    RecordingClockSetter setter;
    LoopbackResolver resolver;
    std::vector<std::unique_ptr<QWidget>> windows;
};

using MakeWindow = std::function<QWidget*(Rig&)>;

} // namespace WindowRig

Q_DECLARE_METATYPE(WindowRig::MakeWindow)
