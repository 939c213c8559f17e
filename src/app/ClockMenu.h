#pragma once

#include <QMenu>

class CommandTable;

// The clock's popup menu, opened by the right button on the clock and on the tray icon, laid out
// from the command table: its actions, submenus and separators in table order.
class ClockMenu : public QMenu {
    Q_OBJECT

public:
    explicit ClockMenu(const CommandTable& commands, QWidget* parent = nullptr);
};
