#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string>

namespace cobalt
{
class AudioSource;

/// Plays music, ambience and effects by clip name, as far as the switches of the option window allow.
class SFXManager final : public Component
{
public:
    /// The tune that is already playing plays on. Music keeps its own pitch.
    void PlayBGMSound(const std::string& name, bool IgnoreOption = false, float fPitch = 1);
    void PlayAmbiSound(const std::string& name, float volume);
    void PlaySound(const std::string& name, bool IgnoreOption = false, float fPitch = 1);

    /// The farther from the battle camera, the quieter.
    void Play3DSound(Vec2 position, const std::string& name, bool IgnoreOption = false, float fPitch = 1);

    /// On resumes the last clip; off stops it and forgets its name.
    void ActiveBGM(bool on);
    void ActiveAmbi(bool on);

    Ref<AudioSource> m_BGMAudioAource;
    Ref<AudioSource> m_AmbiAudioAource;
    std::string m_LastPlayBGMFileName;
    std::string m_LastPlayAmbiFileName;

private:
    void Awake() override;
};
} // namespace cobalt
