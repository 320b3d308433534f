/*
 * Takes a battlefield chest from arming to opening. Reset and initialize choose the grade and hand
 * it to Arm, Update then gathers the seconds that the base spends in range, and Open gives the
 * reward once they exceed the need. An opened chest stays active for a moment to show its reward,
 * until a delayed Disable hides it.
 */
#include "battle/field/SkillChest.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/effects/Sorting.h"
#include "battle/field/StagePotions.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/render/Panel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "skills/bar/MyStageSkillManager.h"

namespace cobalt
{
namespace
{

constexpr int kGoodChestsInThousand = 300;
constexpr float kMPPerCardLevel = 0.2f;
constexpr float kRegenSecondsAfterOpening = 200;
constexpr float kRewardShownSeconds = 2;

} // namespace

void SkillChest::Reset()
{
    // The card's level adds to the 300: at level 50, rolls below 350 in 1000 are good, a chance of
    // 35%.
    const bool good =
        Random::Range(0, 1000) < kGoodChestsInThousand + Tables().m_CAD[Card::GoodChestChance]->m_CurLevel;
    Arm(good && !m_OnlyBox);
    m_UIPanel->SetActive(true);
    m_NearOpenTime = 0;
    m_RegenTime = kUsualRegenSeconds;
    m_NeedOpenTime = kUsualOpenSeconds;
    m_NeedOpenRange = kUsualOpenRange;
    UpdateOpenGauge();
    SortByHeight();
}

void SkillChest::initialize()
{
    // A flat chance of 10 in 200, or 5%, whatever the card's level.
    const bool good = Random::Range(0, 200) < 10;
    // The place must be set before Arm, which takes the depth from it.
    GetNode().SetPosition(RandomFieldPlace());
    Arm(good);
}

void SkillChest::Arm(bool good)
{
    // The last opening may still be waiting to hide it.
    Tween::Cancel(GetNode());
    m_Grade = good ? kGood : kNormal;
    m_NormalImgObj->SetActive(!good);
    m_GoodImgObj->SetActive(good);
    GetNode().SetDepth(GetNode().Position().y);
    m_BoxObj->SetActive(true);
    m_GetEffectObj->SetActive(false);
    m_RewardObj->SetActive(false);
    SetActive(true);
    Enable();
}

void SkillChest::SortByHeight()
{
    // Only the first call reads the sprites' own orders. Afterwards they already contain the order
    // of a height, and reading them again would add one height to another.
    if (m_SpriteRenderer.empty())
    {
        m_SpriteRenderer = m_BoxObj->GetAllInChildren<SpriteRenderer>();
        for (SpriteRenderer* sprite : m_SpriteRenderer)
        {
            sprite->SetLayer(SortingLayer::Char);
            m_SpriteRendererDepth.push_back(sprite->Order());
        }
    }

    const int order = OrderAtHeight(GetNode().Position().y);
    for (size_t i = 0; i < m_SpriteRenderer.size(); ++i)
        m_SpriteRenderer[i]->SetOrder(m_SpriteRendererDepth[i] + order);
    m_UIPanel->SetOrder(order + 1);
}

void SkillChest::UpdateOpenGauge()
{
    m_OpenGauge->SetValue(m_NearOpenTime / m_NeedOpenTime);
}

void SkillChest::Disable()
{
    m_Enable = false;
    SetActive(false);
}

void SkillChest::Update()
{
    if (m_Enable)
        HeronUpate();
}

void SkillChest::HeronUpate()
{
    if (!Main::m_StageManager->IsPlaying())
        return;

    if (IsNearBase(GetNode(), m_NeedOpenRange))
    {
        // The time adds up over several visits, for it is not taken back when the base leaves:
        // after 1.5 of 2 seconds, the next visit needs only a little over half a second.
        m_NearOpenTime += Time::Delta();
        UpdateOpenGauge();
    }
    if (m_NearOpenTime > m_NeedOpenTime)
        Open();
}

void SkillChest::Open()
{
    // The node stays active while the reward shows, so this is what keeps the next Update from
    // opening the chest again.
    m_Enable = false;
    m_BoxObj->SetActive(false);
    m_UIPanel->SetActive(false);
    m_GetEffectObj->SetActive(true);
    m_RewardObj->SetActive(true);
    Main::m_SFXManager->PlaySound("openbox");

    if (m_Grade == kNormal)
        Main::m_StageWindow->SetChestSkill();
    if (m_Grade == kGood)
        Main::m_MyStageSkillManager->m_Skill74.UseSkill();
    // Level 3, for example, gives 0.6 MP, and level 0 gives none.
    if (const int level = Tables().m_CAD[Card::ChestMP]->m_CurLevel; level > 0)
        Main::m_MyCharManager->m_Stat->AddMP(kMPPerCardLevel * float(level));

    // Replaces the time that Reset set. A card at level 50 brings the 200 seconds down to 150.
    m_RegenTime = kRegenSecondsAfterOpening - float(Tables().m_CAD[Card::ChestRegenTime]->m_CurLevel);
    Main::m_StageWindow->UpdateLeftChestCntLabel();
    Tween::DelayedCall(GetNode(), kRewardShownSeconds, [this] { Disable(); });
    Main::m_StageManager->OnChestOpened(*this);
}

} // namespace cobalt
