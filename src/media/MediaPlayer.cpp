#include "MediaPlayer.h"

#include "MyUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <utility>

MediaPlayer::MediaPlayer(SoundDevice& device, ProgramFolder folder, QObject* parent)
    : QObject(parent), m_device(device), m_folder(std::move(folder)) {
    connect(&m_device, &SoundDevice::finished, this, &MediaPlayer::onFinished);
}

QString MediaPlayer::soundPath(const QString& fileName) const {
    // Quotes come off before the path is judged, so that a quoted relative name is found in the
    // program folder like a bare one.
    const QString name = MyUtils::Unquote(fileName);
    if (name.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return name;
    return m_folder.shippedFile(name);
}

void MediaPlayer::PlaySoundFile(const QString& fileName, int count, int delayMs) {
    m_closeWhenFinished = false;
    const QString path = soundPath(fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;

    m_device.close();
    if (!m_device.open(path))
        return;

    const bool several = count > 1;
    for (int i = 0; i < count; ++i) {
        m_closeWhenFinished = !several;
        if (!m_device.play(several)) {
            m_closeWhenFinished = false;
            return;
        }
        if (delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(delayMs));
        if (several)
            m_device.stop();
    }
    if (several)
        m_device.close();
}

void MediaPlayer::onFinished() {
    if (!m_closeWhenFinished)
        return;
    m_closeWhenFinished = false;
    m_device.close();
}
