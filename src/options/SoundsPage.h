#pragma once

#include <QWidget>

class OptionsHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
struct Settings;

// The Options dialog's Sounds page: the hourly and half-hourly chimes, their files and how the
// hour is struck.
class SoundsPage : public QWidget {
    Q_OBJECT

public:
    explicit SoundsPage(OptionsHost& host, QWidget* parent = nullptr);

    void load(const Settings& settings);
    // The chime switches, which the dialog always applies.
    void storeSwitches(Settings& settings) const;
    // The files and the striking, which trying a theme leaves alone.
    void storeFiles(Settings& settings) const;

    // The sound files of the program folder, by bare name: what the two boxes offer.
    static QStringList ListSoundFiles(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* addFileRow(const QString& caption, QCheckBox*& enabled, int browseTag,
                          const QString& playName);
    void browse(int tag);

    OptionsHost& m_host;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QSlider* tbDelay;
    QLabel* Label11;
    QCheckBox* cbHour;
    QComboBox* Edit2;
    QCheckBox* cbHalfHour;
    QComboBox* Edit3;
    QWidget* m_play;
};
