#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace cobalt
{
/// Lets the collider on the same node be pushed by others. Bodies have no momentum: the game moves their nodes, and
/// each fixed step moves overlapping ones apart, the lighter one further.
class Rigidbody2D : public Component
{
public:
    /// A body of this mass is never pushed, but unlike a bare collider it notices the bare colliders that it touches.
    static constexpr float kImmovable = 1e9f;

    explicit Rigidbody2D(float mass = 1) : m_Mass(mass) {}

    float Mass() const { return m_Mass; }
    /// A body of mass 0 gives way to every other.
    void SetMass(float mass) { m_Mass = mass; }

private:
    void Awake() override;

    float m_Mass;
};

struct Collision
{
    Node& other;
    /// True in the step in which the two first touch, false while they keep touching.
    bool isNew;
};

/// A solid circle around its node. Without a Rigidbody2D beside it, it is an obstacle that nothing moves.
class CircleCollider2D : public Component
{
public:
    explicit CircleCollider2D(float radius) : m_Radius(radius) {}

    /// In the node's own units, so it grows with the node's scale.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    bool IsEnabled() const { return m_IsSolid; }
    void SetEnabled(bool enabled);

    /// Every layer collides with every other, except as Physics::IgnoreCollisions says.
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string layer);

    /// Called after each fixed step for each collider that this one touches. It may do anything to the scene.
    void SetCollisionHandler(std::function<void(const Collision&)> handler) { m_Handler = std::move(handler); }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;

    /// Leaves the world, and enters it afresh if it should be there.
    void Reenter();

    float m_Radius;
    bool m_IsSolid = true;
    std::string m_Layer = "Default";
    std::function<void(const Collision&)> m_Handler;
    Ref<Rigidbody2D> m_Rigidbody;
};

namespace Physics
{
/// Lets the colliders of two layers of the current scene pass through each other. Call it while building the scene.
void IgnoreCollisions(const std::string& layer, const std::string& otherLayer);
} // namespace Physics
} // namespace cobalt
