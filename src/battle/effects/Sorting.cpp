/*
 * Turns heights on the battlefield into drawing orders, so that what stands lower is drawn in
 * front. DepthSorter serves things that move: it remembers each renderer's own order when a model
 * is added, and Step adds the order of the present height to it. The components below it sort
 * without a timer, from Awake or Start.
 */
#include "battle/effects/Sorting.h"

#include "battle/effects/Countdown.h"
#include "engine/render/SpriteRenderer.h"

namespace cobalt
{
namespace
{
/// A model's parts take orders 0 to 9, so each unit of height has ten.
constexpr int kOrdersPerUnit = 10;
constexpr float kFarthest = 1e6f;

int Truncated(float value)
{
    // An int cannot hold every float, and such a cast is undefined. Values too far out give 0, and
    // so does NaN, for which the comparison is false.
    return std::abs(value) < kFarthest ? static_cast<int>(value) : 0;
}

/// The sprites and particles on or beneath a node. Widgets are sorted by their panel instead.
template <class Visit>
void ForEachRenderer(Node& root, Visit&& visit)
{
    root.ForEach([&](Node& node) {
        for (const auto& component : node.Components())
        {
            if (component->GetRole() == Component::Role::Renderer)
                visit(static_cast<Renderer&>(*component));
        }
    });
}
} // namespace

void SortOnLayer(Node& root, SortingLayer layer, int raise)
{
    ForEachRenderer(root, [&](Renderer& renderer) {
        renderer.SetLayer(layer);
        // The raise goes on top of the present order, so a second call raises the renderer again.
        renderer.SetOrder(renderer.Order() + raise);
    });
}

int OrderAtHeight(float y)
{
    // The fraction goes before the multiplication: a y of -12.7 gives 12 and then 120, which
    // leaves 120 to 129 to the parts of that model.
    return Truncated(-y) * kOrdersPerUnit;
}

void DepthSorter::Add(Node& model)
{
    ForEachRenderer(model, [this](Renderer& renderer) {
        renderer.SetLayer(SortingLayer::Char);
        // The two lists are matched by index, so they must grow and be cleared together.
        m_SpriteRenderer.emplace_back(renderer);
        m_SpriteRendererDepth.push_back(renderer.Order());
    });
    m_fSortUpdateTime = -1;
}

void DepthSorter::Clear()
{
    m_SpriteRenderer.clear();
    m_SpriteRendererDepth.clear();
}

void DepthSorter::Step(float y)
{
    if (!IsDue(m_fSortUpdateTime, kInterval))
        return;

    const int order = OrderAtHeight(y);
    for (size_t i = 0; i < m_SpriteRenderer.size(); ++i)
    {
        // A null entry is passed over but kept, so that the indices still match.
        if (Renderer* renderer = m_SpriteRenderer[i])
            renderer->SetOrder(order + m_SpriteRendererDepth[i]);
    }
}

void CharSortOrderController2::UpdateSortOrder()
{
    constexpr float kLift = 30;
    constexpr int kRaise = 3;
    // Here a unit of height is worth one order, not ten: a y of -100 gives 70, and the renderers
    // are raised by 73.
    m_CurSortOrder = Truncated(-(GetNode().Position().y + kLift));
    SortOnLayer(GetNode(), SortingLayer::Default, m_CurSortOrder + kRaise);
}

void EffectSortOrderController::UpdateSortOrder()
{
    ForEachRenderer(GetNode(), [this](Renderer& renderer) { renderer.SetOrder(m_CurSortOrder); });
}

void MapObjSortingController::Start()
{
    for (SpriteRenderer* sprite : GetNode().GetAllInChildren<SpriteRenderer>())
    {
        sprite->SetLayer(SortingLayer::Char);
        sprite->SetOrder(OrderAtHeight(sprite->GetNode().Position().y));
    }
}
} // namespace cobalt
