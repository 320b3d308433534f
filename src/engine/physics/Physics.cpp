/*
 * Keeps the circles of the current scene apart with a Box2D world that has no gravity, one body
 * for each solid collider. Colliders enter and leave it through Reenter, which also looks up the
 * rigidbody beside them. Each fixed step copies places, radii and masses from the nodes into the
 * bodies, solves the overlaps, notes who touches whom, moves the nodes by what was pushed, and
 * calls the collision handlers. The handlers come last because they may add or remove colliders,
 * and so change the lists that the earlier passes walk.
 */
#include "engine/physics/Physics.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <box2d/box2d.h>

#include <set>

namespace cobalt
{
namespace
{
constexpr float kUnitsPerMetre = 100;
constexpr float kLightestMass = 0.001f;
constexpr int kPositionIterations = 3;

/// In metres. Two circles with one centre have no direction to part in until one is moved by this.
const b2Vec2 kNudge{0.0008f, 0.0006f};
} // namespace

/// Mirrors the scene's solid colliders in Box2D. The nodes hold the true positions: a step reads them, and adds to them
/// only what the solver pushed.
class PhysicsWorld : public SceneService, private b2ContactFilter
{
public:
    PhysicsWorld()
    {
        // Bodies without velocity would soon fall asleep, and SetTransform does not wake them, so
        // overlaps made by moving a node would go unsolved.
        m_World.SetAllowSleeping(false);
        m_World.SetContinuousPhysics(false);
        m_World.SetContactFilter(this);
    }

    static PhysicsWorld& Current() { return Scene::Current().Service<PhysicsWorld>(); }

    void Ignore(const std::string& layer, const std::string& otherLayer)
    {
        m_IgnoredLayers.emplace(layer, otherLayer);
        // Both orders are stored, because Box2D chooses which fixture ShouldCollide gets first.
        m_IgnoredLayers.emplace(otherLayer, layer);
    }

    void Add(CircleCollider2D& collider)
    {
        b2BodyDef definition;
        definition.type = collider.m_Rigidbody ? b2_dynamicBody : b2_staticBody;
        definition.fixedRotation = true;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // The radius is 0 and the body lies at the origin until ReadNode fills in both.
        const b2CircleShape circle;
        b2Body* body = m_World.CreateBody(&definition);
        body->CreateFixture(&circle, 0);
        m_Bodies.push_back({.collider = &collider, .body = body});
    }

    void Remove(const CircleCollider2D& collider)
    {
        // Reenter also calls this for a collider that has no body yet, so finding none is no
        // error.
        const auto found = std::ranges::find(m_Bodies, &collider, &Body::collider);
        if (found == m_Bodies.end())
            return;

        m_World.DestroyBody(found->body);
        m_Bodies.erase(found);
        // With its touches forgotten, a collider that leaves and comes back is reported as new
        // again.
        std::erase_if(m_Touches,
                      [&](const Touch& touch) { return touch.listener == &collider || touch.other == &collider; });
    }

    void FixedStep() override
    {
        for (Body& body : m_Bodies)
            ReadNode(body);
        // No body has a velocity, so only positions are solved.
        m_World.Step(Time::kFixedStep, 0, kPositionIterations);
        // This must come before PushNode: it may nudge coincident bodies, and PushNode carries
        // that nudge to their nodes.
        const std::vector<Touch> touches = CollectTouches();
        for (const Body& body : m_Bodies)
            PushNode(body);

        // Replaced only now, since CollectTouches compares with the last step's touches. The loop
        // walks its own copy, as a handler that disables a collider makes Remove erase from
        // m_Touches.
        m_Touches = touches;
        for (const Touch& touch : touches)
        {
            if (IsSolid(touch.listener) && IsSolid(touch.other) && touch.listener->m_Handler)
                Guarded([&] { touch.listener->m_Handler({touch.other->GetNode(), touch.isNew}); });
        }
    }

    static bool IsSolid(const CircleCollider2D* collider)
    {
        return collider && collider->IsEnabled() && collider->IsActiveInHierarchy();
    }

private:
    struct Body
    {
        CircleCollider2D* collider;
        b2Body* body;
        b2Vec2 beforeStep{0, 0};
    };

    /// A collider with a handler, and one that it touches.
    struct Touch
    {
        Ref<CircleCollider2D> listener;
        Ref<CircleCollider2D> other;
        bool isNew;
    };

    static CircleCollider2D* ColliderOf(b2Fixture* fixture)
    {
        return reinterpret_cast<CircleCollider2D*>(fixture->GetBody()->GetUserData().pointer);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        return m_IgnoredLayers.empty() || !m_IgnoredLayers.contains({ColliderOf(a)->Layer(), ColliderOf(b)->Layer()});
    }

