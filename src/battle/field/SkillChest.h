#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cobalt
{

class Panel;
class ProgressBar;
class SpriteRenderer;

/// A box on the battlefield that opens once the base has been near it for long enough. A normal one supplies a skill
/// to the chest buttons, and a good one fires a skill at once.
class SkillChest final : public Component
{
public:
    static constexpr int kNormal = 0;
    static constexpr int kGood = 1;

    /// Arms it where it stands.
    void Reset();
    /// Arms it at a random place.
    void initialize();
    void UpdateOpenGauge();
    void Enable() { m_Enable = true; }
    void Disable();

    bool m_Enable = false;
    int m_Grade = kNormal;
    Ref<Node> m_BoxObj;
    Ref<Node> m_GetEffectObj;
    Ref<Node> m_NormalImgObj;
    Ref<Node> m_GoodImgObj;
    Ref<Node> m_RewardObj;
    Ref<ProgressBar> m_OpenGauge;
    /// Seconds that the base has spent near it, and must spend.
    float m_NearOpenTime = 0;
    float m_NeedOpenTime = kUsualOpenSeconds;
    float m_NeedOpenRange = kUsualOpenRange;
    /// Seconds until an opened chest is armed again.
    float m_RegenTime = kUsualRegenSeconds;
    /// It is never a good one.
    bool m_OnlyBox = false;
    /// The box's sprites, and their orders among themselves.
    std::vector<Ref<SpriteRenderer>> m_SpriteRenderer;
    std::vector<int> m_SpriteRendererDepth;
    Ref<Panel> m_UIPanel;

private:
    static constexpr float kUsualOpenSeconds = 2;
    static constexpr float kUsualOpenRange = 100;
    static constexpr float kUsualRegenSeconds = 100;

    void Update() override;
    void HeronUpate();
    void Arm(bool good);
    void SortByHeight();
    void Open();
};

} // namespace cobalt
