/*
 * Runs the frame in a fixed order: clocks, input, fixed steps, the component phases with tweens
 * and tasks between them, drawing, and last the destruction of doomed nodes. Components sit in one
 * list per phase and know their index in it. A list keeps its places while the frame runs and is
 * packed only at the end.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include <stdexcept>

namespace cobalt
{
namespace
{
Scene* g_Current = nullptr;
}

Scene::Scene(uint64_t seed) : m_Root(std::make_unique<Node>("Scene")), m_Tweens(std::make_unique<TweenRunner>())
{
    // A throw here leaves the earlier scene current, since the destructor of a half-built object
    // does not run.
    if (g_Current)
        throw std::logic_error("there is already a scene");
    g_Current = this;
    Time::Reset();
    Random::Seed(seed);
    m_Root->RefreshActivity();
}

Scene::~Scene()
{
    // Nodes are destroyed while tasks, tweens and services still exist, and g_Current stays set to
    // the end, so teardown code can still reach them through Current().
    m_Root->DestroyImmediately();
    m_Tasks.Clear();
    m_Tweens.reset();
    m_Graveyard.clear();
    m_Root.reset();
    // Newest first, so that a service may rely on an older one while it is destroyed.
    while (!m_Services.empty())
        m_Services.pop_back();
    g_Current = nullptr;
}

Scene& Scene::Current()
{
    if (!g_Current)
        throw std::logic_error("there is no scene");
    return *g_Current;
}

void Scene::Step(float seconds, const FrameHooks& hooks)
{
    // Comes first, as everything below reads this frame's clocks.
    Time::BeginFrame(seconds);
    if (hooks.input)
        Guarded(hooks.input);
    RunFixedSteps();
    Run(Phase::Start);
    Run(Phase::Update);
    m_Tweens->Step();
    m_Tasks.ResumeWaiting();
    // What this frame has made or shown so far starts now, so that it is not drawn before it has started.
    Run(Phase::Start);
    Run(Phase::Animate);
    Run(Phase::LateUpdate);
    if (hooks.draw)
        Guarded(hooks.draw);
    m_Tasks.ResumeEndOfFrame();
    DestroyDoomed();

    // No list is being walked any more, so places may move.
    for (size_t phase = 0; phase < m_Phases.size(); ++phase)
        CloseGaps(Phase(phase));
}

void Scene::RunFixedSteps()
{
    // The remainder carries over: a frame of 0.05 s runs two steps of 0.02 and keeps 0.01 for the
    // next. The tolerance can let a step run slightly early, which leaves the remainder just below
    // zero.
    for (m_UnsteppedTime += Time::Delta(); m_UnsteppedTime + Time::kTolerance >= Time::kFixedStep;
         m_UnsteppedTime -= Time::kFixedStep)
    {
        Run(Phase::FixedUpdate);
        // By index, as a step may ask for a service that does not exist yet and so grow the
        // vector.
        for (size_t i = 0; i < m_Services.size(); ++i)
            Guarded([&] { m_Services[i].second->FixedStep(); });
    }
}

void Scene::Run(Phase phase)
{
    // By index, as a callback may add to the list. Newcomers wait for the next frame, except to start: otherwise an
    // object that restarts itself would be called without end.
    const std::vector<Component*>& components = m_Phases[size_t(phase)].components;
    const size_t count = components.size();
    for (size_t i = 0; i < (phase == Phase::Start ? components.size() : count); ++i)
    {
        if (Component* component = components[i])
            Guarded([&] { component->Run(phase); });
    }
}

int Scene::Enlist(Phase phase, Component& component)
{
    std::vector<Component*>& components = m_Phases[size_t(phase)].components;
    components.push_back(&component);
    return static_cast<int>(components.size()) - 1;
}

void Scene::Delist(Phase phase, int place)
{
    PhaseList& list = m_Phases[size_t(phase)];
    // Nulled rather than erased: Run may be walking this list, and the places of the other
    // components must hold until CloseGaps.
    list.components[place] = nullptr;
    list.hasGaps = true;
}

void Scene::CloseGaps(Phase phase)
{
    PhaseList& list = m_Phases[size_t(phase)];
    if (!std::exchange(list.hasGaps, false))
        return;

    std::erase(list.components, nullptr);
    // When [A, null, C] becomes [A, C], C's place must change from 2 to 1, or a later Delist would
    // null the wrong entry.
    for (size_t place = 0; place < list.components.size(); ++place)
        list.components[place]->m_Places[size_t(phase)] = static_cast<int>(place);
}

void Scene::DestroyDoomed()
{
    // By index: OnDestroy may doom more.
    for (size_t i = 0; i < m_Doomed.size(); ++i)
    {
        // Reads as null if the node has already been destroyed by now, so it is passed over.
        if (Node* node = m_Doomed[i])
            node->DestroyImmediately();
    }
    m_Doomed.clear();
    m_Graveyard.clear();
}

void Scene::NotifyPause(bool paused)
{
    for (Component* component : m_Root->GetAllInChildren<Component>())
    {
        if (component && component->IsActiveInHierarchy())
            Guarded([&] { component->OnApplicationPause(paused); });
    }
}

size_t Scene::ObjectCount() const
{
    size_t count = 0;
    m_Root->ForEach([&count](Node&) { ++count; });
    return count;
}
} // namespace cobalt
