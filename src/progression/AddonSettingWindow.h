#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace cobalt
{
/// The add-ons that the player has equipped, and what they add to each kind of unit.
class AddonSettingWindow final : public Component
{
public:
    /// Entries 0 to 5 of each bonus are the unit kinds', and this one is the base's.
    static constexpr int kBaseEntry = 6;

    /// Sums the equipped add-ons into the three bonuses.
    void UpdateAddOnUnitAddCnt();

    std::array<float, kBaseEntry + 1> m_ATKBufPercent{};
    std::array<float, kBaseEntry + 1> m_HPBuffPercent{};
    std::array<int, kBaseEntry + 1> m_AddMaxUnitCnt{};
};
} // namespace cobalt
