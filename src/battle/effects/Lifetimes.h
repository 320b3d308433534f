#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
/// Destroys its object some seconds after it starts; with 0, never.
class SelfDestruct final : public Component
{
public:
    explicit SelfDestruct(float seconds = 4) : selfdestruct_in(seconds) {}

    float selfdestruct_in;

private:
    void Start() override;
};

/// Hides its object some seconds after each time that it is shown.
class SelfDisable final : public Component
{
public:
    explicit SelfDisable(float seconds = 4) : m_DisableTime(seconds) {}

    float m_DisableTime;

private:
    void OnEnable() override;
};
} // namespace cobalt
