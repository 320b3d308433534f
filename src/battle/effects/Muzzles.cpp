/*
 * Finds a model's muzzle flashes by name, fires them in turn and spins barrels. HeronTargetPos::Of
 * gathers the flashes once and later calls get the same component back.
 */
#include "battle/effects/Muzzles.h"

#include "engine/scene/Time.h"

namespace cobalt
{
std::vector<Ref<Node>> FindMuzzles(Node& model)
{
    std::vector<Ref<Node>> muzzles;
    // The count so far is the next number to look for, so the search ends at the first gap:
    // muzzle_3 is not found if muzzle_2 is absent.
    while (Node* muzzle = model.Find("muzzle_" + std::to_string(muzzles.size())))
        muzzles.emplace_back(muzzle);
    return muzzles;
}

void HideMuzzles(const std::vector<Ref<Node>>& muzzles)
{
    for (Node* muzzle : muzzles)
        muzzle->SetActive(false);
}

void FlashNextMuzzle(const std::vector<Ref<Node>>& muzzles, int& next)
{
    if (muzzles.empty())
        return;
    muzzles.at(next)->Restart();
    next = (next + 1) % static_cast<int>(muzzles.size());
}

HeronTargetPos& HeronTargetPos::Of(Node& model)
{
    if (auto* own = model.GetInChildren<HeronTargetPos>())
        return *own;

    auto& points = model.Add<HeronTargetPos>();
    points.m_FirePos = model.Find("fire_pos");
    points.m_HitPos = model.Find("hit_pos");
    points.m_FireEffectObj = FindMuzzles(model);
    return points;
}

void MiniGunRot::Update()
{
    // Wrapping to between -pi and pi keeps the angle small, so that a long spin loses no float
    // precision.
    fRot = std::remainder(fRot + m_fSpeed * Time::Delta(), 2 * kPi);
    // Seen from the front, a turn about the x axis shortens the height.
    GetNode().SetScale({GetNode().Scale().x, GetNode().Scale().x * std::cos(fRot)});
}
} // namespace cobalt
