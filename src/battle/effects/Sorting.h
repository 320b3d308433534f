#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace cobalt
{
/// Puts every renderer on or beneath a node on a layer, and raises its own order by `raise`.
void SortOnLayer(Node& root, SortingLayer layer, int raise = 0);

/// The order of something that stands at that height: the lower, the further in front.
int OrderAtHeight(float y);

/// Keeps the sprites of something that moves in order with the rest of the battlefield.
struct DepthSorter
{
    static constexpr float kInterval = 0.25f;

    /// Takes on a model's renderers, on the characters' layer and with their present orders. The next step sorts them.
    void Add(Node& model);
    void Clear();

    /// Call it every frame with the owner's height. It sorts four times a second.
    void Step(float y);

    std::vector<Ref<Renderer>> m_SpriteRenderer;
    std::vector<int> m_SpriteRendererDepth;
    float m_fSortUpdateTime = kInterval;
};

/// Sorts what is beneath it by its own height, once, when it is created.
class CharSortOrderController2 final : public Component
{
public:
    void UpdateSortOrder();

    int m_CurSortOrder = 0;

private:
    void Awake() override { UpdateSortOrder(); }
};

/// Gives everything beneath it one order, when it is created.
class EffectSortOrderController final : public Component
{
public:
    explicit EffectSortOrderController(int order = 0) : m_CurSortOrder(order) {}

    void UpdateSortOrder();

    int m_CurSortOrder;

private:
    void Awake() override { UpdateSortOrder(); }
};

/// Sorts each of a map's props among the characters by its own height, once.
class MapObjSortingController final : public Component
{
    void Start() override;
};
} // namespace cobalt
