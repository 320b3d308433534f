/*
 * Plays clips through SDL_mixer, with one stream for music and a fixed set of channels for sounds.
 * Play looks the clip up and hands it to PlayTune or PlaySound; the latter picks a channel,
 * fetches samples from a cache by clip and pitch, and notes in m_Voices what the channel was
 * given. Both draw ids from one rising counter, by which SetVolume and Stop find the tune or
 * channel again. A device that failed to open never becomes g_Current, and its calls do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Clips.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace cobalt
{
namespace
{
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kNoChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;
constexpr int kTuneFadeInMilliseconds = 150;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;
constexpr int kPitchSteps = 100;

/// Copies of a clip that start closer together than this, in seconds, would only add up to one louder copy.
constexpr double kShortestRepeat = 0.05;

using StereoFrame = std::array<Sint16, 2>;

AudioDevice* g_Current = nullptr;

int MixerVolume(float volume)
{
    // Rounded up, so that the faintest sound is still not silence.
    return static_cast<int>(std::ceil(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void ReportUnreadable(const Clip& clip)
{
    Log::Error(fmt::format("cannot load {}: {}", clip.file.string(), Mix_GetError()));
}

/// The mixer has no pitch of its own, so a chunk is resampled in place.
void ChangePitch(Mix_Chunk& chunk, double pitch)
{
    const std::span source(reinterpret_cast<const StereoFrame*>(chunk.abuf), chunk.alen / sizeof(StereoFrame));
    // Each output frame blends two neighbours in the source, so the last place must leave one
    // frame after it. With 1001 frames at pitch 2, count is 500 and the last place is 998, which
    // reads frames 998 and 999. An empty source gives a count of 0.
    const auto count = static_cast<size_t>(std::max(0.0, (source.size() - 1.0) / pitch));
    auto* frames = static_cast<StereoFrame*>(SDL_malloc(count * sizeof(StereoFrame)));
    // Without memory the chunk is left as it was and plays at its normal pitch.
    if (!frames)
        return;

    for (size_t i = 0; i < count; ++i)
    {
        const double place = i * pitch;
        const auto before = static_cast<size_t>(place);
        for (size_t side = 0; side < frames[i].size(); ++side)
            frames[i][side] =
                static_cast<Sint16>(std::lerp(source[before][side], source[before + 1][side], place - before));
    }
    // The chunk owns its buffer and Mix_FreeChunk will free the new one, which is why it came from
    // SDL_malloc.
    SDL_free(chunk.abuf);
    chunk.abuf = reinterpret_cast<Uint8*>(frames);
    chunk.alen = static_cast<Uint32>(count * sizeof(StereoFrame));
}
} // namespace

struct AudioDevice::Tune
{
    Audio::VoiceId id;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream;
};

AudioDevice::AudioDevice()
{
    if (g_Current)
        throw std::logic_error("there is already an audio device");

    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows the device no change of format, so SDL converts where needed and chunks
    // are always 16-bit stereo, as ChangePitch assumes.
    if (!hasDriver || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, StereoFrame().size(), kBufferFrames, nullptr, 0) != 0)
    {
        Log::Line(fmt::format("playing without sound: {}", SDL_GetError()));
        // Undoes only an initialisation that succeeded, since SDL counts them.
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Channel numbers double as indices into m_Voices, so the mixer must have exactly as many
    // channels.
    Mix_AllocateChannels(kVoices);
    g_Current = this;
}

AudioDevice::~AudioDevice()
{
    if (g_Current != this)
        return;

    g_Current = nullptr;
    // Members are destroyed only after this body, when the mixer is already closed, so the tune
    // and the chunks have to be freed by hand first.
    m_Tune.reset();
    m_Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current()
{
    return g_Current;
}

void AudioDevice::SetPaused(bool paused)
{
    if (g_Current != this)
        return;

    (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

Audio::VoiceId AudioDevice::Play(const Playback& playback)
{
    const Clip* clip = FindClip(playback.clip);
    if (!clip || g_Current != this)
        return 0;
    return clip->isMusic ? PlayTune(*clip, playback) : PlaySound(*clip, playback);
}

Audio::VoiceId AudioDevice::PlayTune(const Clip& clip, const Playback& playback)
{
    // The new file is loaded before the assignment frees the old tune, and freeing it halts it.
    // Only one tune plays at a time.
    m_Tune = std::make_unique<Tune>(Tune{++m_LastId, {Mix_LoadMUS(clip.file.c_str()), Mix_FreeMusic}});
    Mix_VolumeMusic(MixerVolume(playback.volume));
    if (!m_Tune->stream ||
        Mix_FadeInMusic(m_Tune->stream.get(), playback.loop ? kForEver : 0, kTuneFadeInMilliseconds) != 0)
        ReportUnreadable(clip);
    return m_Tune->id;
}

Audio::VoiceId AudioDevice::PlaySound(const Clip& clip, const Playback& playback)
{
    const double now = Time::UnscaledNow();
    // Records outlast their sounds, so a very short clip that has already ended still counts.
    // After a start at 1.00 s, another at 1.03 s is dropped and one at 1.06 s plays.
    const bool isRepeat = std::ranges::any_of(m_Voices, [&](const Voice& voice) {
        return voice.clip == &clip && std::abs(now - voice.startTime) < kShortestRepeat;
    });
    // A loop starts even at volume 0, because SetVolume may raise it later.
    if (!playback.loop && (isRepeat || playback.volume <= 0))
        return 0;

    const int channel = ChooseChannel(clip);
    Mix_Chunk* samples = Samples(clip, playback.pitch);
    if (channel == kNoChannel || !samples)
        return 0;

    // Overwriting the record also retires the id of the sound that had this channel, so its former
    // owner can no longer change or stop the new one.
    m_Voices[channel] = {.id = ++m_LastId, .clip = &clip, .startTime = now, .loops = playback.loop};
    Mix_Volume(channel, MixerVolume(playback.volume));
    Mix_PlayChannel(channel, samples, playback.loop ? kForEver : 0);
    return m_LastId;
}

int AudioDevice::ChooseChannel(const Clip& clip) const
{
    int idle = kNoChannel, oldest = kNoChannel, oldestCopy = kNoChannel, copies = 0;
    const auto keepOlder = [this](int& kept, int channel) {
        // Ids only rise, so the lower one started earlier.
        if (kept == kNoChannel || m_Voices[channel].id < m_Voices[kept].id)
            kept = channel;
    };
    for (int channel = 0; channel < kVoices; ++channel)
    {
        if (!Mix_Playing(channel))
            idle = channel;
        else if (!m_Voices[channel].loops)
        {
            keepOlder(oldest, channel);
            if (m_Voices[channel].clip == &clip)
            {
                keepOlder(oldestCopy, channel);
                ++copies;
            }
        }
    }
    // The limit per clip comes before any idle channel: a fourth copy replaces the oldest of three
    // even when others are free. Loops are not counted as copies.
    if (copies >= kVoicesPerClip)
        return oldestCopy;
    // If every channel is busy with a loop, oldest is still kNoChannel and the new sound is
    // dropped.
    return idle != kNoChannel ? idle : oldest;
}

int AudioDevice::ChannelOf(Audio::VoiceId voice) const
{
    const auto found = std::ranges::find(m_Voices, voice, &Voice::id);
    // Unused records have id 0, so without the test for 0 a search for it would find one of them.
    return voice == 0 || found == m_Voices.end() ? kNoChannel : static_cast<int>(found - m_Voices.begin());
}

Mix_Chunk* AudioDevice::Samples(const Clip& clip, float pitch)
{
    // Rounding to hundredths lets near pitches share a chunk: 1.257 becomes 126, and the clamp
    // keeps steps within 25 to 400.
    const int steps = static_cast<int>(std::lround(std::clamp(pitch, kLowestPitch, kHighestPitch) * kPitchSteps));
    // A failed load leaves its null entry in place, so that the file is not read and reported
    // again at that pitch.
    const auto [entry, isNew] = m_Chunks.try_emplace({&clip, steps}, nullptr, Mix_FreeChunk);
    Chunk& chunk = entry->second;
    if (isNew)
    {
        chunk.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!chunk)
            ReportUnreadable(clip);
        else if (steps != kPitchSteps)
            ChangePitch(*chunk, static_cast<double>(steps) / kPitchSteps);
    }
    return chunk.get();
}

void AudioDevice::SetVolume(Audio::VoiceId voice, float volume)
{
    if (m_Tune && m_Tune->id == voice)
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const int channel = ChannelOf(voice); channel != kNoChannel)
        Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::Stop(Audio::VoiceId voice)
{
    // Freeing the stream also halts it.
    if (m_Tune && m_Tune->id == voice)
        m_Tune.reset();
    else if (const int channel = ChannelOf(voice); channel != kNoChannel)
    {
        Mix_HaltChannel(channel);
        m_Voices[channel] = {};
    }
}

int AudioDevice::VoiceCount() const
{
    return g_Current == this ? Mix_Playing(kAllChannels) + Mix_PlayingMusic() : 0;
}
} // namespace cobalt
