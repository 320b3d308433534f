/*
 * Looses one arrow from the hero for each of three skills. A press begins the cast and starts the
 * timeline, whose strike step reads the skill's level, picks damage and life from the tables here
 * and passes them to the shared Loose helper.
 */
#include "skills/area/ArrowSkills.h"

#include "core/Main.h"
#include "core/SFXManager.h"
#include "skills/effects/Blades.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
constexpr ByLevel kQuickFactor{.levels = {2, 4, 6, 8, 10}};
constexpr ByLevel kHeavyFactor{.levels = {10, 20, 30, 40, 100}};
constexpr ByLevel kLongFactor{.levels = {30, 30, 30, 300, 3000}};
constexpr ByLevel kLongSeconds{.levels = {5, 10, 15, 15, 15}, .otherwise = 5};
constexpr float kArrowSeconds = 5;

/// Looses the arrow from where the hero stands, for `seconds`, which is also how long the skill shows as running.
void Loose(const SkillCast& cast, const Prefab<OneAttackArrow>& prefab, float factor, float seconds,
           bool listInHud = false)
{
    Main::m_SFXManager->PlaySound("SFX_FireMagic_02");
    // The arrow must be laid before it can be set up, and SetData gets the same seconds as the HUD
    // so that the two agree.
    OneAttackArrow& arrow = LayAtHero(prefab);
    cast.ShowAsRunning(seconds, listInHud);
    arrow.SetData(SkillCast::Damage(factor), seconds);
}
} // namespace

void Skill52::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill52::SkillAttack1()
{
    Loose(m_Cast, m_OneAttackArrowPrefab, kQuickFactor.At(m_Cast.Level()), kArrowSeconds, true);
}

void Skill53::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill53::SkillAttack1()
{
    Loose(m_Cast, m_OneAttackArrowPrefab, kHeavyFactor.At(m_Cast.Level()), kArrowSeconds);
}

void Skill54::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill54::SkillAttack1()
{
    const int level = m_Cast.Level();
    // Level 4 gives factor 300 for 15 seconds, and level 5 gives 3000 for the same 15.
    Loose(m_Cast, m_OneAttackArrowPrefab, kLongFactor.At(level), kLongSeconds.At(level));
}
} // namespace cobalt
