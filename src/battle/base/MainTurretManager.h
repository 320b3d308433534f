#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace cobalt
{
class MainTurret;
struct TurretTable;

/// Builds the main turret for the player's turret level, and shows the building as damaged as the base is.
class MainTurretManager final : public Component
{
public:
    /// The turret keeps the attack that the base has at this moment.
    void init();

    /// Takes the share of its HP that the base has left.
    void UpdateBuildingSprite(float _fPercent);

    Ref<Node> m_TurretRoot;
    const TurretTable* m_pTUR = nullptr;
    Ref<MainTurret> m_MainTurret;
    /// The building's looks, from whole to burning, each with its smoke and fire. One is shown at a time.
    std::array<Ref<Node>, 4> m_BuildingSprite;
};
} // namespace cobalt
