/*
 * Builds animated models from small JSON texts, steps a scene by hand and compares poses, events
 * and particles with values worked out from those texts. The fixture parses the texts once per
 * test, puts models under the scene's root and gathers the events that an animator raises. Time
 * passes only in Scene::Step, so each result follows from the number and length of the steps and
 * from the time scale. Two further groups check how faulty model files are reported and that the
 * shipped models can be built.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Models.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/ErrorWatch.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

// Blob takes its rig from b.json although a.json comes first by name, so references between files
// have to wait until both are read. The attack lists End before Hit on purpose, and its events
// must still come in order of time.
const std::map<std::string, std::string> kFiles{{"a.json", R"({"models": {
    "Blob": {"rig": "blob", "skin": "fx", "scale": 2, "color": "FF8000", "positions": {"body": [100, 0]},
             "sprites": {"hat": "ground_shadow"}},
    "Burst": {"parts": [{"name": "p", "particles": {"sprite": "fx_puff", "burst": 3, "life": 1.1, "speed": 100,
                                                    "angle": 0, "gravity": 40, "size": [1, 12]}}]},
    "Stream": {"parts": [{"name": "p", "particles": {"sprite": "fx_puff", "rate": 10, "duration": 2, "life": 0.52,
                                                     "prewarm": true, "radius": 50}}]}}})"},
                                                {"b.json", R"({"rigs": {"blob": {
    "parts": [{"name": "body", "sprite": "{skin}_puff", "tint": true}, {"name": "hat", "parent": "body", "order": 3}],
    "start": "idle",
    "states": {
      "idle": {"length": 1, "loop": true, "tracks": {"body": {"x": [[0, 0], [1, 32]], "y": [[0, 0], [1, 32, "linear"]],
                                                              "rotation": [[0, 5], [0.5, 9, "step"]]}}},
      "run": {"length": 0.1, "loop": true, "travel": [10, 0], "events": [[0, "Step"]]},
      "attack": {"length": 0.6, "speed": "atkspeed", "next": "idle", "events": [[0.6, "End"], [0.3, "Hit"]]},
      "die": {"length": 0.5, "tracks": {"body": {"alpha": [[0, 1], [0.5, 0.25]]}}}}}}})"}};

class AnimationTest : public testing::Test
{
protected:
    // An unknown name throws from at(). Each call adds another model, even if one of that name is
    // already in the scene.
    Node& Make(const std::string& name)
    {
        return m_Scene.Root().BuildChild(name, [&](Node& node) { m_Models.at(name).Build(node); });
    }

    // Every Blob made here writes to the same list, so a test that compares events has to clear it
    // between cases.
    Animator& Blob()
    {
        Animator& animator = *Make("Blob").Get<Animator>();
        animator.SetEventHandler([this](const std::string& event) { m_Events.push_back(event); });
        return animator;
    }

    // Advances in whole frames of 0.05 seconds. Rounding keeps an inexact quotient from losing a
    // frame: 1.25 seconds become 25 steps.
    void Run(float seconds)
    {
        constexpr float kFrame = 0.05f;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame)
            m_Scene.Step(kFrame);
    }

    // Returns copies from the first particle system in the model, so a result does not change when
    // the scene moves on.
    static std::vector<ParticleSystem::Particle> Particles(Node& model)
    {
        std::vector<ParticleSystem::Particle> particles;
        model.GetInChildren<ParticleSystem>()->ForEachParticle([&](const auto& one) { particles.push_back(one); });
        return particles;
    }

    const ModelsByName m_Models = ParseModelFiles(kFiles);
    std::vector<std::string> m_Events;
    // Declared last and so destroyed first, while the models and the event list that its nodes may
    // refer to still exist.
    Scene m_Scene;
};

TEST_F(AnimationTest, AModelDressesTheRigOfAnotherFile)
{
    Node& blob = Make("Blob");

    // The skin "fx" turns "{skin}_puff" into "fx_puff", and the hat, which has no sprite in the
    // rig, gets the one named by the model.
    EXPECT_THAT(m_Models.at("Blob").SpriteNames(), ElementsAre("fx_puff", "ground_shadow"));
    // The model's scale of 2 sits below this node, whose own scale stays free for the game. It
    // still doubles the body's offset, so the hat, a child at the body's origin, lands at 200.
    EXPECT_EQ(blob.Scale(), Vec2(1));
    EXPECT_EQ(blob.Find("hat")->WorldPosition(), Vec2(200, 0));
    EXPECT_EQ(blob.Find("body")->Get<SpriteRenderer>()->GetColor(), Color::Hex(0xFF8000));
    // Only parts marked with "tint" take the model's color, and the hat is not marked.
    EXPECT_EQ(blob.Find("hat")->Get<SpriteRenderer>()->GetColor(), Color());
    EXPECT_EQ(blob.Find("hat")->Get<SpriteRenderer>()->Order(), 3);
}

TEST_F(AnimationTest, TracksMoveAPartFromItsRestPoseAndLeaveTheRestToTheGame)
{
    Node& body = *Make("Blob").Find("body");
    body.SetScale(7);
    Run(1.25f);

    // The loop lasts 1 second, so 1.25 seconds stand at 0.25. The default easing has covered
    // 0.15625 of the way there, and 100 + 32 * 0.15625 = 105. The linear y track gives 32 * 0.25 =
    // 8.
    EXPECT_NEAR(body.Position().x, 105, 0.01);
    EXPECT_NEAR(body.Position().y, 8, 0.01);
    // A step key takes effect only at its own time, so the rotation stays 5 until half a second.
    EXPECT_EQ(body.Rotation(), 5);
    // No track drives the scale, so the value set by the test survives.
    EXPECT_EQ(body.Scale(), Vec2(7));
}

TEST_F(AnimationTest, ALastPoseHoldsUntilTheModelIsShownAgain)
{
    Animator& animator = Blob();
    const auto& hat = *animator.GetNode().Find("hat")->Get<SpriteRenderer>();
    animator.Play("die");
    Run(2);
    // The alpha track belongs to the body, and the hat inherits its opacity as a child. The state
    // ended after 0.5 seconds without a successor, so its last value stays.
    EXPECT_EQ(hat.Opacity(), 0.25f);

    animator.GetNode().Restart();
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(hat.Opacity(), 1);
}

TEST_F(AnimationTest, OneFrameRaisesEveryEventThatItPasses)
{
    // One step of 0.25 seconds is multiplied by the time scale and, for the attack, by its speed.
    // At scale 2 it covers 0.5 of the 0.6 seconds and passes only Hit. A start of 0.75 is a
    // fraction of the length, 0.45 seconds, so only End is still ahead. The run loops every 0.1
    // seconds and raises Step at 0, 0.1 and 0.2.
    const struct
    {
        const char* state;
        float from, speed, timeScale;
        std::vector<std::string> events;
        const char* endsIn;
    } cases[] = {{"attack", 0, 1, 1, {}, "attack"},
                 {"attack", 0, 1, 2, {"Hit"}, "attack"},
                 {"attack", 0, 50, 2, {"Hit", "End"}, "idle"},
                 {"attack", 0.75f, 1, 1, {"End"}, "idle"},
                 {"attack", 0, 0, 2, {}, "attack"},
                 {"run", 0, 1, 1, {"Step", "Step", "Step"}, "run"}};
    Animator& animator = Blob();
    for (const auto& row : cases)
    {
        m_Events.clear();
        Time::SetScale(row.timeScale);
        animator.SetFloat("atkspeed", row.speed);
        animator.Play(row.state, row.from);
        m_Scene.Step(0.25f);

        EXPECT_EQ(m_Events, row.events);
        EXPECT_EQ(animator.CurrentState(), row.endsIn);
    }
}

TEST_F(AnimationTest, AHandlerMayPlayAnotherStateDestroyTheModelOrThrow)
{
    const auto eventsWhen = [&](std::function<void(Animator&)> reaction) {
        m_Events.clear();
        Animator& animator = Blob();
        animator.SetEventHandler([&](const std::string& event) {
            m_Events.push_back(event);
            reaction(animator);
        });
        // At this speed the first frame covers 5 seconds, so Hit and End both fall into one frame
        // and the handler acts between them.
        animator.SetFloat("atkspeed", 100);
        animator.Play("attack");
        Run(0.2f);
        return m_Events;
    };
    // Once the handler changes the state or destroys the model, the rest of the frame's events
    // must be dropped.
    EXPECT_THAT(eventsWhen([](Animator& animator) { animator.Play("die"); }), ElementsAre("Hit"));
    EXPECT_THAT(eventsWhen([](Animator& animator) { animator.GetNode().DestroyImmediately(); }), ElementsAre("Hit"));
    // An exception is reported and does not stop the animator, so End still arrives and throws as
    // well.
    EXPECT_THAT(eventsWhen([](Animator&) { throw std::runtime_error("oops"); }), ElementsAre("Hit", "End"));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops", "oops"));

    Blob().Play("fly");
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(the model "Blob" has no state "fly")"));
}

TEST_F(AnimationTest, RootMotionMovesTheModelUntilItIsTurnedOff)
{
    Animator& animator = Blob();
    animator.Play("run");
    Run(1);
    animator.SetRootMotion(false);
    Run(1);
    // The travel of 10 is per second, not per loop of 0.1 seconds, and the second run adds nothing
    // to it.
    EXPECT_NEAR(animator.GetNode().Position().x, 10, 0.01);
}

TEST_F(AnimationTest, OnlyUnscaledModelsMoveWhileTheGameIsPaused)
{
    // Scaled and unscaled time are driven a second apart before any model exists, so a model that
    // starts on the wrong clock would show it.
    Run(1);
    Time::SetScale(0);
    Run(1);
    Node& paused = Make("Burst");
    Node& running = Make("Burst");
    Animator& animator = Blob();
    UseUnscaledTime(running);
    UseUnscaledTime(animator.GetNode());
    animator.Play("attack");
    Run(0.5f);

    EXPECT_EQ(Particles(paused).at(0).position.x, 0);
    // Half a second at a speed of 100. The attack has passed Hit at 0.3 but not End at 0.6, since
    // a speed parameter that was never set counts as 1.
    EXPECT_NEAR(Particles(running).at(0).position.x, 50, 0.01);
    EXPECT_THAT(m_Events, ElementsAre("Hit"));
}

TEST_F(AnimationTest, ABurstFliesDiesAndComesAgainWhenShown)
{
    Node& burst = Make("Burst");
    Run(1);
    ASSERT_EQ(Particles(burst).size(), 3u);
    // After 1 second the particle has flown 100 * 1 across and fallen 40 * 1 * 1 / 2 = 20. Its
    // size has gone 1 / 1.1 of the way from 1 to 12, which is 11.
    EXPECT_NEAR(Particles(burst)[0].position.x, 100, 0.01);
    EXPECT_NEAR(Particles(burst)[0].position.y, -20, 0.01);
    EXPECT_NEAR(Particles(burst)[0].scale, 11, 0.01);

    // The age is now 1.2 seconds, past the life of 1.1. A restart brings the burst back at once,
    // without a step.
    Run(0.2f);
    EXPECT_TRUE(Particles(burst).empty());
    burst.Restart();
    EXPECT_EQ(Particles(burst).size(), 3u);
}

TEST_F(AnimationTest, AStreamRunsForItsDurationWithoutTheGamesRandomNumbers)
{
    // Notes the number that this seed yields first, then seeds again. The same number at the end
    // proves that the particles drew none from the game's generator.
    Random::Seed(5);
    const int untouched = Random::Range(0, 1000000);
    Random::Seed(5);

    Node& stream = Make("Stream");
    // Prewarming starts the stream as if it had long been running: 10 particles a second that live
    // 0.52 seconds keep 5 in the air.
    EXPECT_EQ(Particles(stream).size(), 5u);
    Run(1.95f);
    ASSERT_EQ(Particles(stream).size(), 5u);
    EXPECT_NE(Particles(stream)[0].position, Particles(stream)[1].position);
    // At 2.6 seconds the last particle is gone, since emission stops at 2 and a life adds 0.52.
    Run(0.65f);
    EXPECT_TRUE(Particles(stream).empty());
    EXPECT_EQ(Random::Range(0, 1000000), untouched);
}

TEST(ModelFiles, AMalformedModelIsLeftOutWithOneLineThatNamesIt)
{
    // Each body is the inside of one model and breaks one rule. A part may name only a part listed
    // before it as its parent, which also rules out itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"("rig": "none")", R"(there is no rig "none")"},
        {R"("parts": [{"name": "a", "colour": "FFFFFF"}])", R"(a: unknown key "colour")"},
        {R"("parts": [{"name": "a", "color": "red"}])", "a: color: expected RRGGBB"},
        {R"("parts": [{"name": "a", "parent": "a"}])", R"(no earlier part "a")"},
        {R"("parts": [{"name": "a", "rotation": "far"}])", "a: rotation: type must be number"},
        {R"("parts": [{"name": "a"}], "states": {"s": {"length": 0, "loop": true}})", "s: the length is too short"},
        {R"("parts": [{"name": "a"}], "states": {"s": {"events": [[2, "Late"]]}})", "outside the state"},
        {R"("parts": [{"name": "a"}], "states": {"s": {"tracks": {"a": {"x": []}}}})", "a: x: expected keys"},
    };
    for (const auto& [body, complaint] : cases)
    {
        // The sound model next to the faulty one must load, so an error costs one model and not
        // its file.
        const ModelsByName models =
            ParseModelFiles({{"f.json", R"({"models": {"Good": {"parts": [{"name": "a"}]}, "Bad": {)" + body + "}}}"}});

        EXPECT_THAT(models, ElementsAre(testing::Key("Good")));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(testing::AllOf(HasSubstr(R"(f.json: model "Bad": )"), HasSubstr(complaint))));
    }
}

TEST(ModelFiles, BrokenFilesAndNamesUsedTwiceAreReported)
{
    const std::string one = R"({"models": {"M": {"parts": [{"name": "a"}]}}})";
    ParseModelFiles(
        {{"a.json", one}, {"b.json", one}, {"c.json", "{\n]"}, {"d.json", R"({"rigs": {"r": {}, "r": {}}})"}});

    // Faults inside a file are reported while the files are read, and clashes between files only
    // afterwards, so b.json comes last. Of two models with one name, the later file's is refused.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("c.json: parse error at line 2"), R"(d.json: "r" is defined twice)",
                                          R"(b.json: model "M": another file has that name)"));
}

TEST(Models, EveryShippedModelIsATemplateWhoseSpritesExist)
{
    Scene scene;
    // Without this check, an empty set of models would pass the loop untested.
    ASSERT_FALSE(Models::All().empty());
    for (const auto& [name, model] : Models::All())
    {
        for (const std::string& sprite : model.SpriteNames())
            EXPECT_TRUE(Sprites::Exists(sprite)) << name << " uses " << sprite;
        EXPECT_FALSE(Templates::Instantiate(name, scene.Root()).Children().empty()) << name;
    }
    // One frame with every shipped model in the scene lets each of them animate at least once.
    scene.Step(0.1f);
}
} // namespace
} // namespace cobalt
