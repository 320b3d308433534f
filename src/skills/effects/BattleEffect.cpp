/*
 * Runs the clocks that effect objects share: the life that is left, the interval between actions
 * and the refresh of the depth. The acting step only reports what is due; the caller delivers the
 * blow and then calls the depth step. After `Gone` the node is destroyed, so a caller must leave
 * its frame at once.
 */
#include "skills/effects/BattleEffect.h"

#include "battle/effects/Countdown.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace cobalt
{
void BattleEffect::Enable()
{
    m_Enable = true;
    if (m_HitEffect)
        m_HitEffect->SetActive(true);
}

EffectTick BattleEffect::HeronUpate(Node& node, EndOfLife end, float rate)
{
    if (!m_Enable || !IsPlaying())
        return EffectTick::Wait;

    if (end != EndOfLife::Never)
    {
        m_LifeTime -= Time::Delta();
        if (m_LifeTime < 0)
        {
            // Hiding does not leave the function: the interval still runs below, so the object can
            // act once more in the frame that ends its life. A life of 0.01 s in a frame of 0.02 s
            // gives -0.01, and `Act` may still follow.
            m_Enable = false;
            if (end == EndOfLife::Destroy)
            {
                node.Destroy();
                return EffectTick::Gone;
            }
            if (m_HitEffect)
                m_HitEffect->SetActive(false);
        }
    }

    // The overshoot is dropped, so that it acts at most once a frame.
    return IsDue(m_LeftAttackInterval, m_CurAttackInterval, rate) ? EffectTick::Act : EffectTick::Wait;
}

void BattleEffect::SortStep(Node& node, float lift)
{
    SortByHeight(node, m_fSortUpdateTime, lift);
}

void SortByHeight(Node& node, float& secondsLeft, float lift)
{
    secondsLeft -= Time::Delta();
    if (secondsLeft > 0)
        return;
    secondsLeft = 0.25f;
    node.SetDepth(node.Position().y + lift);
}

int StrikeEachOnce(std::vector<int>& struck, Vec2 place, float reach, bool onlyFirst,
                   const std::function<void(MonsterCharManager&)>& strike)
{
    int count = 0;
    Main::m_EnemyManager->ForEachWithin(place, reach, [&](MonsterCharManager& monster) {
        if ((onlyFirst && count > 0) || std::ranges::find(struck, monster.m_Index) != struck.end())
            return;
        struck.push_back(monster.m_Index);
        strike(monster);
        ++count;
    });
    return count;
}
} // namespace cobalt
