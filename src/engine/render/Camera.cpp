/*
 * Turns a branch of the scene into a list of sightings from back to front and draws it. Cameras
 * enter the current scene's list when enabled and leave it when disabled, and DrawAll goes through
 * that list. For each, Look walks the subject with Gather, which hands transform, clip, alpha,
 * layer, order and depth down from node to child, and then sorts what was found; Draw passes the
 * result to the canvas.
 */
#include "engine/render/Camera.h"

#include "engine/render/Panel.h"
#include "engine/scene/Scene.h"

namespace cobalt
{
namespace
{
struct ActiveCameras : SceneService
{
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& Cameras()
{
    return Scene::Current().Service<ActiveCameras>().cameras;
}

const Panel* PanelOf(const Node& node)
{
    for (const auto& component : node.Components())
    {
        if (component->GetRole() == Component::Role::Panel)
            return static_cast<const Panel*>(component.get());
    }
    return nullptr;
}

int PanelOrderOf(const Node* node)
{
    const Panel* panel = PanelOf(*node);
    return panel ? panel->Order() : 0;
}

// b.depth stands on the left, so a greater depth is farther back: with equal layer and order,
// depth 5 is drawn before depth 2.
bool IsBehind(const Sighting& a, const Sighting& b)
{
    return std::tie(a.layer, a.order, b.depth) < std::tie(b.layer, b.order, a.depth);
}

bool IsPlainRenderer(const Sighting& sighting)
{
    return sighting.component->GetRole() == Component::Role::Renderer;
}
} // namespace

const std::vector<Camera*>& Camera::All()
{
    return Cameras();
}

void Camera::DrawAll(Canvas& canvas)
{
    for (const Camera* camera : Cameras())
        camera->Draw(canvas);
}

void Camera::OnEnable()
{
    // upper_bound puts the camera after those of its own kind, so the list stays sorted by kind
    // and, within one, by the order of enabling.
    Cameras().insert(std::ranges::upper_bound(Cameras(), m_Kind, {}, &Camera::m_Kind), this);
}

void Camera::OnDisable()
{
    std::erase(Cameras(), this);
}

Transform Camera::WorldToScreen() const
{
    return Transform::From(-GetNode().WorldPosition() / m_Size, 0, Vec2(1 / m_Size));
}

const std::vector<Sighting>& Camera::Look() const
{
    m_Sightings.clear();
    if (!m_Subject || !m_Subject->IsActiveInHierarchy())
        return m_Sightings;

    // The parent's transform, because Gather applies the subject's own local transform itself.
    const Transform toScreen = WorldToScreen() * m_Subject->Parent()->WorldTransform();
    Gather(*m_Subject, {nullptr, toScreen, Rect::Around({0, 0}, kScreenSize), 1, SortingLayer::UI, 0, 0});

    if (m_Kind == Kind::Battlefield)
        std::ranges::stable_sort(m_Sightings, IsBehind);
    else
    {
        // Only unbroken runs of plain renderers are sorted. A sighting with another role ends the
        // run and keeps its place, so nothing is moved across it.
        for (auto run = m_Sightings.begin(); run != m_Sightings.end();)
        {
            const auto first = std::find_if(run, m_Sightings.end(), IsPlainRenderer);
            run = std::find_if_not(first, m_Sightings.end(), IsPlainRenderer);
            std::stable_sort(first, run, IsBehind);
        }
    }
    return m_Sightings;
}

void Camera::Gather(const Node& node, Sighting state) const
{
    state.toScreen = state.toScreen * node.LocalTransform();
    state.depth += node.Depth();
    if (const Panel* panel = PanelOf(node))
    {
        state.alpha *= panel->Alpha();
        state.layer = panel->Layer();
        state.order = panel->Order();
        if (panel->Clip())
            state.clip = state.clip.Intersection(state.toScreen.Apply(Rect::Around({0, 0}, *panel->Clip())));
        // A panel faded to 0 hides its whole branch, controls included.
        if (state.alpha == 0)
            return;
    }

    for (const auto& component : node.Components())
    {
        const Component::Role role = component->GetRole();
        if (role == Component::Role::Logic || role == Component::Role::Panel)
            continue;

        Sighting& sighting = m_Sightings.emplace_back(state);
        sighting.component = component.get();
        if (role == Component::Role::Renderer)
        {
            sighting.layer = static_cast<const Renderer&>(*component).Layer();
            sighting.order = static_cast<const Renderer&>(*component).Order();
        }
    }

    // In the interface, children whose panel has an order come before (below 0) or after the others.
    std::vector<const Node*> ranked;
    if (m_Kind == Kind::Interface)
    {
        for (const auto& child : node.Children())
        {
            if (child->IsActive() && PanelOrderOf(child.get()) != 0)
                ranked.push_back(child.get());
        }
        std::ranges::stable_sort(ranked, {}, PanelOrderOf);
    }

    // Children with orders 2, 0 and -1 are visited as -1, 0, 2. With `ranked` empty, as for a
    // battlefield camera, the middle loop takes the active children in their own order.
    auto next = ranked.begin();
    for (; next != ranked.end() && PanelOrderOf(*next) < 0; ++next)
        Gather(**next, state);
    for (const auto& child : node.Children())
    {
        if (child->IsActiveInHierarchy() && (ranked.empty() || PanelOrderOf(child.get()) == 0))
            Gather(*child, state);
    }
    for (; next != ranked.end(); ++next)
        Gather(**next, state);
}

void Camera::Draw(Canvas& canvas) const
{
    for (const Sighting& sighting : Look())
    {
        if (sighting.component->GetRole() == Component::Role::Control || sighting.clip.IsEmpty())
            continue;
        canvas.SetClip(sighting.clip);
        // What is left must derive from Renderer: Gather dropped logic and panels, and controls
        // were skipped above.
        static_cast<const Renderer*>(sighting.component)->Draw(canvas, sighting.toScreen, sighting.alpha);
    }
}

Image Camera::RenderToImage() const
{
    return Canvas::Render([this](Canvas& canvas) { Draw(canvas); });
}
} // namespace cobalt
