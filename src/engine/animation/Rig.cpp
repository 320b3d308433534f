/*
 * Evaluates animation tracks at a given time, and finds parts and states by name, as an index or
 * nothing.
 */
#include "engine/animation/Rig.h"

namespace cobalt
{
namespace
{
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}
} // namespace

float Track::ValueAt(float time) const
{
    // The first key later than time, whose curve shapes the stretch. Before the first key its
    // value holds, and after the last key the last value does.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;

    const Key& from = *(to - 1);
    if (to == keys.end() || to->curve == Key::Curve::Step)
        return from.value;

    // The divisor is above zero, as from.time <= time < to->time. Eased from 0 to 10, a share of
    // 0.25 gives 1.56.
    const float share = (time - from.time) / (to->time - from.time);
    const float eased = to->curve == Key::Curve::Linear ? share : share * share * (3 - 2 * share);
    return from.value + (to->value - from.value) * eased;
}

std::optional<size_t> Rig::FindPart(std::string_view name) const
{
    return IndexOf(parts, name);
}

std::optional<size_t> Rig::FindState(std::string_view name) const
{
    return IndexOf(states, name);
}
} // namespace cobalt
