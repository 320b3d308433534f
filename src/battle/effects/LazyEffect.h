#pragma once

#include "engine/scene/Templates.h"

namespace cobalt
{
/// An effect object that is built when it is first shown. Most fighters never show most of theirs.
class LazyEffect
{
public:
    LazyEffect() = default;

    /// `build` makes the effect under the node that it is given, which is `parent`.
    LazyEffect(Node& parent, std::function<Node&(Node&)> build) : m_Parent(parent), m_Build(std::move(build)) {}

    Node& Object()
    {
        if (!m_Object)
            m_Object = m_Build(*m_Parent);
        return *m_Object;
    }

    bool IsActive() const { return m_Object && m_Object->IsActive(); }
    void Restart() { Object().Restart(); }

    void SetActive(bool active)
    {
        if (active || m_Object)
            Object().SetActive(active);
    }

private:
    Ref<Node> m_Parent;
    std::function<Node&(Node&)> m_Build;
    Ref<Node> m_Object;
};
} // namespace cobalt
