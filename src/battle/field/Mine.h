#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace cobalt
{

class Label;
class MineDron;

/// A floor's stock of diamonds, which its drone brings in one at a time.
class Mine final : public Component
{
public:
    /// Refills it on a new floor, but not when a floor is tried again.
    void Reset();
    void GetDia();

    bool m_Enable = false;
    Ref<MineDron> m_Dron;
    int m_LeftDiaCnt = 0;
    Ref<Label> m_DiaLeftCntLabel;
    /// The floor whose stock this is.
    int m_LastFloor = 0;

private:
    void ShowStock();
};

/// Flies between its mine and the base. Each arrival at a mine with stock earns a jewel.
class MineDron final : public Component
{
public:
    Ref<Mine> m_Mine;
    float m_fMoveSpeed = 0; ///< Units a second.
    Vec2 m_vLastPos{0};
    /// How far it has flown on this leg.
    float m_fCurDistance = 0;
    bool m_ToBase = false;
    /// The diamond that it carries.
    Ref<Node> m_MineObj;

private:
    void Start() override;
    void Update() override;
    void FlyTo(Vec2 position);
    void Arrive();
};

} // namespace cobalt
