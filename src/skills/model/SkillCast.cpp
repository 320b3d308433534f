/*
 * Carries out the parts of a press that the skills share: it holds the hero, restarts the effects,
 * schedules the timed steps and frees the hero again. The hold lives in two flags on the shared
 * hero, set by Begin and cleared by HandBack, so a timeline that starts with a hold needs an end
 * step that reaches HandBack.
 */
#include "skills/model/SkillCast.h"

#include "battle/base/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/tables/BattleTables.h"

namespace cobalt
{
int SkillCast::Level() const
{
    // With no row the level is 0, outside 1 to 5, so a ByLevel table gives its `otherwise` and an
    // OnlyAtLevels table gives nothing.
    return m_pSKT ? m_pSKT->m_CurLevel : 0;
}

void SkillCast::Begin(Hold hold, std::initializer_list<std::string_view> sounds) const
{
    MyCharManager& hero = *Main::m_MyCharManager;
    if (hold != Hold::Nothing)
        hero.m_isAttacking = true;
    if (hold == Hold::AttackAndPlace)
        hero.m_SkillCastingNoMove = true;
    hero.SetAnimation("skill");
    for (std::string_view sound : sounds)
        Main::m_SFXManager->PlaySound(std::string(sound));
}

Task SkillCast::Run(Node& owner, std::vector<Bound> steps) const
{
    if (m_CastingEffect)
        m_CastingEffect->Restart();
    for (Bound& step : steps)
        Tween::DelayedCall(owner, step.seconds, std::move(step.call));
    // The steps run from their own delayed calls, so this task does not wait for them.
    co_await NextFrame();
}

void SkillCast::StartSkillEffect() const
{
    HideCastingEffect();
    RestartSkillEffect();
}

void SkillCast::HideCastingEffect() const
{
    if (m_CastingEffect)
        m_CastingEffect->SetActive(false);
}

void SkillCast::RestartSkillEffect() const
{
    if (m_SkillEffect)
        m_SkillEffect->Restart();
}

void SkillCast::SkillAttackEnd() const
{
    if (m_SkillEffect)
        m_SkillEffect->SetActive(false);
    HandBack();
}

void SkillCast::HandBack()
{
    // Both flags are cleared whichever hold the press took.
    MyCharManager& hero = *Main::m_MyCharManager;
    hero.m_isAttacking = false;
    hero.m_SkillCastingNoMove = false;
}

double SkillCast::Damage(double factor)
{
    return Main::m_MyCharManager->m_Stat->GetRealAttackStr() * factor;
}

void SkillCast::ShowAsRunning(float seconds, bool listInHud) const
{
    if (!m_pSKT)
        return;
    m_pSKT->m_LifeTime = seconds;
    if (listInHud)
        Main::m_StageWindow->AddActiveSkill(m_pSKT);
}
} // namespace cobalt
