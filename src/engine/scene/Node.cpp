/*
 * Keeps the tree of nodes: ownership, activity, teardown and the step from local to world places.
 * Changes of activity go through RefreshActivity, which settles the flags down the tree before it
 * calls any component. Destroy only queues a node with the scene, while DestroyImmediately tears
 * it down and hands a node that has a parent to the scene's graveyard, so that it outlasts the
 * call.
 */
#include "engine/scene/Node.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace cobalt
{
Node& Node::AddChild(std::string name, Vec2 position)
{
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(std::move(name)));
    child.m_Parent = this;
    child.m_Position = position;
    child.m_IsActiveInHierarchy = m_IsActiveInHierarchy;
    return child;
}

void Node::SetParent(Node& parent)
{
    // The walk starts at the new parent itself and throws before anything has changed.
    for (const Node* ancestor = &parent; ancestor; ancestor = ancestor->m_Parent)
    {
        if (ancestor == this)
            throw std::logic_error("\"" + m_Name + "\" cannot be put beneath itself");
    }
    if (m_IsDying)
        return;

    // Detach runs before the push, so under the same parent the node simply moves to the end.
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy this node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

Node* Node::Find(std::string_view name)
{
    Node* found = m_Name == name ? this : nullptr;
    for (size_t i = 0; !found && i < m_Children.size(); ++i)
        found = m_Children[i]->Find(name);
    return found;
}

void Node::SetActive(bool active)
{
    if (std::exchange(m_IsActive, active) != active)
        RefreshActivity();
}

void Node::Restart()
{
    SetActive(false);
    SetActive(true);
}

void Node::RefreshActivity()
{
    // The callbacks run only after the walk, as they may change the hierarchy.
    std::vector<Component*> changed;
    SpreadActivity(changed);
    for (Component* component : changed)
    {
        // The flag is read afresh because an earlier callback may have flipped it. Enable and
        // Disable ignore a state that already holds.
        if (component->m_Node->m_IsActiveInHierarchy)
            component->Enable();
        else
            component->Disable();
    }
}

void Node::SpreadActivity(std::vector<Component*>& changed)
{
    const bool active = m_IsActive && !m_IsHeld && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // Descendants depend on what lies above only through this flag, so an unchanged one ends the
    // walk here.
    if (std::exchange(m_IsActiveInHierarchy, active) == active)
        return;

    for (const auto& component : m_Components)
        changed.push_back(component.get());
    for (const auto& child : m_Children)
        child->SpreadActivity(changed);
}

void Node::Destroy()
{
    Scene::Current().m_Doomed.emplace_back(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : m_Children)
        child->Destroy();
}

void Node::DestroyImmediately()
{
    if (m_IsDying)
        return;

    // Marking the whole subtree first makes a nested DestroyImmediately return at once and keeps
    // SetParent from moving a dying node out. Holding the node then forces it inactive, so
    // OnDisable comes before OnDestroy.
    ForEach([](Node& node) { node.m_IsDying = true; });
    m_IsHeld = true;
    RefreshActivity();

    for (Component* component : GetAllInChildren<Component>())
    {
        // Only components that were awakened get OnDestroy, and clearing the flag keeps it to one
        // call.
        if (component && std::exchange(component->m_IsAwake, false))
            Guarded([component] { component->OnDestroy(); });
    }
    ForEach([](Node& node) {
        node.Invalidate();
        for (const auto& component : node.m_Components)
            component->Invalidate();
    });
    if (m_Parent)
        Scene::Current().m_Graveyard.push_back(Detach());
}

void Node::Attach(std::unique_ptr<Component> component)
{
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    if (m_IsActiveInHierarchy)
        added.Enable();
}

Transform Node::LocalTransform() const
{
    Transform transform = Transform::From(m_Position, m_Rotation, m_Scale);
    if (m_IsMirrored)
    {
        // Negating the x parts flips the node about the vertical line through its position, after
        // its rotation. At position (10, 0), the point (3, 2) lands on (7, 2) instead of (13, 2).
        transform.xAxis.x = -transform.xAxis.x;
        transform.yAxis.x = -transform.yAxis.x;
    }
    return transform;
}

Transform Node::WorldTransform() const
{
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const
{
    Vec2 position = m_Position;
    for (const Node* ancestor = m_Parent; ancestor; ancestor = ancestor->m_Parent)
    {
        const bool onlyMoved = ancestor->m_Rotation == 0 && ancestor->m_Scale == Vec2(1) && !ancestor->m_IsMirrored;
        position = onlyMoved ? position + ancestor->m_Position : ancestor->LocalTransform().Apply(position);
    }
    return position;
}

void Node::SetWorldPosition(Vec2 position)
{
    // Beneath a parent that flattens space the inverse gives zero, so the local position becomes
    // the origin.
    m_Position = m_Parent ? m_Parent->WorldTransform().Inverse().Apply(position) : position;
}
} // namespace cobalt
