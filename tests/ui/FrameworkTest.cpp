/*
 * Steps a bare scene in small fixed slices and checks the shared motions and helpers of the
 * windows: appearing, heartbeat, showing and hiding, held buttons and the registry of IDs. The
 * last test starts the whole game instead, to see that every singleton is published.
 */
#include "engine/render/Camera.h"
#include "engine/render/Panel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "game/TestGame.h"
#include "ui/framework/HeldButton.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/framework/Trellis_MyPanelManager.h"

#include <gtest/gtest.h>

namespace cobalt
{
namespace
{
class Framework : public testing::Test
{
protected:
    // The step count is rounded, not cut: a product such as 0.29f * 100 may fall just under 29 and
    // would lose a step.
    void Run(float seconds)
    {
        for (long i = 0; i < std::lround(seconds * 100); ++i)
            m_Scene.Step(0.01f);
    }

    // Play on start is set before the first step, so the motion begins with the first Run after
    // this call.
    Trellis_MyPanelManager& AddAppearing(enum_Actions style)
    {
        Node& node = m_Scene.Root().AddChild("Panel", {10, 20});
        node.Add<Panel>();
        auto& motion = node.Add<Trellis_MyPanelManager>();
        motion.m_CurAction = style;
        motion.m_PlayOnStart = true;
        return motion;
    }