    static void ReadNode(Body& body)
    {
        const Transform world = body.collider->GetNode().WorldTransform();
        const float radius = body.collider->Radius() * std::max(Length(world.xAxis), Length(world.yAxis));
        const b2Vec2 position(world.origin.x / kUnitsPerMetre, world.origin.y / kUnitsPerMetre);
        if (position.IsValid() && b2IsValid(radius))
        {
            // The radius is set before SetTransform, which recomputes the fixture's bounding box
            // from it. A radius of 40 on a node scaled by 1.5 becomes 0.6 metres.
            body.body->GetFixtureList()->GetShape()->m_radius = std::max(0.f, radius / kUnitsPerMetre);
            body.body->SetTransform(position, 0);
        }
        body.beforeStep = body.body->GetPosition();

        if (const Rigidbody2D* rigidbody = body.collider->m_Rigidbody)
        {
            // Box2D turns a mass of 0 into 1, hence the lower limit. The solver shares a push in
            // inverse proportion to mass: of two bodies of 1 and 3, the first moves three times as
            // far.
            const b2MassData mass{std::max(kLightestMass, rigidbody->Mass()), {0, 0}, 0};
            body.body->SetMassData(&mass);
        }
    }

    static void PushNode(const Body& body)
    {
        const b2Vec2 push = body.body->GetPosition() - body.beforeStep;
        const Rigidbody2D* rigidbody = body.collider->m_Rigidbody;
        if (!rigidbody || rigidbody->Mass() >= Rigidbody2D::kImmovable || push == b2Vec2_zero)
            return;

        Node& node = body.collider->GetNode();
        node.SetWorldPosition(node.WorldPosition() + Vec2(push.x, push.y) * kUnitsPerMetre);
    }

    std::vector<Touch> CollectTouches()
    {
        std::vector<Touch> touches;
        const auto note = [&](CircleCollider2D* listener, CircleCollider2D* other) {
            const auto isSame = [&](const Touch& touch) { return touch.listener == listener && touch.other == other; };
            if (listener->m_Handler)
                touches.push_back({listener, other, std::ranges::none_of(m_Touches, isSame)});
        };
        for (b2Contact* contact = m_World.GetContactList(); contact; contact = contact->GetNext())
        {
            // Box2D lists a contact once the bounding boxes overlap, when the circles may still be
            // apart.
            if (!contact->IsTouching())
                continue;
            b2Fixture* a = contact->GetFixtureA();
            b2Fixture* b = contact->GetFixtureB();
            note(ColliderOf(a), ColliderOf(b));
            note(ColliderOf(b), ColliderOf(a));
            PartIfCoincident(*a->GetBody(), *b->GetBody());
        }
        return touches;
    }

    static void PartIfCoincident(b2Body& a, b2Body& b)
    {
        if (b2Distance(a.GetPosition(), b.GetPosition()) > b2_epsilon)
            return;
        // A dynamic body gives way to a static one, and the lighter of two dynamic ones to the
        // heavier; at equal mass it is b. The nudge is 0.001 metres long, a tenth of a unit.
        const bool aGivesWay =
            a.GetType() == b2_dynamicBody && (b.GetType() != b2_dynamicBody || a.GetMass() < b.GetMass());
        b2Body& lighter = aGivesWay ? a : b;
        lighter.SetTransform(lighter.GetPosition() + kNudge, 0);
    }

    b2World m_World{b2Vec2_zero};
    std::vector<Body> m_Bodies;
    std::vector<Touch> m_Touches;
    std::set<std::pair<std::string, std::string>> m_IgnoredLayers;
};

void Rigidbody2D::Awake()
{
    // A collider that entered the world before its rigidbody was there has a static body, and only
    // Add chooses the type.
    if (auto* collider = GetNode().Get<CircleCollider2D>())
        collider->Reenter();
}

void CircleCollider2D::SetEnabled(bool enabled)
{
    if (std::exchange(m_IsSolid, enabled) != enabled)
        Reenter();
}

void CircleCollider2D::SetLayer(std::string layer)
{
    m_Layer = std::move(layer);
    // Box2D asks the filter when it first pairs two fixtures, so a new body is needed for the new
    // layer to count.
    Reenter();
}

void CircleCollider2D::OnEnable()
{
    Reenter();
}

void CircleCollider2D::OnDisable()
{
    Reenter();
}

void CircleCollider2D::Reenter()
{
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Remove(*this);
    // Looked up before Add, which makes the body dynamic or static by it.
    m_Rigidbody = GetNode().Get<Rigidbody2D>();
    if (PhysicsWorld::IsSolid(this))
        world.Add(*this);
}

void Physics::IgnoreCollisions(const std::string& layer, const std::string& otherLayer)
{
    PhysicsWorld::Current().Ignore(layer, otherLayer);
}
} // namespace cobalt
