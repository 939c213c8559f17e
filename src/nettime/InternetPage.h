#pragma once

#include "options/OptionsPage.h"

#include <QStringList>
#include <QWidget>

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
// time-out and the synchronisation schedule. It edits its controls only; store copies them into
// a settings record.
class InternetPage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    // Loaded here only, so that what the user leaves on the page stays when the dialog is
    // reopened, applied or not: reads the stored server list, selects the entry at server_id and
    // shows it as the server (a server_id the list does not reach selects nothing and keeps the
    // server of the settings), then loads the other controls.
    explicit InternetPage(const Settings& settings, QWidget* parent = nullptr);

    QString caption() const override { return tr("internet"); }
    QString hint() const override { return tr("Adjust time via Internet"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/internet.png")); }
    QString title() const override { return tr("Internet"); }
    QWidget* widget() override { return this; }
    void load(const Settings&) override {}
    // Copies the page into the settings and enters the server into the history, which is
    // written to the key at once when it changed. Does not save the settings.
    void store(Settings& settings) override;
    // A theme leaves the Internet settings alone.
    void storeForTrial(Settings&) override {}
    // The history goes to the key (deleted when empty).
    void saveAtExit() override { SaveServerList(); }

    QStringList serverList() const;
    void SaveServerList() const;

    // "Synchronize now" stays disabled until the dialog has a synchronisation to start.
    void setSynchronizeEnabled(bool enabled);

signals:
    // "Synchronize now" was pressed: the page is to be stored, and the clock synchronised.
    void synchronizeRequested();

private:
    void LoadInternetPage(const Settings& settings);
    void ApplyEnablingRule();
    int SelectedServerIndex() const;
    // Fills the list, selects the entry at `selected` (none when -1) and shows `text`.
    void SetServerList(const QStringList& servers, int selected, const QString& text);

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