    Scene m_Scene;
};
} // namespace

// Start places are offsets from the panel's own place at (10, 20): Left begins 992 to its left, at
// -982, and Top 2039.8 above, at 2059.8. Styles marked as not staying end with the node switched
// off, so their final place is not checked.
TEST_F(Framework, EachAppearStyleGoesFromItsStartToItsEnd)
{
    using enum enum_Actions;
    struct Case
    {
        enum_Actions style;
        Vec2 startsAt;
        Vec2 startScale;
        bool stays;
    };
    const Case cases[] = {{DisableAlpha, {10, 20}, {1, 1}, true},
                          {Alpha, {10, 20}, {1, 1}, true},
                          {Left, {-982, 20}, {1, 1}, true},
                          {Right, {1002, 20}, {1, 1}, true},
                          {Top, {10, 2059.8f}, {1, 1}, true},
                          {Bottom, {10, -2019.8f}, {1, 1}, true},
                          {X, {10, 20}, {0.001f, 1}, true},
                          {Y, {10, 20}, {1, 0.001f}, true},
                          {XY, {10, 20}, {0.001f, 0.001f}, true},
                          {XYInverse, {10, 20}, {1.5f, 1.5f}, true},
                          {XYExplo, {10, 20}, {1, 1}, false},
                          {LeftToRightCenterSlow, {-1526, 20}, {1, 1}, false},
                          {RightToLeftCenterSlow, {1546, 20}, {1, 1}, false}};
    for (const Case& expected : cases)
    {
        SCOPED_TRACE(int(expected.style));
        const Node& node = AddAppearing(expected.style).GetNode();
        Run(0.01f);
        EXPECT_LT(Distance(node.Position(), expected.startsAt), 0.01f);
        EXPECT_EQ(node.Scale(), expected.startScale);
        EXPECT_EQ(node.Get<Panel>()->Alpha(), 0);

        Run(3.3f);
        EXPECT_EQ(node.IsActive(), expected.stays);
        if (!expected.stays)
            continue;
        EXPECT_EQ(node.Position(), Vec2(10, 20));
        EXPECT_EQ(node.Scale(), Vec2(1));
        EXPECT_EQ(node.Get<Panel>()->Alpha(), 1);
    }
}

// Adds up the waits: near 1.2 at 0.27 seconds, exactly 1 in the rest at 1.62, and near 1.2 again
// at 1.87 with the next beat.
TEST_F(Framework, AHeartBeatsTwiceAndRests)
{
    Trellis_MyPanelManager& motion = AddAppearing(enum_Actions::DisableAlpha);
    motion.m_HeartBeat = true;
    Run(0.12f + 0.15f);
    EXPECT_NEAR(motion.GetNode().Scale().x, 1.2f, 0.02f);
    Run(0.45f + 0.9f);
    EXPECT_EQ(motion.GetNode().Scale().x, 1);
    Run(0.25f);
    EXPECT_NEAR(motion.GetNode().Scale().x, 1.2f, 0.02f);
}

// With the time scale at 0, the sliding window still moves and the dropping one stays where it
// started, at 1316.
TEST_F(Framework, AShowDuringAHideKeepsTheWindowAndOnlyTheSlideUpIgnoresAPause)
{
    Node& sliding = m_Scene.Root().AddChild("Sliding", {0, 30});
    Node& dropping = m_Scene.Root().AddChild("Dropping");
    auto& slide = sliding.Add<PanelShowManager>();
    Time::SetScale(0);
    slide.Show();
    dropping.Add<PanelShowManager_Up>().Show();
    Run(0.3f);
    slide.Hide();
    Run(0.2f);
    // Called 0.2 seconds into a hide that is over within 0.3. If the hide still ran to its end, it
    // would switch the window off after it was shown again.
    slide.Show();
    Run(1);
    EXPECT_TRUE(sliding.IsActive());
    // The slide returns to the window's own height of 30, not to 0.
    EXPECT_EQ(sliding.Position().y, 30);
    EXPECT_EQ(dropping.Position().y, 1316);

    slide.Hide();
    Run(0.3f);
    EXPECT_FALSE(sliding.IsActive());
}

// Polls the button after each step for 2 seconds and notes when it repeats: at about 0.5, then
// 1.0, then after a shorter gap. The tolerances allow for steps of 0.01.
TEST_F(Framework, AHeldButtonWaitsHalfASecondTwiceAndThenEverLess)
{
    HeldButton button;
    button.Press();
    std::vector<float> repeats;
    for (int step = 1; step <= 200; ++step)
    {
        m_Scene.Step(0.01f);
        if (button.Repeats())
            repeats.push_back(float(step) / 100);
    }
    // Stops the test here if there are too few repeats, because the checks below index the first
    // three.
    ASSERT_GE(repeats.size(), 3u) << testing::PrintToString(repeats);
    EXPECT_NEAR(repeats[0], 0.5f, 0.011f);
    // The second wait is the first one again; only the third is shorter.
    EXPECT_NEAR(repeats[1] - repeats[0], repeats[0], 0.005f);
    EXPECT_LT(repeats[2] - repeats[1], repeats[1] - repeats[0] - 0.015f);

    button.Release();
    m_Scene.Step(1);
    EXPECT_FALSE(button.Repeats());
}

// Two nodes share an ID and the first is hidden; it wins all the same. Asking it for a type it
// does not have gives null.
TEST_F(Framework, TheRegistryFindsTheFirstWidgetOfAnIdEvenWhenItIsHidden)
{
    Trellis_IDManager::Init();
    Node& root = m_Scene.Root().AddChild("UI Root (2D)");
    Node& first = root.AddChild("Title");
    first.Add<Trellis_ID>(20205);
    first.SetActive(false);
    root.AddChild("Twin").Add<Trellis_ID>(20205);
    root.AddChild("Plain").Add<Trellis_ID>(-1);
    // The second call reads the tree again, now with the widgets added since the first.
    Trellis_IDManager::Init();

    EXPECT_EQ(Trellis_IDManager::FindInID<Node>(20205), &first);
    EXPECT_EQ(Trellis_IDManager::FindInID<Button>(20205), nullptr);
    // Registering appends the ID to the node's name, and an ID of -1 leaves the name alone.
    EXPECT_TRUE(root.Find("Twin  20205") && root.Find("Plain"));
    first.DestroyImmediately();
    // Once the first node is gone the ID finds nothing; the twin does not take its place.
    EXPECT_EQ(Trellis_IDManager::FindInID<Node>(20205), nullptr);
}
} // namespace cobalt

namespace cobalt
{
TEST(Scene, PublishesEverySingletonAndTheUICamera)
{
    TestGame game;
    EXPECT_THAT(Main::Unpublished(), testing::IsEmpty());
    EXPECT_NE(Main::m_UICamera.Get(), nullptr);
}
} // namespace cobalt
