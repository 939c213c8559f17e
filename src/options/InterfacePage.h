#pragma once

#include "format/FormatLocale.h"
#include "format/FormatsFile.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class FormatHistory;
class OptionsHost;
class QPushButton;
class FormatDesigner;
class ThemeControls;
class QCheckBox;
class QComboBox;
class QLabel;
struct Settings;

// The Options dialog's Interface page: the clock's format with its history and a live sample,
// the theme, and the blinking colon.
class InterfacePage : public QWidget {
    Q_OBJECT

public:
    // `history` outlives the page; it is stored each time it changes.
    InterfacePage(OptionsHost& host, FormatHistory& history, QWidget* parent = nullptr);
    ~InterfacePage() override;

    void load(const Settings& settings, int refreshMsecs);
    void store(Settings& settings) const;

    QStringList formatHistory() const;
    // A format applied to the clock goes to the top of the history.
    void rememberFormat(const QString& format);

    ThemeControls& themes() { return *m_themes; }

    // The sample follows the refresh interval being edited.
    void setSampleInterval(int msecs);
    void stopSample() { m_sampleTimer.stop(); }
    QString sampleText() const;

signals:
    // The format box has the focus (Enter then applies) or has lost it.
    void formatFocusChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSample();
    void showHistory();
    void Button5Click();

    OptionsHost& m_host;
    FormatLocale m_locale;
    FormatHistory& m_history;
    QStringList m_formatItems;
    QList<FormatItemRow> m_designerRows;
    std::unique_ptr<FormatDesigner> m_designer;
    QComboBox* FormatComboBox;
    QPushButton* Button5;
    ThemeControls* m_themes;
    QLabel* SmpleLabel;
    QCheckBox* cbBlinkColon;
    QTimer m_sampleTimer;
};
