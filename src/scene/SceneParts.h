#pragma once

#include "core/Main.h"
#include "engine/scene/Node.h"

#include <functional>
#include <typeinfo>

namespace cobalt
{
/// Marks a window's node, so that tools can tell which windows are open. The node bears the window's class name.
class WindowTag final : public Component
{
public:
    explicit WindowTag(const bool& isVisible) : m_IsVisible(isVisible) { s_All.push_back(this); }
    ~WindowTag() override { std::erase(s_All, this); }
    WindowTag(const WindowTag&) = delete;
    WindowTag& operator=(const WindowTag&) = delete;

    bool IsVisible() const { return m_IsVisible; }

    /// Every tag there is, in the order in which they were made: a tool asks often, and the scene is large.
    static const std::vector<const WindowTag*>& All() { return s_All; }

private:
    const bool& m_IsVisible;
    static inline std::vector<const WindowTag*> s_All;
};

/// What the layouts build into. Nothing gets a callback until the whole scene is built, and then in hierarchy order:
/// Main, the services, the world, the interface.
struct SceneParts
{
    Main& main;
    /// For components with nothing to show.
    Node& services;
    /// For the battlefield and its camera.
    Node& world;

    // The interface, and its layers from back to front.
    Node& interface;
    Node& lobby;
    Node& hud;
    Node& menu;
    Node& title;
    Node& story;
    Node& loading;
    /// The window that was opened last is in front.
    Node& windows;
    Node& currencies;
    /// For what covers even the currencies, such as the intro.
    Node& fullScreen;
    Node& messages;
    /// For what is the platform's rather than the game's.
    Node& system;

    /// Red dots on the main menu, which the windows behind them switch.
    Ref<Node> dayMissionMark{};
    Ref<Node> floorRewardMark{};
};

std::string ClassNameOf(const std::type_info& type);

/// Adds a component on a node of its own, named after its class, which stays active.
template <class T>
T& AddComponentNode(Node& parent)
{
    T& component = parent.AddChild(ClassNameOf(typeid(T))).template Add<T>();
    if constexpr (requires { component.m_isVisible; })
        component.GetNode().template Add<WindowTag>(component.m_isVisible);
    return component;
}

/// The same for a singleton: `auto& window = Publish(scene.main.temp_OptionWindow, scene.windows);`
template <class T>
T& Publish(Ref<T>& reference, Node& parent)
{
    reference = AddComponentNode<T>(parent);
    return *reference;
}
} // namespace cobalt
