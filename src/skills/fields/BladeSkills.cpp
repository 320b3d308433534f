/*
 * Casts the blade skills in two steps. `UseSkill` begins the cast and starts the `MainSkill` task,
 * whose timeline later calls `SkillAttack1`; that call lays the blades and hands them their
 * damage, and from then on they act by themselves. Level and damage are read when the blades are
 * laid, not when the cast begins.
 */
#include "skills/fields/BladeSkills.h"

#include "battle/base/CardLevel.h"
#include "battle/base/MyCharManager.h"
#include "battle/monsters/MonsterCharManager.h"
#include "core/SFXManager.h"
#include "skills/effects/Blades.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
constexpr int kTornadoes = 3;
/// They are loosed within this of the hero along each axis.
constexpr int kTornadoSpread = 300;
constexpr ByLevel kTornadoShare{.levels = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}};
constexpr float kTornadoSeconds = 30;
constexpr float kTornadoSpeed = 12; ///< Units a frame.

constexpr ByLevel kFlowShare{.levels = {1, 1.5f, 2, 2.5f, 3}};
constexpr float kFlowSeconds = 15;

constexpr ByLevel kMiniShare{.levels = {0.5f, 1, 1.5f, 2, 3}};

/// The great blade's card rows: one widens its reach, the other adds a thousandth of the attack a level.
constexpr int kBigReachCard = 34;
constexpr int kBigAttackCard = 35;
constexpr float kBigBaseReach = 150;

void PlayCastSound()
{
    Main::m_SFXManager->PlaySound("SFX_FireMagic_02");
}

/// Up, turned that many degrees anticlockwise.
Vec2 UpTurnedBy(float degrees)
{
    const float radians = degrees * kRadiansPerDegree;
    // 0 degrees gives (0, 1), 90 gives (-1, 0), which is left, and 180 gives (0, -1).
    return {-std::sin(radians), std::cos(radians)};
}

/// Sends `count` small blades out from the hero, evenly about it, the first one degree off straight up.
void FanOut(const SkillCast& cast, const Prefab<MiniDirectSword_Field>& prefab, int count)
{
    PlayCastSound();
    const double damage = SkillCast::Damage(kMiniShare.At(cast.Level()));
    for (int k = 0; k < count; ++k)
    {
        // Four blades leave at 1, 91, 181 and 271 degrees; eight leave 45 apart. The casts keep
        // the division from dropping its fraction.
        const float degrees = 1 + 360.f * static_cast<float>(k) / static_cast<float>(count);
        LayAtHero(prefab).SetData(damage, UpTurnedBy(degrees), false);
    }
}
} // namespace

void Skill8::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
    Main::m_SFXManager->PlaySound("MoveIn");
}

void Skill8::SkillAttack1()
{
    const double damage = SkillCast::Damage(kTornadoShare.At(m_Cast.Level()));
    for (int k = 0; k < kTornadoes; ++k)
    {
        Tornado& tornado = LayAtHero(m_TornadoPrefab);
        tornado.SetData(damage, kTornadoSeconds, kTornadoSpeed);
        // Every whirlwind draws an offset of its own, so the three do not start in one spot.
        tornado.GetNode().SetPosition(Main::m_MyCharManager->Position() + RandomSpread(kTornadoSpread));
    }
    m_Cast.ShowAsRunning(0);
}

void Skill18::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill18::SkillAttack1()
{
    PlayCastSound();
    LayAtHero(m_FlowSwordPrefab).SetData(SkillCast::Damage(kFlowShare.At(m_Cast.Level())), kFlowSeconds);
    m_Cast.ShowAsRunning(kFlowSeconds, true);
}

void Skill27::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill27::SkillAttack1()
{
    FanOut(m_Cast, m_MiniDirectSword_FieldPrefab, 4);
}

void Skill28::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill28::SkillAttack1()
{
    FanOut(m_Cast, m_MiniDirectSword_FieldPrefab, 6);
}

void Skill29::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill29::SkillAttack1()
{
    FanOut(m_Cast, m_MiniDirectSword_FieldPrefab, 8);
}

void Skill39::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill39::SkillAttack1()
{
    Main::m_SFXManager->PlaySound("firebandal");
    const MyCharManager& hero = *Main::m_MyCharManager;
    // Card level 50 gives 1 + 0.05 = 1.05 of the attack. The skill's own level plays no part here.
    const float share = 1 + 0.001f * CardLevel(kBigAttackCard);
    // Without a target the heading is passed on as it stands, not normalized.
    const Vec2 direction =
        hero.m_CurTarget ? Normalized(hero.m_CurTarget->Position() - hero.Position()) : hero.m_vMoveDir;
    // The reach grows by one unit a card level: level 20 gives 20 + 150 = 170.
    LayAtHero(m_BigDirectSword_FieldPrefab)
        .SetData(SkillCast::Damage(share), direction, CardLevel(kBigReachCard) + kBigBaseReach);
}
} // namespace cobalt
