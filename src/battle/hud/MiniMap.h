#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
/// Places the dots of the base and of the living monsters, once a second.
class MiniMap final : public Component
{
public:
    Ref<Node> m_PlayerDot;
    float m_UpdateTime = 1;

private:
    void Update() override;
};
} // namespace cobalt
