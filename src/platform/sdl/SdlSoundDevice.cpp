#include "platform/sdl/SdlSoundDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <SDL.h>
#include <SDL_mixer.h>

std::atomic<SdlSoundDevice*> SdlSoundDevice::s_current{nullptr};

namespace {

// MIDI goes through SDL_mixer's built-in Timidity with the freepats patch set (a package
// dependency), named here rather than left to the library's search, which tries a system-wide
// timidity.cfg first that may point at patches that are not installed. TIMIDITY_CFG overrides it.
const char* const FreepatsConfig = "/etc/timidity/freepats.cfg";

// Small enough that finished() follows the last samples closely: the pause between strikes is
// counted from it.
constexpr int ChunkFrames = 1024;

} // namespace

SdlSoundDevice::SdlSoundDevice(QObject* parent) : SoundDevice(parent) {}

SdlSoundDevice::~SdlSoundDevice() {
    if (!m_audioOpen)
        return;
    // Once the hook is unset (under SDL_mixer's audio lock) the audio thread cannot reach us.
    Mix_HookMusicFinished(nullptr);
    s_current = nullptr;
    close();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundDevice::openAudio() {
    if (m_audioOpen)
        return true;
    // The program handles SIGINT/SIGTERM itself; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // FluidSynth would load a whole sound font for every file: a long stall on the main thread
    // for each chime. Timidity with freepats is quick and always there.
    SDL_SetHint("SDL_MIXER_DISABLE_FLUIDSYNTH", "1");
    if (qEnvironmentVariableIsEmpty("TIMIDITY_CFG") && QFileInfo::exists(FreepatsConfig))
        Mix_SetTimidityCfg(FreepatsConfig);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!m_audioFailureReported)
            qWarning("No sound: %s", SDL_GetError());
        m_audioFailureReported = true;
        return false;
    }
    // Decoders that fail to load only make their files fail to open.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    if (Mix_OpenAudioDevice(OutputRate, AUDIO_S16SYS, OutputChannels, ChunkFrames, nullptr, 0) !=
        0) {
        if (!m_audioFailureReported)
            qWarning("No sound: %s", Mix_GetError());
        m_audioFailureReported = true;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false; // tried again on the next open: the sound server may come up later
    }
    s_current = this;
    Mix_HookMusicFinished(&SdlSoundDevice::musicFinished);
    m_audioOpen = true;
    return true;
}

bool SdlSoundDevice::open(const QString& path) {
    close();
    if (!openAudio())
        return false;
    m_music = Mix_LoadMUS(QFile::encodeName(path).constData());
    return m_music != nullptr;
}

bool SdlSoundDevice::play() {
    if (!m_music)
        return false;
    ++m_playback;
    return Mix_PlayMusic(m_music, 0) == 0; // 0: once
}

void SdlSoundDevice::stop() {
    if (!m_audioOpen)
        return;
    Mix_HaltMusic();
    ++m_playback; // after the halt: its own call of the hook is stale too
}

void SdlSoundDevice::close() {
    if (!m_music)
        return;
    stop();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

// Runs on SDL's audio thread when the music ends by itself, and on the caller's thread for
// Mix_HaltMusic. Only posts; the check and the signal run on the device's own thread.
void SdlSoundDevice::musicFinished() {
    SdlSoundDevice* device = s_current.load();
    if (!device)
        return;
    const unsigned playback = device->m_playback.load();
    QMetaObject::invokeMethod(
        device,
        [device, playback] {
            if (device->m_playback.load() == playback)
                emit device->finished();
        },
        Qt::QueuedConnection);
}
