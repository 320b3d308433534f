/*
 * Shows the pet of one deck slot and keeps it near the base. SpawnMyPet reads the slot, builds the
 * model and sets m_Enable, without which Update does nothing. In each playing frame Update sorts
 * the pet by its height on the field, lets Move choose between running and idling, and then rolls
 * for the second idle on a timer of its own.
 */
#include "battle/allies/PetCharManager.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Countdown.h"
#include "battle/effects/Figures.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"

namespace cobalt
{
namespace
{
constexpr int kSlotsPerDeck = 10;
constexpr int kScatter = 100;
constexpr float kStartRunning = 200;
constexpr float kStopRunning = 100;
} // namespace

void PetCharManager::SpawnMyPet()
{
    const UserData& user = User();
    const int deck = user.m_SelectedPetDeckIndex;
    // The list holds the decks end to end, so slot 3 of deck 2 is entry 23. A negative deck and an
    // entry of -1 both mean no pet.
    const int pet = deck < 0 ? -1 : user.m_PetDeckList.at(m_SlotIndex + deck * kSlotsPerDeck);
    m_ModelingRoot->DestroyChildren();
    m_Enable = pet != -1;
    SetActive(m_Enable);
    if (!m_Enable)
        return;

    m_vFollowPosOffset = Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    Node& model = ReplaceModel(*m_ModelingRoot, Tables().Find_PET_Table(pet)->m_ModelingFileName);
    m_Animator = model.Get<Animator>();
    // The new animator has played nothing yet, so the old name must go, or the first animation
    // could pass for a repeat.
    m_LastAniName.clear();
    m_Sorter.Clear();
    m_Sorter.Add(model);
}

void PetCharManager::SetAnimation(std::string_view _AniName, float _NormalizedTime)
{
    if (PlayIfNew(m_Animator, m_LastAniName, _AniName, _NormalizedTime))
        Log::Line(Format("pet ani {0}", _AniName));
}

void PetCharManager::Update()
{
    if (!m_Enable || !IsPlaying())
        return;

    m_Sorter.Step(GetNode().Position().y);
    Move();
    if (IsDue(m_fIdle2AniUpdateTime, Idling::kSeconds) && m_Idling.Roll(GetNode()))
        SetAnimation("idle2");
}

void PetCharManager::Move()
{
    const Vec2 goal = Main::m_MyCharManager->Position() + m_vFollowPosOffset;
    m_isMoving = Distance(goal, GetNode().Position()) > m_MinDistance;
    // Two thresholds prevent jitter: 150 units from its goal, a running pet runs on until it is
    // within 100, while a standing one waits until it is beyond 200.
    m_MinDistance = m_isMoving ? kStopRunning : kStartRunning;
    if (m_isMoving)
    {
        m_Idling.m_IdleTime = 0;
        SetAnimation("run");
        m_ModelingRoot->SetMirrored(goal.x < GetNode().Position().x);
        StepTowards(GetNode(), goal, m_CurMoveSpeed);
    }
    else if (m_Idling.Step(GetNode()))
        SetAnimation("idle2");
    else if (!m_Idling.m_isShowIdle2)
        SetAnimation("idle");
}
} // namespace cobalt
