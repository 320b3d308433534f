/*
 * Checks the order of steps within a frame and the lifetime rules for nodes, components, tasks and
 * tweens. A Probe writes its callbacks into the fixture's event list, and tasks and tweens add
 * their own words to it, so the order of the words is the order of execution. AddProbe builds the
 * object, Frames advances the scene, and the test compares the list. Further tests cover clocks,
 * templates, world positions and the seeded random numbers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "support/ErrorWatch.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down its callbacks, and runs a script in Update.
class Probe final : public Component
{
public:
    explicit Probe(Events& events) : m_Events(events) {}

    std::function<void()> onUpdate;

private:
    void Awake() override { m_Events.push_back("Awake"); }
    void OnEnable() override { m_Events.push_back("OnEnable"); }
    void Start() override { m_Events.push_back("Start"); }
    void FixedUpdate() override { m_Events.push_back("FixedUpdate"); }
    void Animate() override { m_Events.push_back("Animate"); }
    void LateUpdate() override { m_Events.push_back("LateUpdate"); }
    void OnDisable() override { m_Events.push_back("OnDisable"); }
    void OnDestroy() override { m_Events.push_back("OnDestroy"); }

    void Update() override
    {
        // Noted before the script runs, so a script that clears the list removes this entry as
        // well.
        m_Events.push_back("Update");
        if (onUpdate)
            onUpdate();
    }

    Events& m_Events;
};

// Both parameters are taken by value, so they live in the coroutine's frame and survive the
// suspension; a reference to a temporary would dangle by the time the step runs.
Task After(Wait wait, std::function<void()> step)
{
    co_await wait;
    step();
}

class SceneRules : public testing::Test
{
protected:
    Probe& AddProbe() { return m_Scene.Root().AddChild("Probe").Add<Probe>(m_Events); }
    // Keeps the pointer, not a copy of the text, so pass string literals.
    std::function<void()> Note(const char* event)
    {
        return [this, event] { m_Events.push_back(event); };
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_Scene.Step(1 / 30.f);
    }

    // Declared before the scene and so destroyed after it: the probes in the scene hold references
    // to this list.
    Events m_Events;
    Scene m_Scene;
};
} // namespace

TEST_F(SceneRules, AFrameRunsItsStepsInOrder)
{
    Probe& probe = AddProbe();
    Frames(1);
    EXPECT_THAT(m_Events, ElementsAre("Awake", "OnEnable", "Start", "Update", "Animate", "LateUpdate"));

    m_Events.clear();
    // Destroy waits for the end of the frame: the probe still gets its callbacks, its tween and
    // both tasks before OnDisable and OnDestroy. DestroyImmediately, used further down, does not
    // wait.
    probe.GetNode().Destroy();
    probe.StartTask(After(EndOfFrame(), Note("end of frame")));
    probe.StartTask(After(NextFrame(), Note("task")));
    Tween::DelayedCall(probe.GetNode(), 0, Note("tween"));
    m_Scene.Step(1 / 30.f, {Note("input"), Note("draw")});
    EXPECT_THAT(m_Events, ElementsAre("input", "FixedUpdate", "FixedUpdate", "Update", "tween", "task", "Animate",
                                      "LateUpdate", "draw", "end of frame", "OnDisable", "OnDestroy"));
}

TEST_F(SceneRules, AnObjectUnderAHiddenParentHearsNothingUntilItIsShown)
{
    Node& parent = m_Scene.Root().AddChild("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Probe>(m_Events);
    Frames(2);
    EXPECT_THAT(m_Events, ElementsAre());

    // Showing the parent wakes the child at once, without waiting for a frame. Restart then turns
    // it off and on again but does not repeat Awake; Start is absent because no frame has run
    // since.
    parent.SetActive(true);
    parent.Restart();
    EXPECT_THAT(m_Events, ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
}

TEST_F(SceneRules, AnObjectDestroyedFromItsOwnCallbackTakesItsTasksAndTweensAlong)
{
    const Ref<Probe> probe = AddProbe();
    probe->StartTask(After(NextFrame(), Note("task")));
    Tween::Value(probe->GetNode(), 0, 1, 1, [this](float) { m_Events.push_back("tween"); });
    // Tweens and tasks have their turn after Update, so both would still run in this very frame if
    // destroying the node did not remove them.
    probe->onUpdate = [&] {
        m_Events.clear();
        probe->GetNode().DestroyImmediately();
    };
    Frames(3);
    EXPECT_THAT(m_Events, ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_EQ(m_Scene.Tasks().Count() + m_Scene.Tweens().Count(), 0u);

    // A newcomer takes over the slot, but not the references.
    AddProbe();
    // The Ref must tell the old occupant of a slot from the new one, so it tests false and throws
    // on use instead of reaching the newcomer.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->GetNode(), std::runtime_error);
}

TEST_F(SceneRules, ATaskThatDestroysItsOwnerEndsItsCallerToo)
{
    Probe& probe = AddProbe();
    // Captures nothing and takes its arguments by value, so the suspended coroutine does not
    // depend on the lambda object. The inner task destroys the owner of both, after which the
    // outer one must not resume.
    const auto outer = [](Task inner, std::function<void()> step) -> Task {
        co_await std::move(inner);
        step();
    };
    probe.StartTask(outer(After(NextFrame(), [&] { probe.GetNode().DestroyImmediately(); }), Note("went on")));
    Frames(2);
    EXPECT_THAT(m_Events, testing::Not(testing::Contains("went on")));
}

TEST_F(SceneRules, AnExceptionEndsOnlyTheStepThatThrewIt)
{
    Probe& thrower = AddProbe();
    Probe& bystander = AddProbe();
    // Three different messages, one for each step of the frame, so that the list of errors also
    // proves their order.
    thrower.onUpdate = [] { throw std::runtime_error("in a callback"); };
    Tween::DelayedCall(thrower.GetNode(), 0, [] { throw std::runtime_error("in a tween"); });
    thrower.StartTask(After(NextFrame(), [] { throw std::runtime_error("in a task"); }));
    bystander.onUpdate = Note("callback");
    Tween::DelayedCall(bystander.GetNode(), 0, Note("tween"));
    bystander.StartTask(After(NextFrame(), Note("task")));

    Frames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("in a callback", "in a tween", "in a task"));
    EXPECT_THAT(m_Events, testing::IsSupersetOf({"callback", "tween", "task"}));
}

TEST_F(SceneRules, WaitsFollowTheirOwnClock)
{
    Probe& probe = AddProbe();
    int64_t scaledAt = 0, realAt = 0;
    Time::SetScale(2);
    probe.StartTask(After(WaitSeconds(1), [&] { scaledAt = Time::Frame(); }));
    probe.StartTask(After(WaitRealSeconds(1), [&] { realAt = Time::Frame(); }));
    Frames(40);
    // A frame lasts 1/30 s. At double speed one scaled second passes in 30 / 2 = 15 frames, while
    // a real second still takes 30.
    EXPECT_EQ(scaledAt, 15);
    EXPECT_EQ(realAt, 30);
}

TEST_F(SceneRules, ATemplateIsWholeBeforeItWakesAndAMissingOneIsNamed)
{
    const Prefab<Probe> prefab = [this](Node& node) -> Probe& {
        Probe& probe = node.Add<Probe>(m_Events);
        // Written while the template is still being built: Awake must come later, when the
        // components are all in place.
        m_Events.push_back("built");
        return probe;
    };
    prefab.Instantiate(m_Scene.Root());
    EXPECT_THAT(m_Events, ElementsAre("built", "Awake", "OnEnable"));
    EXPECT_THAT([this] { Templates::Instantiate("Nobody", m_Scene.Root()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Nobody")));
}

TEST_F(SceneRules, WorldPositionsFollowScaledTurnedAndMirroredParents)
{
    Node& parent = m_Scene.Root().AddChild("Parent", {100, 0});
    parent.SetScale(2);
    parent.SetRotation(90);
    parent.SetMirrored(true);
    Node& child = parent.AddChild("Child", {10, 5});
    // Scaling doubles (10, 5) to (20, 10), the quarter turn and the mirroring together swap the
    // axes to (10, 20), and the parent adds (100, 0). The way back below starts from an offset of
    // (0, 40), swaps it to (40, 0) and halves it.
    EXPECT_LT(Distance(child.WorldPosition(), {110, 20}), 0.001f);
    child.SetWorldPosition({100, 40});
    EXPECT_LT(Distance(child.Position(), {20, 0}), 0.001f);
}

TEST(RandomNumbers, OneSeedGivesOneSequenceInsideTheRange)
{
    const auto draw = [](uint64_t seed) {
        const Scene scene(seed);
        std::vector<int> numbers(200);
        // The upper bound is exclusive, so -1, 0 and 1 can occur. Constructing a scene restarts
        // the sequence from its seed, which is why two draws with 7 agree.
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    EXPECT_EQ(std::ranges::min(numbers), -1);
    EXPECT_EQ(std::ranges::max(numbers), 1);
}
} // namespace cobalt
