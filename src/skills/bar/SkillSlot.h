#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class ProgressBar;
class Sprite;
struct SkillTable;

/// A button of the skill bar. Firing costs MP and starts the cool time, which is kept on the skill's row.
class SkillSlot final : public Component
{
public:
    static constexpr int kNone = -1;

    void SetData(SkillTable* skill);
    /// A press that the stage, the unit cap, the cool time or the MP refuses does nothing.
    void ClickBtn();

    int m_SkillIndex = kNone;
    int m_SlotIndex = kNone; ///< The unit kind that the skill summons.
    SkillTable* m_pSKT = nullptr;
    Ref<Node> m_BtnObj;
    Ref<Sprite> m_SkillSprite;
    Ref<Label> m_SkillNameLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_MpLabel;
    Ref<ProgressBar> m_LeftCoolTimeGauge;
    Ref<Label> m_LifeTimeLabel;
    Ref<Node> m_NoMPMaskObj;
    Ref<Node> m_LockObj;
    Ref<Node> m_AutoMarkObj;

private:
    void Update() override;
    bool HasMP() const;
};
} // namespace cobalt
