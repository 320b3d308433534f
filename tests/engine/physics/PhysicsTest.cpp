/*
 * Steps small scenes of circle colliders and checks where the bodies come to rest and what a
 * collision handler hears. The tests fill the fixture's scene through Circle, advance it with
 * Steps, then read positions or recorded events. With a radius of 30, two unscaled circles just
 * touch at a distance of 60.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
class PhysicsTest : public testing::Test
{
protected:
    /// A circle of radius 30; with no mass, an obstacle.
    CircleCollider2D& Circle(Vec2 position, std::optional<float> mass, std::string name = "Circle")
    {
        Node& node = m_Scene.Root().AddChild(std::move(name), position);
        auto& collider = node.Add<CircleCollider2D>(30);
        // Asks whether a mass was given, not how large it is: 0 still makes a body.
        if (mass)
            node.Add<Rigidbody2D>(*mass);
        return collider;
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            m_Scene.Step(Time::kFixedStep);
    }

    Scene m_Scene;
};

TEST_F(PhysicsTest, AnOverlapIsSharedOutByMass)
{
    // Centres at 0 and 20 overlap by 40, shared out in inverse proportion to mass: for 20 against
    // 60 the left gives way by 40 * 60 / 80 = 30 and the right by 10.
    const struct
    {
        std::optional<float> leftMass;
        float rightMass, leftEndsAt, rightEndsAt;
    } cases[] = {{0, 0, -20, 40},
                 {20, 60, -30, 30},
                 {0, 5000, -40, 20},
                 {{}, 5000, 0, 60},
                 {Rigidbody2D::kImmovable, 5000, 0, 60}};
    for (const auto& row : cases)
    {
        Node& left = Circle({0, 0}, row.leftMass).GetNode();
        Node& right = Circle({20, 0}, row.rightMass).GetNode();
        Steps(50);

        EXPECT_NEAR(left.Position().x, row.leftEndsAt, 2);
        EXPECT_NEAR(right.Position().x, row.rightEndsAt, 2);
        // Both go before the next row, whose circles start on the same spots.
        left.DestroyImmediately();
        right.DestroyImmediately();
    }
}

TEST_F(PhysicsTest, ACrowdOnOneSpotSpreadsOut)
{
    std::vector<Node*> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.push_back(&Circle({700, -300}, 0).GetNode());
    Steps(100);

    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(Distance(crowd[i]->Position(), crowd[j]->Position()), 55);
}

TEST_F(PhysicsTest, ABodyThatTheGameWalksIntoAnObstacleStopsAtItsScaledEdge)
{
    // Scale 3 makes the radius 90, so contact is at 90 + 30 = 120; unhindered, the walker would
    // reach 300 - 400 = -100.
    Circle({0, 0}, {}).GetNode().SetScale(3);
    Node& walker = Circle({300, 0}, 1).GetNode();
    for (int i = 0; i < 200; ++i)
    {
        walker.SetX(walker.Position().x - 2);
        Steps(1);
    }
    EXPECT_NEAR(walker.Position().x, 120, 4);
}

TEST_F(PhysicsTest, DisabledHiddenAndIgnoredCollidersLeaveABodyExactlyWhereItIs)
{
    Physics::IgnoreCollisions("Ghost", "Default");
    Node& body = Circle({0.1f, 7.7f}, 1).GetNode();
    auto& disabled = Circle({10, 0}, 1);
    disabled.SetEnabled(false);
    Circle({0, 10}, 1).SetActive(false);
    Circle({-10, 0}, 1).SetLayer("Ghost");
    Steps(10);
    EXPECT_EQ(body.Position(), Vec2(0.1f, 7.7f));

    // Now the neighbour on the right counts, and pushes the body left, straight over the ghost at
    // -10.
    disabled.SetEnabled(true);
    Steps(10);
    EXPECT_LT(body.Position().x, -10);
}

TEST_F(PhysicsTest, AHandlerHearsOfATouchWhileItLastsAndMayDestroyTheOther)
{
    Circle({40, 0}, {}, "Wall");
    std::vector<std::string> heard;
    // Neither circle can move, so they overlap in every step until the third call destroys the
    // wall; the last three steps add nothing.
    Circle({0, 0}, Rigidbody2D::kImmovable).SetCollisionHandler([&](const Collision& collision) {
        heard.push_back(collision.other.Name() + (collision.isNew ? " enter" : " stay"));
        if (heard.size() == 3)
            collision.other.DestroyImmediately();
    });
    Steps(6);

    EXPECT_THAT(heard, testing::ElementsAre("Wall enter", "Wall stay", "Wall stay"));
}
} // namespace
} // namespace cobalt
