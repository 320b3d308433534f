#pragma once

#include "engine/render/Renderer.h"

#include <functional>

namespace cobalt
{
/// How particles are born and live. docs/resources.md gives the meaning and the unit of each field.
struct ParticleSettings
{
    struct Range
    {
        float from = 0;
        float to = 0;
    };

    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool prewarm = false;
    Range life{1, 1};
    float radius = 0;
    Vec2 area{0};
    Range speed;
    Range angle{0, 360};
    float gravity = 0;
    float drag = 0;
    Range spin;
    bool align = false;
    Range size{1, 1};
    Color birthColor;
    Color deathColor{.a = 0};
};

/// Particles in the space of their node, which start afresh whenever it is shown.
///
/// Nothing is simulated: a particle is a function of its number and of the time since the start, worked out when it is
/// drawn. So a system that is finished or not drawn costs nothing, and it never touches the game's random numbers.
class ParticleSystem final : public Renderer
{
public:
    struct Particle
    {
        Vec2 position;
        float rotation;
        float scale;
        Color color;

        Transform Placement() const { return Transform::From(position, rotation, Vec2(scale)); }
    };

    ParticleSystem(std::string_view sprite, const ParticleSettings& settings);

    const SpriteInfo* GetSprite() const { return m_Sprite; }
    void SetColor(Color tint) { m_Tint = tint; }
    void SetAdditive(bool additive) { m_IsAdditive = additive; }

    /// Keeps the particles moving, at their normal speed, whatever the time scale.
    void UseUnscaledTime(bool unscaled);

    /// Visits the particles that are alive now, oldest first.
    void ForEachParticle(const std::function<void(const Particle&)>& visit) const;

    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;

private:
    void OnEnable() override;
    double Clock() const;
    std::optional<Particle> ParticleAt(uint64_t number, float age) const;

    const SpriteInfo* m_Sprite;
    ParticleSettings m_Settings;
    Color m_Tint;
    bool m_IsAdditive = false;
    bool m_IsUnscaled = false;
    double m_StartTime = 0;
    uint64_t m_Seed = 0;
};
} // namespace cobalt
