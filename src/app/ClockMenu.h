#pragma once

#include <QMenu>

// The clock's popup menu, opened by the right button on the clock and on the tray icon. The items
// keep the names the rest of the program knows them by; commands whose windows the program does
// not have yet stay disabled.
class ClockMenu : public QMenu {
    Q_OBJECT

public:
    explicit ClockMenu(QWidget* parent = nullptr);

    QAction* About1;
    QMenu* Help1;
    QAction* Index1;
    QAction* Velmonthomepage1;
    QAction* Checkfornewversion1;
    QMenu* Fastalarms1;
    QAction* Fiveminutes1;
    QAction* N10minutes1;
    QAction* N15minutes1;
    QAction* N251;
    QAction* N301; // starts the second column of the submenu
    QAction* N451;
    QAction* N1hour1; // tag 59 stands for one hour
    QAction* Custom1;
    QAction* Setnewtimer1;
    QAction* Showtimeslist1;
    QAction* Addalarm1;
    QAction* BrowseCalendar1;
    QMenu* Adjustthetime1;
    QAction* Internettimesynchronization1;
    QAction* AdjusttimeviaControlPanel1;
    QAction* TimeandDateformat1; // the default item: "&Options..."
    QAction* Lockid1;
    QAction* Hide1;
    QAction* Exit1;

    // The quick-reminder items in menu order, their tags being the minutes.
    QList<QAction*> quickReminders() const;
};
