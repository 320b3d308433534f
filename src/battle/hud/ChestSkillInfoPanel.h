#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Panel;
class Sprite;
struct SkillTable;

/// Tells, for a few seconds, what a newly supplied chest skill does.
class ChestSkillInfoPanel final : public Component
{
public:
    void ShowPanel(SkillTable* skill);

    Ref<Panel> m_Panel;
    Ref<Sprite> m_SkillIconSprite;
    Ref<Label> m_SkillNameLabel;
    Ref<Label> m_SkillDescriptionLabel;
    SkillTable* m_pSKT = nullptr;

private:
    void Awake() override;
};
} // namespace cobalt
