/*
 * Fills the panel with a skill's name, icon and description, then lets it fade. Only the alpha
 * hides it: Awake sets it to 0, and ShowPanel to 1 before it queues the fade.
 */
#include "battle/hud/ChestSkillInfoPanel.h"

#include "core/Composed.h"
#include "core/tables/BattleTables.h"
#include "engine/platform/Format.h"
#include "engine/render/Panel.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace cobalt
{
namespace
{
constexpr float kShownSeconds = 5;
constexpr float kFadeSeconds = 1;
constexpr Color kDescriptionColor{82, 184, 255};
constexpr float kDescriptionOutline = 0.11f;
} // namespace

void ChestSkillInfoPanel::Awake()
{
    m_Panel->SetAlpha(0);
}

void ChestSkillInfoPanel::ShowPanel(SkillTable* skill)
{
    m_pSKT = skill;
    ShowLocalized(*m_SkillNameLabel, skill->m_Name);
    m_SkillIconSprite->SetSprite(skill->m_IconFileName);
    // Level 1 reads the first text, at index 0. Levels below 1 read it too, and those above
    // kSkillSteps read the last.
    const int step = std::clamp(skill->m_CurLevel, 1, kSkillSteps) - 1;
    m_SkillDescriptionLabel->SetText("[" + LevelTagText(skill->m_CurLevel) + "] " +
                                     skill->m_Description3.Current()[step]);
    m_SkillDescriptionLabel->SetColor(kDescriptionColor);
    m_SkillDescriptionLabel->SetOutline(kDescriptionOutline);

    // A fade still waiting from the previous skill would hide this one too early.
    Tween::Cancel(m_Panel->GetNode());
    m_Panel->SetAlpha(1);
    m_Panel->Fade(1, 0, kFadeSeconds).Delay(kShownSeconds);
}
} // namespace cobalt
