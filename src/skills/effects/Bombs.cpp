/*
 * Counts down the fuse of each bomb, shows the seconds left as digit pictures and delivers the
 * blast once. A set-up call arms the bomb, hides its blast and shows its markers; from then on
 * `Update` hands each frame to `BurnFuse`, and only a true answer leads to the blow. `m_LifeTime`
 * in the shared effect state is both the fuse and the number on display.
 */
#include "skills/effects/Bombs.h"

#include "battle/effects/Countdown.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "engine/platform/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "skills/effects/AreaFields.h"

#include <algorithm>
#include <initializer_list>

namespace cobalt
{
namespace
{
constexpr std::string_view kBlastHit = "hit-red-1";

// An empty reference is passed over, so a bomb may go without a blast, marker or panel.
void Show(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void ShowRange(const Ref<Node>& marker, float radius)
{
    if (!marker)
        return;
    marker->SetScale(radius);
    marker->SetActive(true);
}

void ShowDigit(const Ref<SpriteRenderer>& sprite, char digit)
{
    if (sprite)
        sprite->SetSprite(Format("timebomb_{0}", std::string(1, digit)));
}
} // namespace

void BombCountdown::Step(float secondsLeft)
{
    if (!IsDue(m_TimeLabelUpdateTime, 0.1f))
        return;
    // Three digits show 00.0 to 99.9; the display holds there rather than name a picture that there is none of.
    const std::string text = Format("{0:00.0}", std::clamp(secondsLeft, 0.f, 99.9f));
    // Index 2 holds the decimal point and is skipped: 7.3 s reads "07.3", which gives the digits
    // 0, 7 and 3.
    ShowDigit(m_Sprite000, text[0]);
    ShowDigit(m_Sprite00, text[1]);
    ShowDigit(m_Sprite0, text[3]);
}

void BombCountdown::Hide()
{
    Show(m_TimePanel, false);
}

bool BurnFuse(BattleEffect& bomb, BombCountdown& countdown, const Ref<Node>& blast,
              std::initializer_list<Ref<Node>> markers)
{
    if (!bomb.m_Enable)
        return false;
    countdown.Step(bomb.m_LifeTime);
    if (!IsPlaying())
        return false;
    bomb.m_LifeTime -= Time::Delta();
    if (bomb.m_LifeTime >= 0)
        return false;

    // Disabling the bomb makes it go off only once, as the next frame stops at the first test.
    // With 0.01 s left, a frame of 0.02 s brings the fuse to -0.01 and ends it; a fuse at exactly
    // 0 waits one more frame.
    bomb.m_Enable = false;
    Show(blast, true);
    for (const Ref<Node>& marker : markers)
        Show(marker, false);
    countdown.Hide();
    return true;
}

// The fuse is not set here, so `m_LifeTime` must already hold the countdown: at its default of 0
// the bomb would go off in the first frame of play in which time passes.
void TimeBomb_Field::SetData(double _ATK)
{
    m_Effect.m_CurATK = _ATK;
    m_Effect.Enable();
    Show(m_ExplotionEffect, false);
    Show(m_CircleEffect, true);
}

void TimeBomb_Field::NormalAttack()
{
    StrikeAround(GetNode().Position(), kRange, m_Effect.m_CurATK, kBlastHit);
}

void TimeBomb_Field::Update()
{
    if (BurnFuse(m_Effect, m_Countdown, m_ExplotionEffect, {m_CircleEffect}))
        NormalAttack();
}

void TimeBombAggro_Field::SetData(double _ATK, float _AttackRange)
{
    m_Effect.m_CurATK = _ATK;
    m_AttackRange = _AttackRange;
    m_Effect.Enable();
    Show(m_ExplotionEffect, false);
    ShowRange(m_AttackRangeEffect, _AttackRange);

    // Bosses are drawn too. A monster that a newer bomb draws leaves the older one.
    Main::m_EnemyManager->ForEachWithin(GetNode().Position(), m_AttackRange, [&](MonsterCharManager& monster) {
        monster.m_TimeBombAggroObj = &GetNode();
        monster.m_Activate = true;
    });
}

void TimeBombAggro_Field::NormalAttack()
{
    StrikeAround(GetNode().Position(), m_AttackRange, m_Effect.m_CurATK, kBlastHit);
}

void TimeBombAggro_Field::End()
{
    GetNode().Destroy();
}

void TimeBombAggro_Field::Update()
{
    if (!BurnFuse(m_Effect, m_Countdown, m_ExplotionEffect, {m_AttackRangeEffect}))
        return;
    NormalAttack();

    // Whatever any bomb still holds stops where it stands, and waits until it sees the hero again.
    Main::m_EnemyManager->ForEachLiving([](MonsterCharManager& monster) {
        if (monster.m_TimeBombAggroObj && !monster.IsBoss())
            monster.m_Activate = false;
    });
    // The node outlives the blow by this delay so that the blast stays in view. Meanwhile the bomb
    // is disabled, so `Update` does nothing more.
    Tween::DelayedCall(GetNode(), kEndSeconds, [this] { End(); });
}

void Meteor_Field::SetData(double _ATKA, double _ATKB, float _Time, float _DieRange, float _DamageRange)
{
    m_CurATKA = _ATKA;
    m_CurATKB = _ATKB;
    m_Effect.m_LifeTime = _Time;
    m_fDieRange = _DieRange;
    m_fDamageRange = _DamageRange;
    m_Effect.Enable();
    Show(m_ExplotionEffect, false);
    ShowRange(m_DieRangeeffect, _DieRange);
    ShowRange(m_AttackRangeeffect, _DamageRange);
}

void Meteor_Field::NormalAttack()
{
    const Vec2 centre = GetNode().Position();
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
        // No new test between the two blows: one that the inner blow kills takes no damage from the outer, yet is
        // still thrown by it.
        const float distance = Distance(monster.Position(), centre);
        // The inner edge is exclusive and the outer one inclusive. With radii of 100 and 300 and
        // blows of 50 and 20, a monster at 80 that survives the first blow takes 70 in all, while
        // one at 100, 200 or 300 takes 20.
        if (distance < m_fDieRange)
        {
            monster.AddDamage(m_CurATKA, kBlastHit, "hometurretfire", false);
            monster.HitBack(centre, 0);
        }
        if (distance <= m_fDamageRange)
        {
            monster.AddDamage(m_CurATKB, kBlastHit, "hometurretfire", false);
            monster.HitBack(centre, 0);
        }
    });
}

void Meteor_Field::Update()
{
    if (!BurnFuse(m_Effect, m_Countdown, m_ExplotionEffect, {m_DieRangeeffect, m_AttackRangeeffect}))
        return;
    Main::m_SFXManager->PlaySound("meteo");
    NormalAttack();
}
} // namespace cobalt
