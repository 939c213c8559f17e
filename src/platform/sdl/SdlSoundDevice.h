#pragma once

#include "platform/SoundDevice.h"

#include <atomic>

struct _Mix_Music; // SDL_mixer's music object; its header stays out of ours

// Plays WAV, MP3 and MIDI files through SDL_mixer's music channel. Audio is opened on the first
// open(); without an audio device every call fails quietly. SDL_mixer is one per process, so
// only one of these may exist at a time.
class SdlSoundDevice final : public SoundDevice {
    Q_OBJECT

public:
    // What the output is opened with, exactly (SDL converts if the hardware differs): signed
    // 16-bit samples in the machine's byte order, interleaved stereo.
    static constexpr int OutputRate = 44100;
    static constexpr int OutputChannels = 2;

    explicit SdlSoundDevice(QObject* parent = nullptr);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool open(const QString& path) override;
    bool play() override;
    void stop() override;
    void close() override;

private:
    bool openAudio();
    static void musicFinished();

    _Mix_Music* m_music = nullptr;
    bool m_audioOpen = false;
    bool m_audioFailureReported = false;
    // Counts plays, stops and closes, so that a completion posted for an earlier play is dropped.
    std::atomic<unsigned> m_playback{0};

    static std::atomic<SdlSoundDevice*> s_current;
};
