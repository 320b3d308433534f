/*
 * Runs tweens on one node in fixed steps of 0.05 s and checks their values, their clocks, the
 * order of their calls and their cancelling. Run turns seconds into steps; the tests then compare
 * the node's position or the recorded calls.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
class Tweens : public testing::Test
{
protected:
    void Run(float seconds)
    {
        // Rounded, so that a product just short of a whole number does not lose a step.
        for (long i = 0; i < std::lround(seconds * 20); ++i)
            m_Scene.Step(0.05f);
    }

    Scene m_Scene;
    // Initialised from the scene, so it has to be declared after it.
    Node& m_Node = m_Scene.Root().AddChild("Node");
};
} // namespace

TEST(Eases, PassThroughTheirKnownPoints)
{
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutSine, 0.5f, 0.7071f},  {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutExpo, 0.1f, 0.5f},     {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},     {Ease::OutBack, 0.5f, 1.0877f},  {Ease::OutElastic, 0.15f, 1.3536f}};
    for (const auto& [ease, time, share] : cases)
        EXPECT_NEAR(Eased(ease, time), share, 0.0001f) << int(ease);
}

TEST_F(Tweens, TakeTheirStartWhenTheDelayIsOverAndRunOnAHiddenNode)
{
    m_Node.SetActive(false);
    Tween::MoveX(m_Node, 30, 1).Delay(1);
    Run(0.5f);
    m_Node.SetX(10);
    Run(1);
    // Half a second into the move, halfway from 10 to 30. Had the start been taken when the tween
    // was made, it would be 15.
    EXPECT_NEAR(m_Node.Position().x, 20, 0.01f);
    Run(1);
    EXPECT_EQ(m_Node.Position().x, 30);
}

TEST_F(Tweens, LoopAndPingPong)
{
    float loop = 0, pingPong = 0;
    Tween::Value(m_Node, 0, 4, 1, [&](float value) { loop = value; }).Repeat(LoopMode::Loop);
    TableTween{.to = 4, .loop = LoopMode::PingPong, .onUpdate = [&](float value) { pingPong = value; }}.ValueTo(m_Node);
    Run(1.25f);
    // 1.25 s is a quarter into the second pass: the loop has started again and reached 1, the
    // other is on its way back at 4 - 1 = 3.
    EXPECT_NEAR(loop, 1, 0.01f);
    EXPECT_NEAR(pingPong, 3, 0.01f);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsStill)
{
    std::vector<int> calls;
    Time::SetScale(0);
    Tween::DelayedCall(m_Node, 0, [&] { calls.push_back(1); });
    Tween::DelayedCall(m_Node, 0.5f, [&] { calls.push_back(2); }).Unscaled();
    Run(1);
    EXPECT_THAT(calls, testing::ElementsAre(2));
    Time::SetScale(1);
    Run(0.05f);
    EXPECT_THAT(calls, testing::ElementsAre(2, 1));
}

TEST_F(Tweens, CallsDueTogetherFireInSchedulingOrderAndAFullPoolGrows)
{
    Tween::Init(4);
    std::vector<int> calls;
    // Later calls get shorter delays, from 0.04 s down to about 0.03, so sorting by due time would
    // reverse them. They all fall within one step of 0.05 s.
    for (int i = 0; i < 100; ++i)
        Tween::DelayedCall(m_Node, 0.04f - float(i) * 0.0001f, [&, i] { calls.push_back(i); });
    Run(0.05f);
    EXPECT_EQ(calls.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(calls));
}

TEST_F(Tweens, CancellingDropsWhatCameBeforeAndStopDropsOneStyle)
{
    std::vector<int> calls;
    Tween::DelayedCall(m_Node, 0.1f, [&] {
        // The call that adds 3 is due in this same step and is dropped before its turn. What is
        // scheduled after Cancel stays, until Stop removes only the TableTween that would add 2.
        Tween::Cancel(m_Node);
        Tween::DelayedCall(m_Node, 0.1f, [&] { calls.push_back(1); });
        TableTween{.time = 0.1f, .onComplete = [&] { calls.push_back(2); }}.ValueTo(m_Node);
        TableTween::Stop(m_Node);
    });
    Tween::DelayedCall(m_Node, 0.1f, [&] { calls.push_back(3); });
    Run(1);
    EXPECT_THAT(calls, testing::ElementsAre(1));
}
} // namespace cobalt
