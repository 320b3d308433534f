#pragma once

#include "engine/scene/Templates.h"

#include <vector>

namespace cobalt
{
/// Enables the first member of a pool that is not in use, or else a new one made under `root`.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& pool, const Prefab<T>& prefab, Node& root)
{
    const auto free = std::ranges::find_if(pool, [](const Ref<T>& member) { return !member->m_Enable; });
    T& member = free != pool.end() ? **free : *pool.emplace_back(prefab.Instantiate(root));
    member.Enable();
    return member;
}
} // namespace cobalt
