/*
 * Scatters potions and small MP drops over the battlefield and gives their effects when the base
 * comes near. The StagePotion kinds share one template and differ by their row in kPotions: init
 * takes the strength, caption and place from it, and HeronUpate calls its gift and hides the
 * potion. StageMpPotionMini has no row. Init places it, Enable arms it, and it hides itself after
 * its pick-up effect.
 */
#include "battle/field/StagePotions.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/platform/Format.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{

constexpr float kPotionRange = 50;
constexpr float kDropRange = 100;
constexpr float kSortInterval = 0.25f;
constexpr float kDropEffectSeconds = 2;

// What a pick-up counts as for missions and quests.
constexpr int kPotionEvent = 26;
constexpr int kDropEvent = 61;

// How init treats the position: it is left alone, drawn at random, or drawn at random and then
// pushed away from both axes.
enum class Placing
{
    Stays,
    Anywhere,
    OffTheAxes
};

// What sets one kind apart from the others. A kind without a passive skill is available at any
// time, and its gift ignores the percentage and brings fixed amounts of its own.
struct PotionRules
{
    /// The row of the passive skill that sets its strength, if one does.
    std::optional<int> passive;
    /// Percent, by the passive skill's level.
    std::array<float, kSkillSteps> strengths{};
    /// The message over the potion, with the strength, if it has one.
    int caption = 0;
    Placing placing = Placing::Stays;
    // Called without a test for null, so every row has to name a function.
    void (*give)(MyCharManager& base, float percent) = nullptr;
};

void GiveAttack(MyCharManager& base, float percent)
{
    // The bonus is set, not added to, so a second potion replaces the first one's instead of
    // stacking. The attack speed works likewise.
    base.m_StageATKPotion = percent;
    Main::m_StageWindow->UpdateATKBuffLabel();
}

void GiveAttackSpeed(MyCharManager& base, float percent)
{
    base.m_StageASPotion = percent;
}

void GiveHP(MyCharManager& base, float percent)
{
    // A share of the maximum, not of what is left: 20 percent of a maximum of 500 adds 100.
    base.m_Stat->AddHP(base.m_Stat->m_MaxHP / 100 * percent);
}

void GiveMP(MyCharManager& base, float percent)
{
    base.m_Stat->AddMP(base.m_Stat->m_MaxMP / 100 * percent);
}

/// By PotionKind.
constexpr std::array<PotionRules, 9> kPotions{{
    {3, {5, 10, 15, 20, 25}, Msg::PotionAttack, Placing::Anywhere, GiveAttack},
    {4, {10, 20, 30, 40, 50}, Msg::PotionAttackSpeed, Placing::Anywhere, GiveAttackSpeed},
    {.caption = Msg::PotionHeal, .give = [](MyCharManager& base, float) { GiveHP(base, 20); }},
    {6, {2, 4, 6, 8, 10}, Msg::PotionHP, Placing::Stays, GiveHP},
    {8, {2, 4, 6, 8, 10}, Msg::PotionHP, Placing::Stays, GiveHP},
    {.give = [](MyCharManager& base, float) { base.MoveBuff(10, 0.7f); }},
    {1, {10, 15, 20, 25, 30}, Msg::PotionMP, Placing::OffTheAxes, GiveMP},
    {7, {10, 15, 20, 25, 30}, Msg::PotionMP, Placing::Anywhere, GiveMP},
    {9, {10, 15, 20, 25, 30}, Msg::PotionMP, Placing::Anywhere, GiveMP},
}};

void PutAt(Node& node, Vec2 position)
{
    node.SetPosition(position);
    // The depth follows y, so it has to be set anew with each change of place.
    node.SetDepth(position.y);
}

void Place(Node& potion, Placing placing)
{
    constexpr float kAxisClearance = 300;
    if (placing == Placing::Stays)
        return;

    const Vec2 place = RandomFieldPlace();
    // The sign pushes each coordinate outwards: (120, -50) becomes (420, -350). A coordinate other
    // than 0 thus ends more than 300 from its axis, and may lie up to 300 beyond the usual field.
    PutAt(potion, placing == Placing::OffTheAxes ? place + glm::sign(place) * kAxisClearance : place);
}

void CountPickUp(int event)
{
    Main::m_MissionManager->AddMissionCnt(event, 1);
    Main::m_QuestWindow->AddQuestCnt(event, 1);
}

} // namespace

Vec2 RandomFieldPlace()
{
    return {Random::Range(-3000, 3000), Random::Range(-1500, 400)};
}

