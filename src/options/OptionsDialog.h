#pragma once

#include "alarms/AlarmRec.h"
#include "settings/Settings.h"

#include <QDialog>
#include <memory>
#include <vector>

class AlarmsPage;
class FormatHistory;
class HotkeysPage;
class InternetPage;
class GeneralPage;
class InterfacePage;
class OptionsHost;
class QButtonGroup;
class QPushButton;
class QSettings;
class QStackedWidget;
class SoundsPage;

// The Options dialog: a bar of page buttons beside a stack of pages, and OK, Cancel, Help and
// Apply. It edits its controls only; Apply hands the edited settings to the running clock. Made
// once and shown again and again: each showing loads the pages anew from the clock's settings.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    enum Page { General, Interface, Sounds, Alarms, Internet, Hotkeys, PageCount };

    explicit OptionsDialog(OptionsHost& host, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    int currentPage() const { return m_page; }
    void showPage(int page);
    // Ctrl+Tab and Shift+Ctrl+Tab: the next or previous page, wrapping around.
    void nexttab1Click();
    void prevtab1Click();

    // Takes every page into the settings and the running clock, then saves. While a chosen theme
    // is tried, nothing is saved and the Internet settings and the chime files stay as they are.
    void ApplyButtonClick(bool themeSelection = false);
    // What the Internet page shows, into `into` and the page's history: a synchronisation uses
    // the page as it stands, applied or not.
    void StoreInternetSettings(Settings& into);
    // Cancel (the button or Esc): the alarm list as it was when the dialog was shown. The close
    // box closes without this.
    void CancelBtnClick();
    // The lists the dialog keeps, as the program ends.
    void SaveLists();
    GeneralPage& general() { return *m_general; }
    InterfacePage& interfacePage() { return *m_interface; }
    SoundsPage& sounds() { return *m_sounds; }
    InternetPage& internet() { return *m_internet; }
    AlarmsPage& alarms() { return *m_alarms; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makePageBar();
    void FormActivate();

    OptionsHost& m_host;
    std::unique_ptr<QSettings> m_key; // for the lists, which are stored as they change
    std::unique_ptr<FormatHistory> m_history;
    Settings m_internetSettings; // what the Internet page holds between showings
    std::vector<AlarmRec> AlarmSnapshot;
    GeneralPage* m_general;
    InterfacePage* m_interface;
    SoundsPage* m_sounds;
    AlarmsPage* m_alarms;
    InternetPage* m_internet;
    HotkeysPage* m_hotkeys;
    QStackedWidget* m_stack;
    QButtonGroup* m_pageButtons;
    QPushButton* m_ok;
    QPushButton* m_apply;
    int m_page = General;
};
