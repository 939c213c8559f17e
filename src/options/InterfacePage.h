#pragma once

#include "format/FormatLocale.h"
#include "format/FormatsFile.h"
#include "options/OptionsPage.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class FormatDesigner;
class FormatHistory;
class OptionsHost;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSettings;
class ThemeControls;

// The Options dialog's Interface page: the clock's format with its history and a live sample,
// the theme, and the blinking colon.
class InterfacePage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    explicit InterfacePage(OptionsHost& host, QWidget* parent = nullptr);
    ~InterfacePage() override;

    QString caption() const override { return tr("interface"); }
    QString hint() const override { return tr("Interface settings"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/interface.png")); }
    QString title() const override { return tr("Interface"); }
    QWidget* widget() override { return this; }
    void load(const Settings& settings) override;
    // A format new to the clock goes to the top of the history, which is stored at once.
    void store(Settings& settings) override;
    void hidden() override { m_sampleTimer.stop(); }
    void saveAtExit() override;

    QStringList formatHistory() const;
    ThemeControls& themes() { return *m_themes; }

    // The sample follows the refresh interval being edited.
    void setSampleInterval(int msecs);
    QString sampleText() const;

signals:
    // The format box has the focus (Enter then applies) or has lost it.
    void formatFocusChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSample();
    void takeSelectionOnEnter(const QKeyEvent& event);
    void showHistory();
    void rememberFormat(const QString& format);
    void openDesigner();

    OptionsHost& m_host;
    FormatLocale m_locale;
    std::unique_ptr<QSettings> m_key; // the history is stored as it changes
    std::unique_ptr<FormatHistory> m_history;
    QStringList m_formatItems;
    QList<FormatItemRow> m_designerRows;
    std::unique_ptr<FormatDesigner> m_designer;
    QComboBox* m_formatBox;
    QPushButton* m_designerButton;
    ThemeControls* m_themes;
    QLabel* m_sampleLabel;
    QCheckBox* m_blinkColonBox;
    QTimer m_sampleTimer;
};