bool IsNearBase(const Node& pickUp, float range)
{
    return Distance(pickUp.Position(), Main::m_MyCharManager->Position()) < range;
}

template <PotionKind kKind>
void StagePotion<kKind>::init()
{
    const PotionRules& rules = kPotions[size_t(kKind)];
    if (rules.passive)
    {
        const int level = Tables().Find_PST_Table(*rules.passive)->m_CurLevel;
        if (level == 0)
            return SetActive(false);
        // Level 1 reads the first strength, so an attack potion at level 3 gets 15. A level above
        // the last step leaves m_Value as it was.
        if (level >= 1 && level <= kSkillSteps)
            m_Value = rules.strengths[level - 1];
    }
    // The test also guards the label, which the move potion lacks: its row has no caption.
    if (rules.caption != 0)
        ShowMessage(*m_TextLabel, rules.caption, m_Value);
    SetActive(true);
    Place(GetNode(), rules.placing);
    m_Enable = true;
}

template <PotionKind kKind>
void StagePotion<kKind>::Update()
{
    if (!m_Enable)
        return;

    HeronUpate();
    UpdateSortLayer();
}

template <PotionKind kKind>
void StagePotion<kKind>::HeronUpate()
{
    if (!Main::m_StageManager->IsPlaying() || !IsNearBase(GetNode(), kPotionRange))
        return;

    const PotionRules& rules = kPotions[size_t(kKind)];
    // Only the kinds that depend on a passive skill count for missions and quests.
    if (rules.passive)
        CountPickUp(kPotionEvent);
    rules.give(*Main::m_MyCharManager, m_Value);
    Main::m_MyCharManager->ShowHealEffect();
    // m_Enable stays set, so it is the hiding that ends the potion's use until init shows it
    // again.
    SetActive(false);
}

template <PotionKind kKind>
void StagePotion<kKind>::UpdateSortLayer()
{
    // The timer is lowered and tested in one go, so the depth is refreshed about four times a
    // second instead of every frame.
    if ((m_fSortUpdateTime -= Time::Delta()) > 0)
        return;

    m_fSortUpdateTime = kSortInterval;
    GetNode().SetDepth(GetNode().Position().y);
}

// The template's members are defined in this source file, so other files can link only to the
// kinds instantiated here. A new kind needs a line here as well as a row in kPotions, at the index
// of its enumerator.
template class StagePotion<PotionKind::ATK>;
template class StagePotion<PotionKind::AtkSpd>;
template class StagePotion<PotionKind::Hp>;
template class StagePotion<PotionKind::Hp2>;
template class StagePotion<PotionKind::Hp3>;
template class StagePotion<PotionKind::Move>;
template class StagePotion<PotionKind::Mp>;
template class StagePotion<PotionKind::Mp2>;
template class StagePotion<PotionKind::Mp3>;

void StageMpPotionMini::Enable()
{
    // Its last use may still be waiting to hide it.
    Tween::Cancel(GetNode());
    SetActive(true);
    m_ImageObj->SetActive(true);
    m_Enable = true;
}

void StageMpPotionMini::Disable()
{
    // Unlike a pick-up, this hides the drop at once, with no effect and no gift.
    m_Enable = false;
    Hide();
}

void StageMpPotionMini::Hide()
{
    m_GetEffectObj->SetActive(false);
    SetActive(false);
}

void StageMpPotionMini::Init(Vec2 position)
{
    // Only moves the drop. Showing and arming it is left to Enable.
    PutAt(GetNode(), position);
}

void StageMpPotionMini::Update()
{
    using enum STAGESTATE;
    const STAGESTATE state = Main::m_StageManager->m_StageState;
    // The distance comes last, so it is worked out only for an armed drop in one of these three
    // states.
    if (!m_Enable || (state != SPAWN_NBOSS && state != PLAYING && state != KillAllMonster) ||
        !IsNearBase(GetNode(), kDropRange))
        return;

    CountPickUp(kDropEvent);
    Main::m_MyCharManager->m_Stat->AddMP(MyStat::MPPerKill());
    Main::m_StageWindow->UpdateATKBuffLabel();
    Main::m_SFXManager->PlaySound("getmp");
    m_ImageObj->SetActive(false);
    m_GetEffectObj->Restart();
    // The node stays active for the two seconds of the effect, and without this the drop would be
    // picked up again in each frame of them.
    m_Enable = false;
    Tween::DelayedCall(GetNode(), kDropEffectSeconds, [this] { Hide(); });
}

} // namespace cobalt
