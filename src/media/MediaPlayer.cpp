#include "media/MediaPlayer.h"

#include "media/MediaLog.h"
#include "util/QuotedText.h"
#include "util/RegularFile.h"

#include <QDir>
#include <utility>

Q_LOGGING_CATEGORY(lcMedia, "horvel.media", QtWarningMsg)

MediaPlayer::MediaPlayer(SoundDevice& device, ProgramFolder folder, QObject* parent)
    : QObject(parent), m_device(device), m_folder(std::move(folder)) {
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &MediaPlayer::onPauseOver);
    connect(&m_device, &SoundDevice::finished, this, &MediaPlayer::onDeviceFinished);
}

QString MediaPlayer::soundPath(const QString& fileName) const {
    // Quotes come off before the path is judged, so that a quoted relative name is found in the
    // program folder like a bare one.
    const QString name = Unquote(fileName);
    if (name.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return name;
    return m_folder.shippedFile(name);
}

void MediaPlayer::PlaySoundFile(const QString& fileName, int count, int delayMs) {
    // The old sound goes silent even when the new name plays nothing: left alone, its strikes
    // would stop half way with the device still open.
    const bool cutShort = isPlaying();
    ++m_soundsStarted;
    m_step = Step::Idle;
    m_pause.stop();

    const QString path = soundPath(fileName);
    if (!IsRegularFile(path)) {
        qCInfo(lcMedia) << "no sound file" << fileName;
        if (cutShort)
            m_device.close();
        return;
    }
    m_device.close();
    if (!m_device.open(path)) {
        qCInfo(lcMedia) << "sound" << path << "cannot be opened";
        return;
    }
    if (count < 1)
        return;
    if (!m_device.play()) {
        qCInfo(lcMedia) << "sound" << path << "cannot be played";
        return;
    }
    m_step = count == 1 ? Step::Single : Step::Strike;
    m_strikesLeft = count;
    m_delayMs = delayMs;
}

void MediaPlayer::stop() {
    if (!isPlaying())
        return;
    m_step = Step::Idle;
    m_pause.stop();
    m_device.stop();
    m_device.close();
}

void MediaPlayer::onDeviceFinished() {
    switch (m_step) {
    case Step::Single:
        m_device.close();
        end();
        return;
    case Step::Strike:
        if (m_delayMs > 0) {
            m_step = Step::Pause;
            m_pause.start(m_delayMs);
        } else {
            onPauseOver();
        }
        return;
    case Step::Idle:
    case Step::Pause:
        return; // nothing of ours was playing
    }
}

void MediaPlayer::onPauseOver() {
    m_device.stop();
    if (--m_strikesLeft == 0) {
        m_device.close();
        end();
        return;
    }
    if (!m_device.play()) {
        end(); // the device stays open, as after a failed first play
        return;
    }
    m_step = Step::Strike;
}

void MediaPlayer::end() {
    m_step = Step::Idle;
    emit finishedPlaying();
}
