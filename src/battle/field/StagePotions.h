#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace cobalt
{

class Label;

/// Somewhere on the stretch of ground over which pick-ups are scattered.
Vec2 RandomFieldPlace();
/// Whether the base is nearer to the pick-up than that.
bool IsNearBase(const Node& pickUp, float range);

enum class PotionKind
{
    ATK,
    AtkSpd,
    Hp,
    Hp2,
    Hp3,
    Move,
    Mp,
    Mp2,
    Mp3
};

/// A potion on the battlefield, which gives its effect once when the base comes near. The kinds differ in a row of
/// rules: the passive skill that sets the strength, the caption, the place and the gift.
template <PotionKind kKind>
class StagePotion final : public Component
{
public:
    /// Shows and arms it, unless its passive skill has not been learnt.
    void init();

    bool m_Enable = false;
    /// The move potion has none.
    Ref<Label> m_TextLabel;
    float m_Value = 0; ///< Percent.
    float m_fSortUpdateTime = 0.25f;

private:
    void Update() override;
    void HeronUpate();
    void UpdateSortLayer();
};

using StageATKPotion = StagePotion<PotionKind::ATK>;
using StageAtkSpdPotion = StagePotion<PotionKind::AtkSpd>;
using StageHpPotion = StagePotion<PotionKind::Hp>;
using StageHpPotion2 = StagePotion<PotionKind::Hp2>;
using StageHpPotion3 = StagePotion<PotionKind::Hp3>;
using StageMovePotion = StagePotion<PotionKind::Move>;
using StageMpPotion = StagePotion<PotionKind::Mp>;
using StageMpPotion2 = StagePotion<PotionKind::Mp2>;
using StageMpPotion3 = StagePotion<PotionKind::Mp3>;

/// A small, pooled drop of MP.
class StageMpPotionMini final : public Component
{
public:
    void Enable();
    void Disable();
    void Hide();
    void Init(Vec2 position);

    bool m_Enable = false;
    Ref<Node> m_GetEffectObj;
    Ref<Node> m_ImageObj;

private:
    void Update() override;
};

} // namespace cobalt
