#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace cobalt
{
class AudioSource;

/// The hit effects of one fighter, played by name. They are its object's children.
class EffectPack final : public Component
{
public:
    /// Restarts the effect of that name, if there is one.
    void PlayEffect(std::string_view _EffectName);
    void StopEffect(std::string_view _EffectName);
    void StopEffects();
    void SetFXSoundOnOff(bool _isPlay);

    /// If set, makes an effect under the pack when it is first asked for, or gives null for an unknown name.
    std::function<Node*(Node& pack, const std::string& name)> m_MakeEffect;

    std::vector<Ref<Node>> m_Effects;
    Ref<Node> m_pCurOnEffect;
    std::vector<Ref<AudioSource>> m_AudioSources;
    bool m_initOnce = true;
    bool m_isFXSoundOn = true;

private:
    void Awake() override;
    void Adopt(Node& effect);
    Node* FindEffect(std::string_view name) const;
};
} // namespace cobalt
