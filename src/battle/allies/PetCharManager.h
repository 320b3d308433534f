#pragma once

#include "battle/allies/Idling.h"
#include "battle/effects/Sorting.h"

#include <string>
#include <string_view>

namespace cobalt
{
class Animator;

/// A pet of the selected deck. It trails the base and takes no part in the fight.
class PetCharManager final : public Component
{
public:
    void SpawnMyPet();
    void SetAnimation(std::string_view _AniName, float _NormalizedTime = 0);
    void EndIdle2() { m_Idling.End(); }

    bool m_Enable = false;
    Ref<Node> m_ModelingRoot;
    Ref<Animator> m_Animator;
    float m_CurMoveSpeed = 3; ///< Units a frame.
    bool m_isMoving = false;
    float m_MinDistance = 200;
    /// Which of the deck's pets it shows.
    int m_SlotIndex = 0;
    Vec2 m_vFollowPosOffset{0};
    std::string m_LastAniName;
    float m_fIdle2AniUpdateTime = Idling::kSeconds;
    Idling m_Idling;
    DepthSorter m_Sorter;

private:
    void Update() override;
    void Move();
};
} // namespace cobalt
