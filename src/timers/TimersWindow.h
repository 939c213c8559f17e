#pragma once

#include "format/FormatLocale.h"
#include "timers/TimerRec.h"

#include <QLocale>
#include <QWidget>
#include <functional>

class Clock;
class QAction;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TimerEditor;
struct Settings;

// The timers window ("Timers"): one line per timer, its time and its message, with the commands
// on a toolbar and a popup menu. It keeps the list, stores it in timers.ini after every change
// and ticks once a second while hidden too, so that countdowns finish on time.
class TimersWindow : public QWidget {
    Q_OBJECT
public:
    // settings: the running program's record; the toolbar's switch is written back into it.
    // timersFile: where the list is read from at once and written after each change. `numbers`
    // gives the decimal separator of the file, `format` the long time format of the lines.
    TimersWindow(Settings& settings, const Clock& clock, const FormatLocale& format,
                 const QLocale& numbers, const QString& timersFile, QWidget* parent = nullptr);
    ~TimersWindow() override;

    // The owner of the box that says a countdown has finished (the clock window).
    void setMessageOwner(QWidget* owner) { m_messageOwner = owner; }
    // Runs a dialog of this window: the program holds its dialog guard around it.
    void setDialogScope(std::function<void(const std::function<void()>&)> scope);
    // Where Shift is read from for the quick reminders.
    void setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> modifiers);

    const TimerList& timers() const { return m_timers; }
    int prefillMinutes() const { return PrefillMinutes; }
    void setPrefillMinutes(int minutes) { PrefillMinutes = minutes; }
    TimerEditor& editor();
    const QTimer& tick() const { return *Timer1; }

    void Ins1Click();
    void Edit1Click();
    void Delete1Click();
    void StartPause1Click();
    void Reset1Click();
    void Hide1Click();
    void Custom1Click();
    // A quick reminder of `minutes` (59 stands for an hour). From the menu, with Shift held, it
    // opens the editor instead, filled in for that length.
    void N1hour1Click(int minutes, bool fromHotkey = false);
    void Timer1Timer();
    // Shows the window and says so.
    void ShowList();
    void StorePlacement();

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
    void buildMenu();
    void buildToolBar();
    QAction* addCommand(const char* name, const QString& caption, const QKeySequence& key,
                        void (TimersWindow::*slot)());
    void RefreshTimerLine(int line, TimerRec& timer);
    void showTime(int line, double value);
    void UpdateTimerCommands();
    void SaveTimers();
    void FinishCountdown(int line);
    void appendTimer(const TimerRec& timer);
    int currentLine() const;
    DateTimeValue now() const;
    bool runDialog(QDialog& dialog);

    Settings& m_settings;
    const Clock& m_clock;
    FormatLocale m_format;
    QLocale m_numbers;
    QString m_file;
    TimerList m_timers;
    int PrefillMinutes = 0;
    QWidget* m_messageOwner = nullptr;
    std::function<void(const std::function<void()>&)> m_dialogScope;
    std::function<Qt::KeyboardModifiers()> m_modifiers;

    QToolBar* ToolBar1;
    QToolButton* ToolButton9;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QToolButton* ToolButton8;
    QTreeWidget* ListView1;
    QMenu* PopupMenu1;
    QMenu* Quickreminder1;
    QAction* Ins1;
    QAction* Edit1;
    QAction* Delete1;
    QAction* StartPause1;
    QAction* Reset1;
    QAction* Showtoolbar1;
    QAction* Hide1;
    QTimer* Timer1;
    TimerEditor* m_editor = nullptr; // made on first use
};
