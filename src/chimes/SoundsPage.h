#pragma once

#include "options/OptionsPage.h"

#include <QWidget>

class Chimes;
class MediaPlayer;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// The Options dialog's Sounds page: the hourly and half-hourly chimes, their files and how the
// hour is struck.
class SoundsPage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    // The Play buttons play through `chimes` and `player`; bare names are those of the files in
    // `programFolder`.
    SoundsPage(Chimes& chimes, MediaPlayer& player, QString programFolder,
               QWidget* parent = nullptr);

    QString caption() const override { return tr("sounds"); }
    QString hint() const override { return tr("Sound options"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/sounds.png")); }
    QString title() const override { return tr("Sounds"); }
    QWidget* widget() override { return this; }
    void load(const Settings& settings) override;
    void store(Settings& settings) override;
    // A theme takes the chime switches only: the files and the striking wait for a full Apply.
    void storeForTrial(Settings& settings) override;

    // The sound files of the program folder, by bare name: what the two boxes offer.
    static QStringList ListSoundFiles(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* addFileRow(const QString& caption, QCheckBox*& enabled, bool hourly,
                          const QString& playName);
    void browse(QComboBox* box);

    Chimes& m_chimes;
    MediaPlayer& m_player;
    QString m_programFolder;
    QCheckBox* m_proportionalBox;
    QCheckBox* m_twentyFourHoursBox;
    QSlider* m_delaySlider;
    QLabel* m_delayText;
    QCheckBox* m_hourlyBox;
    QComboBox* m_hourlyFile;
    QCheckBox* m_halfHourlyBox;
    QComboBox* m_halfHourlyFile;
    QWidget* m_play;
};
