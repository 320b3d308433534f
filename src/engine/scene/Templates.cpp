/*
 * Keeps builders by path in a service of the current scene, so they go when it does. A registered
 * builder takes precedence over a model with the same path.
 */
#include "engine/scene/Templates.h"

#include "engine/animation/Models.h"
#include "engine/scene/Scene.h"

#include <stdexcept>
#include <unordered_map>

namespace cobalt::Templates
{
namespace
{
struct Registry : SceneService
{
    std::unordered_map<std::string, Template> byPath;
};

auto& Registered()
{
    return Scene::Current().Service<Registry>().byPath;
}
} // namespace

void Register(std::string path, Template build)
{
    // Registering a path again replaces its builder.
    Registered()[std::move(path)] = std::move(build);
}

bool Exists(const std::string& path)
{
    return Registered().contains(path) || Models::Find(path);
}

Node& Instantiate(const std::string& path, Node& parent, Vec2 position)
{
    // Checked before BuildChild, so a missing path does not leave an empty child behind.
    if (!Exists(path))
        throw std::runtime_error("missing template \"" + path + "\"");

    return parent.BuildChild(path, [&](Node& node) {
        // Set before the builder runs, so the builder can read the position or override it.
        node.SetPosition(position);
        if (const auto registered = Registered().find(path); registered != Registered().end())
            registered->second(node);
        else
            Models::Find(path)->Build(node);
    });
}
} // namespace cobalt::Templates
