#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

#include <functional>
#include <typeindex>

namespace cobalt
{
class TweenRunner;

/// State that one part of the engine keeps for as long as the scene lives, such as the physics world.
class SceneService
{
public:
    virtual ~SceneService() = default;

    /// After the components' FixedUpdate, every Time::kFixedStep of scaled time.
    virtual void FixedStep() {}
};

/// Owns every object of the game and runs the frame. There is one at a time, but a process may make many in turn.
class Scene
{
public:
    /// The steps of a frame that belong to the scene's host.
    struct FrameHooks
    {
        std::function<void()> input;
        std::function<void()> draw;
    };

    explicit Scene(uint64_t seed = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    /// Build a whole game with `Root().BuildChild`: the creation steps then run in hierarchy order.
    Node& Root() { return *m_Root; }

    /// Runs one frame of that many real seconds.
    void Step(float seconds, const FrameHooks& hooks = {});

    void NotifyPause(bool paused);
    size_t ObjectCount() const;

    TaskRunner& Tasks() { return m_Tasks; }
    TweenRunner& Tweens() { return *m_Tweens; }

    /// The scene's one service of that kind, made at the first call. It outlives every component.
    template <class T>
    T& Service()
    {
        for (const auto& [type, service] : m_Services)
        {
            if (type == typeid(T))
                return static_cast<T&>(*service);
        }
        auto service = std::make_unique<T>();
        return static_cast<T&>(*m_Services.emplace_back(typeid(T), std::move(service)).second);
    }

private:
    friend class Component;
    friend class Node;

    /// The active components of one phase, in the order in which they became active. One that leaves leaves a null.
    struct PhaseList
    {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    int Enlist(Phase phase, Component& component);
    void Delist(Phase phase, int place);
    void Run(Phase phase);
    void RunFixedSteps();
    void CloseGaps(Phase phase);
    void DestroyDoomed();

    std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> m_Services;
    std::unique_ptr<Node> m_Root;
    std::array<PhaseList, size_t(Phase::Count)> m_Phases;
    TaskRunner m_Tasks;
    std::unique_ptr<TweenRunner> m_Tweens;
    std::vector<Ref<Node>> m_Doomed;
    std::vector<std::unique_ptr<Node>> m_Graveyard;
    double m_UnsteppedTime = 0;
};
} // namespace cobalt
