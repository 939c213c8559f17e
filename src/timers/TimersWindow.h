#pragma once

#include "settings/Settings.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeView;
class TimerEditor;
class Timers;

// One item of the "Quick reminders" submenu, as the program's command table lists it.
struct QuickReminderItem {
    QString name;    // the action's object name
    QString caption; // as the menu shows it
    int minutes = 0; // its length, 59 standing for an hour; 0 for the item that opens the editor
    bool separatorBefore = false;
};

// The timers window ("Timers"): a view of the timers, one line each with its state, time and
// message, with the commands on a toolbar and a popup menu.
class TimersWindow : public QWidget {
    Q_OBJECT
public:
    // settings: the toolbar's switch and the message query. quickReminders: the items of the
    // popup menu's "Quick reminders", in order.
    TimersWindow(Timers& timers, const TimersSettings& settings,
                 const std::vector<QuickReminderItem>& quickReminders, QWidget* parent = nullptr);
    ~TimersWindow() override;

    // The Options dialog's new settings.
    void setSettings(const TimersSettings& settings) { m_settings = settings; }
    const TimersSettings& settings() const { return m_settings; }
    // The owner of the quick reminder's message query (the clock window).
    void setQueryOwner(QWidget* owner) { m_queryOwner = owner; }
    // Runs a dialog of this window: the program holds its dialog guard around it.
    void setDialogScope(std::function<void(const std::function<void()>&)> scope);
    // Where Shift is read from for the quick reminders.
    void setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> modifiers);

    int prefillMinutes() const { return m_prefillMinutes; }
    void setPrefillMinutes(int minutes) { m_prefillMinutes = minutes; }
    TimerEditor& editor();

    // The editor for a new timer, proposing the length of the last Shift-clicked reminder.
    void newTimer();
    // The editor for a new timer, proposing nothing.
    void newCustomTimer();
    void editTimer();
    void deleteTimer();
    void startPauseTimer();
    void resetTimer();
    // A quick reminder of `minutes` (59 stands for an hour). From the menu, with Shift held, it
    // opens the editor instead, filled in for that length.
    void addQuickReminder(int minutes, bool fromHotkey = false);
    // A running countdown of `seconds` added from outside, without a query: an empty caption
    // becomes a quick reminder's message for about that many minutes.
    void addCountdown(int seconds, const QString& caption);
    // Shows the window and says so.
    void showList();
    void hideList();
    void storePlacement();

signals:
    // The window was shown or hidden by its own commands: the program's check follows.
    void visibilityChanged(bool visible);
    // The clock should go back on top of this window.
    void restoreRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu(const std::vector<QuickReminderItem>& quickReminders);
    void buildToolBar();
    QAction* addCommand(const char* name, const QString& caption, const QKeySequence& key,
                        void (TimersWindow::*slot)());
    void updateCommands();
    void fitTimeColumn();
    // The new timer of `row` is selected and shown.
    void showAdded(int row);
    int currentRow() const;
    bool runDialog(QDialog& dialog);

    Timers& m_timers;
    TimersSettings m_settings;
    int m_prefillMinutes = 0;
    QWidget* m_queryOwner = nullptr;
    std::function<void(const std::function<void()>&)> m_dialogScope;
    std::function<Qt::KeyboardModifiers()> m_modifiers;

    QToolBar* m_toolBar;
    QToolButton* m_newButton;
    QToolButton* m_editButton;
    QToolButton* m_deleteButton;
    QToolButton* m_startPauseButton;
    QToolButton* m_resetButton;
    QTreeView* m_list;
    QMenu* m_menu;
    QMenu* m_quickReminders;
    QAction* m_addAction;
    QAction* m_editAction;
    QAction* m_deleteAction;
    QAction* m_startPauseAction;
    QAction* m_resetAction;
    QAction* m_showToolBarAction;
    QAction* m_hideAction;
    TimerEditor* m_editor = nullptr; // made on first use
};
