#include "ClockMenu.h"

#include <QIcon>

namespace {

QIcon menuIcon(const char* name) {
    return QIcon(QStringLiteral(":/icons/menu/%1.png").arg(QLatin1String(name)));
}

QAction* checkItem(QMenu* menu, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    return action;
}

QAction* quickItem(QMenu* menu, const QString& caption, int minutes) {
    QAction* action = menu->addAction(caption);
    action->setData(minutes);
    return action;
}

} // namespace

ClockMenu::ClockMenu(QWidget* parent) : QMenu(parent) {
    setToolTipsVisible(true);
    About1 = addAction(menuIcon("about"), QStringLiteral("&About..."));
    addSeparator();
    Help1 = addMenu(QStringLiteral("&Help"));
    Index1 = Help1->addAction(QStringLiteral("Index"));
    Index1->setShortcut(QKeySequence(Qt::Key_F1));
    Velmonthomepage1 = Help1->addAction(QStringLiteral("Velmont home page..."));
    Help1->addSeparator();
    Checkfornewversion1 = Help1->addAction(QStringLiteral("Check for new version..."));
    addSeparator();
    Fastalarms1 = addMenu(QStringLiteral("&Quick Reminder"));
    Fiveminutes1 = quickItem(Fastalarms1, QStringLiteral("5 min"), 5);
    N10minutes1 = quickItem(Fastalarms1, QStringLiteral("1&0 min"), 10);
    N15minutes1 = quickItem(Fastalarms1, QStringLiteral("&15 min"), 15);
    N251 = quickItem(Fastalarms1, QStringLiteral("20 min"), 20);
    N301 = quickItem(Fastalarms1, QStringLiteral("30 min"), 30);
    N301->setProperty("columnBreak", true);
    N451 = quickItem(Fastalarms1, QStringLiteral("45 min"), 45);
    N1hour1 = quickItem(Fastalarms1, QStringLiteral("1 &hour"), 59);
    Custom1 = Fastalarms1->addAction(QStringLiteral("&Custom..."));
    Setnewtimer1 = addAction(menuIcon("timer"), QStringLiteral("New &Timer..."));
    Showtimeslist1 = checkItem(this, QStringLiteral("Show Timers List"));
    addSeparator();
    Addalarm1 = addAction(menuIcon("alarm"), QStringLiteral("&New Alarm..."));
    BrowseCalendar1 = addAction(menuIcon("calendar"), QStringLiteral("&Calendar..."));
    BrowseCalendar1->setToolTip(
        QStringLiteral("To call a Calendar window quickly - just press Alt+Ctrl+C"));
    Adjustthetime1 = addMenu(QStringLiteral("Adjust the time"));
    Internettimesynchronization1 = Adjustthetime1->addAction(QStringLiteral("Via the Internet..."));
    AdjusttimeviaControlPanel1 =
        Adjustthetime1->addAction(QStringLiteral("Via the &Control Panel..."));
    TimeandDateformat1 = addAction(menuIcon("options"), QStringLiteral("&Options..."));
    setDefaultAction(TimeandDateformat1);
    addSeparator();
    Lockid1 = checkItem(this, QStringLiteral("&Lock position"));
    Hide1 = checkItem(this, QStringLiteral("Hidden"));
    Exit1 = addAction(menuIcon("exit"), QStringLiteral("E&xit"));

    // Their windows come with later parts of the program.
    for (QAction* action :
         {About1, Index1, Checkfornewversion1, Custom1, Setnewtimer1, Showtimeslist1, Addalarm1,
          BrowseCalendar1, Internettimesynchronization1, AdjusttimeviaControlPanel1,
          TimeandDateformat1})
        action->setEnabled(false);
    for (QAction* action : quickReminders())
        action->setEnabled(false);
}

QList<QAction*> ClockMenu::quickReminders() const {
    return {Fiveminutes1, N10minutes1, N15minutes1, N251, N301, N451, N1hour1};
}
