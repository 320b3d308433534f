#pragma once

#include "engine/scene/Ref.h"

#include <array>

namespace cobalt
{
class Node;
class Task;

/// The per-frame callbacks, in the order in which a frame runs them.
enum class Phase
{
    FixedUpdate,
    Start,
    Update,
    Animate,
    LateUpdate,
    Count
};

/// A piece of behaviour on a node. It gets callbacks only while the node is active in the hierarchy, and an exception
/// ends only the callback that threw it.
class Component : public Referable
{
public:
    /// What a camera makes of a component. It is kept as data so that walking the scene needs no casts.
    enum class Role : uint8_t
    {
        Logic,
        Renderer,
        Widget,
        Panel,
        Control
    };

    Node& GetNode() const { return *m_Node; }
    Role GetRole() const { return m_Role; }

    /// Shows or hides this component's node.
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return m_IsEnabled; }

    /// Runs the task at once, up to its first wait. It ends when this component is destroyed.
    void StartTask(Task task);
    void StopTasks() { ++m_TaskEpoch; }

protected:
    void SetRole(Role role) { m_Role = role; }

    /// The creation step: once, when the node is first active. A template or the scene is wholly built by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Once, before the first Update.
    virtual void Start() {}

    // A component that does not override one of these leaves that phase after one call, and costs nothing more.
    virtual void FixedUpdate() { Leave(Phase::FixedUpdate); }
    virtual void Update() { Leave(Phase::Update); }
    virtual void Animate() { Leave(Phase::Animate); }
    virtual void LateUpdate() { Leave(Phase::LateUpdate); }

private:
    friend class Node;
    friend class Scene;
    friend class TaskRunner;

    static constexpr int kNotListed = -1;
    static constexpr int kLeft = -2;

    void Enable();
    void Disable();
    void Leave(Phase phase);
    void Run(Phase phase);

    Node* m_Node = nullptr;
    /// Where this component stands in the scene's list of each phase.
    std::array<int, size_t(Phase::Count)> m_Places{kNotListed, kNotListed, kNotListed, kNotListed, kNotListed};
    uint32_t m_TaskEpoch = 0;
    Role m_Role = Role::Logic;
    bool m_IsAwake = false;
    bool m_IsEnabled = false;
};
} // namespace cobalt
