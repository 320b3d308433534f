#pragma once

#include "engine/scene/Templates.h"

#include <array>

namespace cobalt
{
enum class TrapType
{
    BlackHole,
    TimeBomb
};

/// Lies on the battlefield, and turns into its effect when the base comes close.
class Trap final : public Component
{
public:
    /// Arms it, at a random place.
    void Init(TrapType _TrapType);
    void Enable() { m_Enable = true; }
    void Disable();

    bool m_Enable = false;
    /// The resource path of the effect that it releases.
    std::string m_Prefab;
    TrapType m_TrapType = TrapType::BlackHole;

private:
    void Update() override;
};

/// Places traps, with a chance that grows with a passive skill.
class TrapManager final : public Component
{
public:
    void CreateNormalStageTrap() { CreateTrap(TrapType::BlackHole); }
    void CreateTrap(TrapType _Type);
    void ClearFieldTrap() { m_StageTrapRoot->DestroyChildren(); }
    void Clear() {}

    Ref<Node> m_StageTrapRoot;
    std::array<Prefab<Trap>, 2> m_TrapPrefab; ///< By TrapType.
};
} // namespace cobalt
