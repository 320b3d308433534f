#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace cobalt
{
/// An object of the scene: a name, a place under its parent, components and children. Its parent owns it.
class Node final : public Referable
{
public:
    explicit Node(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // Hierarchy

    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    Node& AddChild(std::string name, Vec2 position = {});

    /// Adds a child whose components get their first callbacks only after `build(child)` has set them all up.
    template <class Build>
    Node& BuildChild(std::string name, Build&& build)
    {
        Node& child = AddChild(std::move(name));
        child.m_IsHeld = true;
        child.m_IsActiveInHierarchy = false;
        try
        {
            build(child);
        }
        catch (...)
        {
            child.DestroyImmediately();
            throw;
        }
        child.m_IsHeld = false;
        child.RefreshActivity();
        return child;
    }

    /// Moves this node to the end of a parent's children. Its local position, rotation and scale stay.
    void SetParent(Node& parent);
    void SetAsLastSibling() { SetParent(*m_Parent); }

    /// The first node of that name among this one and its descendants, inactive ones included, or null.
    Node* Find(std::string_view name);

    /// Calls `visit(node)` for this node and its descendants, inactive ones included, parents first.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        visit(*this);
        for (const auto& child : m_Children)
            child->ForEach(visit);
    }

    // Life

    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);

    /// Hides and shows the node, which restarts its effects.
    void Restart();

    /// Destroys the node and all beneath it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    void DestroyImmediately();

    // Components

    /// On an active node the component's Awake and OnEnable run before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The first component of that kind on this node, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components)
        {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The first component of that kind on this node or beneath it, inactive nodes included, or null.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i)
            found = m_Children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren()
    {
        std::vector<Ref<T>> all;
        ForEach([&](Node& node) {
            for (const auto& component : node.m_Components)
            {
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.emplace_back(found);
            }
        });
        return all;
    }

    /// The nearest component of that kind on this node or above it, or null.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }

    // Place, relative to the parent unless the name says world

    Vec2 Position() const { return m_Position; }
    void SetPosition(Vec2 position) { m_Position = position; }
    void SetX(float x) { m_Position.x = x; }
    void SetY(float y) { m_Position.y = y; }

    /// The z coordinate. Among things of one sorting layer and order, the deeper is drawn behind.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    /// Degrees, anticlockwise.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }

    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = Vec2(scale); }

    /// Half a turn about the vertical axis.
    bool IsMirrored() const { return m_IsMirrored; }
    void SetMirrored(bool mirrored) { m_IsMirrored = mirrored; }

    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

private:
    friend class Scene;
    friend class TweenRunner;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);

    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec2 m_Position{0};
    Vec2 m_Scale{1};
    float m_Rotation = 0;
    float m_Depth = 0;
    bool m_IsMirrored = false;

    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    /// Kept out of the game while it is being built or torn down.
    bool m_IsHeld = false;
    bool m_IsDying = false;

    /// One per tween style. A tween lives only while the count that it was started under stands.
    std::array<uint32_t, 2> m_TweenEpochs{};
};
} // namespace cobalt
