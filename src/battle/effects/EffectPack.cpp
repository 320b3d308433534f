/*
 * Plays, stops and mutes a fighter's effects by name. Awake adopts the children that are already
 * there, and PlayEffect adopts those that m_MakeEffect builds later, so both kinds are found by
 * name and follow the same sound setting.
 */
#include "battle/effects/EffectPack.h"

#include "engine/audio/AudioSource.h"

namespace cobalt
{
namespace
{
constexpr float kVolume = 0.6f;
} // namespace

void EffectPack::Awake()
{
    // The flag is true until the first run, so a second call cannot list the children twice.
    if (!std::exchange(m_initOnce, false))
        return;
    for (const auto& child : GetNode().Children())
        Adopt(*child);
}

void EffectPack::Adopt(Node& effect)
{
    m_Effects.emplace_back(effect);
    for (AudioSource* source : effect.GetAllInChildren<AudioSource>())
    {
        source->SetVolume(kVolume);
        // An effect built while the sound is off must start muted, since SetFXSoundOnOff reached
        // just the sources known at that time.
        source->SetMuted(!m_isFXSoundOn);
        m_AudioSources.emplace_back(source);
    }
}

Node* EffectPack::FindEffect(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_Effects, [&](const Ref<Node>& effect) { return effect->Name() == name; });
    return found != m_Effects.end() ? found->Get() : nullptr;
}

void EffectPack::PlayEffect(std::string_view _EffectName)
{
    if (_EffectName.empty())
        return;

    // Becomes null when the name is unknown and nothing can build it.
    m_pCurOnEffect = FindEffect(_EffectName);
    if (m_pCurOnEffect)
        m_pCurOnEffect->Restart();
    else if (m_MakeEffect && (m_pCurOnEffect = m_MakeEffect(GetNode(), std::string(_EffectName))))
        Adopt(*m_pCurOnEffect);
}

void EffectPack::StopEffect(std::string_view _EffectName)
{
    m_pCurOnEffect = FindEffect(_EffectName);
    if (m_pCurOnEffect)
        m_pCurOnEffect->SetActive(false);
}

void EffectPack::StopEffects()
{
    for (Node* effect : m_Effects)
        effect->SetActive(false);
}

void EffectPack::SetFXSoundOnOff(bool _isPlay)
{
    m_isFXSoundOn = _isPlay;
    for (AudioSource* source : m_AudioSources)
        source->SetMuted(!_isPlay);
}
} // namespace cobalt
