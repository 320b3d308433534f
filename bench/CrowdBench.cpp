#include "Battle.h"
#include "battle/allies/Dummy.h"
#include "battle/base/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "scene/battle/ActorTemplates.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/effects/AreaFields.h"
#include "skills/fields/FieldSkills.h"
#include "skills/model/Laying.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>

// A crowded fight, and what its logic and its drawing cost beside the bare libraries doing the same work.

namespace cobalt
{
namespace
{
constexpr int kMonsters = 60;
constexpr int kUnits = 60;
constexpr int kEffects = 10;
constexpr float kBodyRadius = 30;
constexpr float kUnitsPerMetre = 100;
constexpr int kScreenWidth = static_cast<int>(kScreenSize.x);
constexpr int kScreenHeight = static_cast<int>(kScreenSize.y);

/// 60 monsters that cannot fall round a base that cannot either, 60 units fighting them and ten lightning fields.
class Crowd
{
public:
    Crowd()
    {
        EnterFloor(m_Game, 1);
        m_Game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 30);
        Main::m_StageWindow->m_BossAutoToggleBtn->SetOn(false);
        Main::m_EnemyManager->RemoveInstant();

        MyCharManager& base = *Main::m_MyCharManager;
        base.m_Stat->m_CurHP = base.m_Stat->m_MaxHP = 1e15;
        for (int i = 0; i < kMonsters; ++i)
        {
            MonsterCharManager& monster = *Main::m_EnemyManager->GetEmptyEnemyChar();
            monster.Spawn_Monster(i % 6, 1, 1e15);
            monster.m_Activate = true;
            monster.GetNode().SetPosition(Around(250, 800));
        }
        const Prefab<Dummy> unit(BuildDummy);
        for (int i = 0; i < kUnits; ++i)
            unit.Instantiate(*Main::m_StageManager->m_DummmyRoot, Around(100, 500))
                .SetData(i % 6, 0, 10, 1e15, true, false, 6, 1, 200);

        const Skill7& lightning = *Main::m_MyStageSkillManager->m_Skill7.As<Skill7>();
        for (int i = 0; i < kEffects; ++i)
        {
            ElectricDamage_Field& field = LayAt(lightning.m_ElecDamagePrefab, Around(0, 600));
            field.SetData(1);
            field.m_Effect.m_LifeTime = 1e9f;
        }
        m_Game.Frames(30);
    }

    Playtest& Game() { return m_Game; }

    /// The places of every body of the fight, in metres.
    static std::vector<b2Vec2> Bodies()
    {
        std::vector<b2Vec2> bodies{b2Vec2(0, 0)};
        Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) {
            bodies.emplace_back(monster.Position().x / kUnitsPerMetre, monster.Position().y / kUnitsPerMetre);
        });
        for (const auto& unit : Main::m_StageManager->m_DummmyRoot->Children())
            bodies.emplace_back(unit->Position().x / kUnitsPerMetre, unit->Position().y / kUnitsPerMetre);
        return bodies;
    }

private:
    static Vec2 Around(int nearest, int farthest)
    {
        const float angle = static_cast<float>(Random::Range(0, 360)) * kPi / 180;
        const float distance = static_cast<float>(Random::Range(nearest, farthest + 1));
        return {distance * std::cos(angle), distance * std::sin(angle)};
    }

    Playtest m_Game{{}};
};

void CheckNoErrors(benchmark::State& state, int errorsBefore)
{
    if (Log::ErrorCount() != errorsBefore)
        state.SkipWithError("the crowd logged an error");
}

/// One frame of the crowd's logic.
void CrowdLogic(benchmark::State& state)
{
    const Log::Sink sink = Log::Redirect([](std::string_view, bool) {});
    const int errors = Log::ErrorCount();
    Crowd crowd;
    for (auto _ : state)
        crowd.Game().Frames(1);
    // What is still fighting at the end, so that a crowd which thinned out on the way shows.
    int monsters = 0;
    Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager&) { ++monsters; });
    int units = 0;
    for (const Ref<Dummy>& unit : Main::m_StageManager->m_DummmyRoot->GetAllInChildren<Dummy>())
        units += !unit->m_isDie;
    state.counters["monsters"] = monsters;
    state.counters["units"] = units;
    CheckNoErrors(state, errors);
    Log::Redirect(sink);
}

