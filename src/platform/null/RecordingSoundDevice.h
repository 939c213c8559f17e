#pragma once

#include "platform/SoundDevice.h"

#include <QStringList>

// Keeps a log of the calls, for tests: "open <path>", "play", "stop", "close".
// finishPlaying() stands for a play that reaches its end.
class RecordingSoundDevice final : public SoundDevice {
public:
    bool open(const QString& path) override {
        calls << QStringLiteral("open ") + path;
        m_open = openResult;
        return m_open;
    }
    bool play() override {
        calls << QStringLiteral("play");
        return m_open && playResult;
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void close() override {
        calls << QStringLiteral("close");
        m_open = false;
    }

    void finishPlaying() { emit finished(); }

    QStringList calls;
    bool openResult = true;
    bool playResult = true;

private:
    bool m_open = false;
};
