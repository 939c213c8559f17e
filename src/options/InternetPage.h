#pragma once

#include <QStringList>
#include <QWidget>

struct Settings;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

// The Options dialog's Internet page: the time server with its history, the protocol, the
// time-out and the synchronisation schedule. It edits its controls only; StoreInternetSettings
// copies them into the clock's settings record, which outlives the page.
class InternetPage : public QWidget {
    Q_OBJECT

public:
    explicit InternetPage(Settings& settings, QWidget* parent = nullptr);

    // At the dialog's creation only, so that what the user leaves on the page stays when the
    // dialog is reopened: reads the stored server list, selects the entry at server_id and takes
    // it as the server (a server_id the list does not reach selects nothing and keeps the server
    // the clock uses), then loads the other controls.
    void LoadInternetPage();

    // Copies the page into the settings and enters the server into the history, which is
    // written to the key at once when it changed. Does not save the settings.
    void StoreInternetSettings();

    QStringList serverList() const;
    // At program end: the history goes to the key (deleted when empty).
    void SaveServerList() const;

    // "Synchronize now" stays disabled until the dialog has a synchronisation to start.
    void setSynchronizeEnabled(bool enabled);

signals:
    // "Synchronize now" was pressed; the settings have been stored.
    void synchronizeRequested();

private:
    void ApplyEnablingRule();
    int SelectedServerIndex() const;
    // Fills the list, selects the entry at `selected` (none when -1) and shows `text`.
    void SetServerList(const QStringList& servers, int selected, const QString& text);

    Settings& m_settings;
    QComboBox* m_serverBox;
    QLineEdit* m_portEdit;
    QSpinBox* m_timeoutBox;
    QPushButton* m_synchronizeButton;
    QCheckBox* m_sntpBox;
    QCheckBox* m_scheduleBox;
    QGroupBox* m_whenGroup;
    QButtonGroup* m_whenButtons;
    QGroupBox* m_atGroup;
    QLabel* m_timeLabel;
    QTimeEdit* m_timeEdit;
    QCheckBox* m_onStartBox;
};
