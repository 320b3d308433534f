#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class ProgressBar;
class Sprite;
struct SkillTable;

/// Shows a running skill until its time is up, and then hides itself.
class ActiveSkillSlot final : public Component
{
public:
    void SetData(SkillTable* skill);
    void Clear();

    int m_SkillIndex = 0;
    Ref<Sprite> m_SkillSprite;
    Ref<ProgressBar> m_LeftCoolTimeGauge;
    SkillTable* m_pSKT = nullptr; ///< Null while the slot is free.
    float m_MaxLifeTime = 0;
    Ref<Label> m_LifeTimeLabel;
    Ref<Label> m_NameLabel;
    float m_LifeTime = 0;

private:
    void Update() override;
};
} // namespace cobalt
