#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace cobalt
{
/// Fills a fresh node with an object's components and children.
using Template = std::function<void(Node&)>;

/// A template that a component holds, whose instances are known by their component of kind T.
template <class T>
class Prefab
{
public:
    Prefab() = default;

    /// `build` fills a fresh node and returns the component.
    template <class Build>
    requires std::is_invocable_v<Build, Node&> Prefab(Build build)
        : m_Build([build](Node& node) -> T* { return &build(node); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_Build); }

    /// The instance is in place, and wholly built, before its first callback.
    T& Instantiate(Node& parent, Vec2 position = {}) const
    {
        T* instance = nullptr;
        parent.BuildChild("Instance", [&](Node& node) {
            node.SetPosition(position);
            instance = m_Build(node);
        });
        return *instance;
    }

private:
    std::function<T*(Node&)> m_Build;
};

/// The current scene's templates by resource path. A path that nobody registered names a model.
namespace Templates
{
void Register(std::string path, Template build);
bool Exists(const std::string& path);

/// Makes an instance named after the path. Throws, naming the path, when there is no such template.
Node& Instantiate(const std::string& path, Node& parent, Vec2 position = {});
} // namespace Templates
} // namespace cobalt
