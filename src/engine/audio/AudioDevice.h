#pragma once

#include "engine/audio/Audio.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace cobalt
{
struct Clip;

/// The sound card. The application holds one while it wants to be heard; tests and tools hold none. On a machine with
/// no sound card it logs one plain line and stays silent.
class AudioDevice
{
public:
    /// Sounds at once, music aside. One more ends the oldest that does not loop.
    static constexpr int kVoices = 12;
    /// So that a rattle of shots leaves room for everything else.
    static constexpr int kVoicesPerClip = 3;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The open device, or null.
    static AudioDevice* Current();

    /// Holds everything that is playing, for as long as the application is paused.
    void SetPaused(bool paused);

    Audio::VoiceId Play(const Playback& playback);
    void SetVolume(Audio::VoiceId voice, float volume);
    void Stop(Audio::VoiceId voice);

    /// How many sounds and tunes are playing.
    int VoiceCount() const;

private:
    /// What a channel of the mixer was last given.
    struct Voice
    {
        Audio::VoiceId id = 0;
        const Clip* clip = nullptr;
        double startTime = 0;
        bool loops = false;
    };

    struct Tune;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Audio::VoiceId PlayTune(const Clip& clip, const Playback& playback);
    Audio::VoiceId PlaySound(const Clip& clip, const Playback& playback);
    int ChooseChannel(const Clip& clip) const;
    int ChannelOf(Audio::VoiceId voice) const;
    Mix_Chunk* Samples(const Clip& clip, float pitch);

    std::array<Voice, kVoices> m_Voices;
    std::unique_ptr<Tune> m_Tune;
    /// By clip and pitch in hundredths. Null where the file would not load.
    std::map<std::pair<const Clip*, int>, Chunk> m_Chunks;
    Audio::VoiceId m_LastId = 0;
};
} // namespace cobalt