/// The same bodies, stepped by bare Box2D as the engine steps them: each fixed step reads every place, solves the
/// positions and writes them back, with the bodies walking in towards the base.
void CrowdPhysicsAlone(benchmark::State& state)
{
    std::vector<b2Vec2> places;
    {
        const Log::Sink sink = Log::Redirect([](std::string_view, bool) {});
        Crowd crowd;
        places = Crowd::Bodies();
        Log::Redirect(sink);
    }

    b2World world(b2Vec2_zero);
    std::vector<b2Body*> bodies;
    for (const b2Vec2& place : places)
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = place;
        b2Body* body = world.CreateBody(&definition);
        b2CircleShape circle;
        circle.m_radius = kBodyRadius / kUnitsPerMetre;
        body->CreateFixture(&circle, 1);
        bodies.push_back(body);
    }

    constexpr float kWalk = 0.02f; // Metres a step.
    float unstepped = 0;
    for (auto _ : state)
    {
        for (unstepped += 1.f / 30; unstepped >= Time::kFixedStep; unstepped -= Time::kFixedStep)
        {
            for (b2Body* body : bodies)
            {
                const b2Vec2 place = body->GetPosition();
                const float length = place.Length();
                const b2Vec2 step = length > kWalk ? -(kWalk / length) * place : b2Vec2_zero;
                body->SetTransform(place + step, 0);
            }
            world.Step(Time::kFixedStep, 0, 3);
            for (b2Body* body : bodies)
                benchmark::DoNotOptimize(body->GetPosition());
        }
    }
    state.counters["bodies"] = static_cast<double>(bodies.size());
}

/// How many quads the crowd's frame draws with its HUD, and over how many pixels, at a pixel to the unit.
Canvas::Statistics CrowdFrameFigures()
{
    static const Canvas::Statistics figures = [] {
        const Log::Sink sink = Log::Redirect([](std::string_view, bool) {});
        Crowd crowd;
        Canvas canvas(kScreenWidth, kScreenHeight);
        canvas.BeginFrame();
        Camera::DrawAll(canvas);
        canvas.Flush();
        Log::Redirect(sink);
        return canvas.FrameStatistics();
    }();
    return figures;
}

/// The crowd's frame drawn with the HUD, into memory.
void CrowdDraw(benchmark::State& state)
{
    const Log::Sink sink = Log::Redirect([](std::string_view, bool) {});
    const int errors = Log::ErrorCount();
    Crowd crowd;
    Canvas canvas(kScreenWidth, kScreenHeight);
    for (auto _ : state)
    {
        canvas.BeginFrame();
        Camera::DrawAll(canvas);
        canvas.Flush();
    }
    state.counters["quads"] = canvas.FrameStatistics().quads;
    state.counters["pixels"] = canvas.FrameStatistics().pixels;
    CheckNoErrors(state, errors);
    Log::Redirect(sink);
}

/// As many blended quads as the crowd's frame, of the same area in all, through bare SDL's software renderer.
void CrowdQuadsAlone(benchmark::State& state)
{
    const Canvas::Statistics figures = CrowdFrameFigures();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 60, 160));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    const int side = static_cast<int>(std::sqrt(figures.pixels / std::max(1, figures.quads)));
    for (auto _ : state)
    {
        SDL_RenderClear(renderer);
        for (int i = 0; i < figures.quads; ++i)
        {
            const SDL_Rect place{(i * 37) % (kScreenWidth - side + 1), (i * 53) % (kScreenHeight - side + 1), side,
                                 side};
            SDL_RenderCopy(renderer, texture, nullptr, &place);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["quads"] = figures.quads;
    state.counters["pixels"] = figures.pixels;
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
} // namespace

BENCHMARK(CrowdLogic)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(CrowdPhysicsAlone)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(CrowdDraw)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(CrowdQuadsAlone)->Unit(benchmark::kMillisecond)->Iterations(300);
} // namespace cobalt
