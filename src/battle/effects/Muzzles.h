#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace cobalt
{
/// A model's muzzle flashes: its parts `muzzle_0`, `muzzle_1` and so on.
std::vector<Ref<Node>> FindMuzzles(Node& model);
void HideMuzzles(const std::vector<Ref<Node>>& muzzles);

/// Restarts the flash whose turn it is, and passes the turn on.
void FlashNextMuzzle(const std::vector<Ref<Node>>& muzzles, int& next);

/// The points of a unit's model, and its muzzle flashes.
class HeronTargetPos final : public Component
{
public:
    /// The model's own, or else a new one made from its parts' names.
    static HeronTargetPos& Of(Node& model);

    void ShowFireEffect() { FlashNextMuzzle(m_FireEffectObj, iCurShowFireEffectNum); }

    Ref<Node> m_FirePos;
    Ref<Node> m_HitPos;
    std::vector<Ref<Node>> m_FireEffectObj;
    int iCurShowFireEffectNum = 0;

private:
    void Start() override { HideMuzzles(m_FireEffectObj); }
};

/// Marks a muzzle in a model.
class FirePos final : public Component
{
};

/// Spins a turret's barrels about their x axis.
class MiniGunRot final : public Component
{
public:
    float m_fSpeed = 10; ///< Radians a second.
    float fRot = 0;

private:
    void Update() override;
};
} // namespace cobalt
