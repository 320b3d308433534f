#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Sprite;
struct SkillTable;

/// A button that holds a skill won on the battlefield. It fires once, free of MP and cool time.
class SkillSlot_Chest final : public Component
{
public:
    void SetData(SkillTable* skill);
    void ClickBtn();
    void Disable();

    int m_SkillIndex = 0;
    SkillTable* m_pSKT = nullptr;
    bool m_isActive = false; ///< It holds a skill.
    Ref<Node> m_ActiveRoot;
    Ref<Node> m_BtnObj;
    Ref<Sprite> m_SkillSprite;
    Ref<Label> m_SkillNameLabel;
    float m_fAutoUpdateLeftTime = kAutoUseSeconds;

private:
    static constexpr float kAutoUseSeconds = 3;

    void Update() override;
};
} // namespace cobalt
