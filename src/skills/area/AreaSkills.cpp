#include "skills/area/AreaSkills.h"

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "skills/model/ByLevel.h"

namespace cobalt
{
namespace
{
constexpr ByLevel kBlastRadius{.levels = {300, 500, 700, 700, 700}, .otherwise = 0};
constexpr ByLevel kBlastFactor{.levels = {3, 4, 5, 6, 7}};
constexpr float kBlastPush = 200;
constexpr float kRangeMarkSeconds = 1.5f;
} // namespace

void Skill3::UseSkill()
{
    m_Cast.Begin(Hold::AttackAndPlace, {"SFX_Aura_01"});
    Main::m_MyCharManager->ShowAttackRangeMark(kBlastRadius.At(m_Cast.Level()), kRangeMarkSeconds);
    StartTask(MainSkill());
}

void Skill3::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("skill3");
    const int level = m_Cast.Level();
    const float radius = kBlastRadius.At(level);
    const double damage = SkillCast::Damage(kBlastFactor.At(level));
    const Vec2 hero = Main::m_MyCharManager->Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        if (Distance(monster.Position(), hero) >= radius)
            return;
        monster.AddDamage(damage, "hit-line-2", "hometurretfire", false);
        monster.HitBack_ForBoss(hero, kBlastPush);
    });
}
} // namespace cobalt
