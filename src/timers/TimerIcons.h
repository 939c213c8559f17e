#pragma once

#include <QIcon>

// The timers' pictures, drawn here rather than shipped.
namespace TimerIcons {

enum State { RunningCountdown = 0, RunningStopwatch = 1, Paused = 2, Finished = 3 };
enum Tool { New, Edit, Delete, StartPause, Reset, HideList };

QIcon state(int state);
QIcon tool(Tool tool);

} // namespace TimerIcons
