#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace cobalt
{
/// Plays one clip at a time, for as long as its node is active.
class AudioSource : public Component
{
public:
    struct Options
    {
        std::string clip;
        float volume = 1;
        bool loop = false;
        /// Plays whenever the node is shown, as the sound of an effect does.
        bool playOnEnable = false;
    };

    AudioSource() = default;
    explicit AudioSource(Options options) : m_Options(std::move(options)) {}

    const std::string& ClipName() const { return m_Options.clip; }
    /// Another clip stops the one that is playing. The same clip plays on undisturbed.
    void SetClip(const std::string& clip);

    float Volume() const { return m_Options.volume; }
    void SetVolume(float volume);

    bool Loops() const { return m_Options.loop; }
    /// Takes effect with the next Play.
    void SetLoop(bool loop) { m_Options.loop = loop; }

    bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool muted);

    /// Starts the clip from its beginning. With no such clip, or on a hidden node, nothing plays.
    void Play();
    void Stop();

    /// Whether it was started and has not been stopped since. This does not depend on a device, nor on a clip's length.
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    float AudibleVolume() const { return m_IsMuted ? 0 : m_Options.volume; }

    Options m_Options;
    Audio::VoiceId m_Voice = 0;
    bool m_IsMuted = false;
    bool m_IsPlaying = false;
};
} // namespace cobalt
