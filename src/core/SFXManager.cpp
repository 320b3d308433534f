/*
 * Plays music and ambience through two looping sources and effects as one-shots, gated by the
 * switches of the option window; ambience and effects share one switch. The last name asked for on
 * each source tells a change from a repeat, so a repeated request does not normally restart the
 * clip. Awake must have created both sources before either is used.
 */
#include "core/SFXManager.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
namespace
{
// The clips are made at the loudness they are to be heard at, music and effects alike, so both play at full volume.
constexpr float kMusicVolume = 1;
constexpr float kEffectVolume = 1;
constexpr float kFaintestVolume = 0.033f;
/// An effect loses one whole volume over this many units: it fades out 2100 units from the camera.
constexpr float kFalloffDistance = 2100;

bool IsOn(OptionTypeIndex option)
{
    return Main::m_OptionWindow->GetOptionOnOffState(option);
}

void Switch(AudioSource& source, std::string& lastName, bool on)
{
    if (on)
        source.Play();
    else
    {
        source.Stop();
        // With the name gone, the next request counts as new, so the same clip can start again
        // after a stop.
        lastName.clear();
    }
}
} // namespace

void SFXManager::Awake()
{
    m_BGMAudioAource = GetNode().Add<AudioSource>(AudioSource::Options{.volume = kMusicVolume, .loop = true});
    m_AmbiAudioAource = GetNode().Add<AudioSource>(AudioSource::Options{.loop = true});
}

void SFXManager::PlayBGMSound(const std::string& name, bool IgnoreOption, float)
{
    // The name and the clip are stored even while music is off, so ActiveBGM(true) later plays the
    // tune last asked for.
    const bool isNew = std::exchange(m_LastPlayBGMFileName, name) != name;
    m_BGMAudioAource->SetClip(name);
    if ((IsOn(OptionTypeIndex::BGM) && isNew) || IgnoreOption)
        m_BGMAudioAource->Play();
}

void SFXManager::PlayAmbiSound(const std::string& name, float volume)
{
    const bool isNew = std::exchange(m_LastPlayAmbiFileName, name) != name;
    m_AmbiAudioAource->SetClip(name);
    m_AmbiAudioAource->SetVolume(volume);
    if (IsOn(OptionTypeIndex::SoundFx) && isNew)
        m_AmbiAudioAource->Play();
}

void SFXManager::PlaySound(const std::string& name, bool IgnoreOption, float fPitch)
{
    if (!name.empty() && (IsOn(OptionTypeIndex::SoundFx) || IgnoreOption))
        Audio::PlayOneShot(name, kEffectVolume, fPitch);
}

void SFXManager::Play3DSound(Vec2 position, const std::string& name, bool IgnoreOption, float fPitch)
{
    if (name.empty() || !(IsOn(OptionTypeIndex::SoundFx) || IgnoreOption))
        return;
    const Vec2 listener = Main::m_StageManager->m_BattleCamera->GetNode().Position();
    // At 1050 units the volume is 0.5. Beyond about 2030 the difference drops below
    // kFaintestVolume, so distant effects stay at 0.033.
    const float volume = kEffectVolume - Distance(position, listener) / kFalloffDistance;
    Audio::PlayOneShot(name, std::max(volume, kFaintestVolume), fPitch);
}

void SFXManager::ActiveBGM(bool on)
{
    Switch(*m_BGMAudioAource, m_LastPlayBGMFileName, on);
}

void SFXManager::ActiveAmbi(bool on)
{
    Switch(*m_AmbiAudioAource, m_LastPlayAmbiFileName, on);
}
} // namespace cobalt
