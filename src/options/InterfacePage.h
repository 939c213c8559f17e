#pragma once

#include "FormatLocale.h"

#include <QTimer>
#include <QWidget>

class OptionsHost;
class QCheckBox;
class QComboBox;
class QLabel;
struct Settings;

// The Options dialog's Interface page: the clock's format with its history and a live sample,
// the theme, and the blinking colon.
class InterfacePage : public QWidget {
    Q_OBJECT

public:
    static constexpr int HistoryLimit = 10;

    InterfacePage(OptionsHost& host, QWidget* parent = nullptr);

    void load(const Settings& settings, int refreshMsecs);
    void store(Settings& settings) const;

    QStringList formatHistory() const { return m_history; }
    void setFormatHistory(const QStringList& history);
    // A format applied to the clock goes to the top of the history: with 10 or more entries the
    // last goes first; a format already listed (in any case) is not listed twice.
    static void AddToHistory(QStringList& history, const QString& format);
    void rememberFormat(const QString& format);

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

    OptionsHost& m_host;
    FormatLocale m_locale;
    QStringList m_history;
    QComboBox* FormatComboBox;
    QLabel* SmpleLabel;
    QCheckBox* cbBlinkColon;
    QTimer m_sampleTimer;
};
