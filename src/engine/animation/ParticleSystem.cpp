/*
 * Draws particles without storing them: birth times follow from the clock and the settings, and
 * ParticleAt rebuilds a particle from its number and age. OnEnable fixes the start time and the
 * seed that this rests on. ForEachParticle picks the numbers that may still be alive, and Draw
 * paints what it visits.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
/// Gives each showing of a system a block of seeds of its own, one for each particle.
struct ParticleSeeds : SceneService
{
    static constexpr uint64_t kBlock = uint64_t{1} << 32;
    uint64_t next = 0;
};

/// Drag below this is taken as none, where the formula would lose its precision.
constexpr float kLeastDrag = 0.01f;
} // namespace

ParticleSystem::ParticleSystem(std::string_view sprite, const ParticleSettings& settings)
    : m_Sprite(Sprites::Find(sprite)), m_Settings(settings)
{
}

void ParticleSystem::OnEnable()
{
    m_StartTime = Clock();
    // The seed is the counter after the step, so the first showing in a scene gets 2^32 and the
    // next 2^33. Blocks stay apart as long as particle numbers stay below 2^32.
    m_Seed = Scene::Current().Service<ParticleSeeds>().next += ParticleSeeds::kBlock;
}

double ParticleSystem::Clock() const
{
    return m_IsUnscaled ? Time::UnscaledNow() : Time::Now();
}

void ParticleSystem::UseUnscaledTime(bool unscaled)
{
    // The two clocks may read differently, so the start is moved to keep the elapsed time: an
    // effect that is 3 s in stays 3 s in.
    const double elapsed = Clock() - m_StartTime;
    m_IsUnscaled = unscaled;
    m_StartTime = Clock() - elapsed;
}

void ParticleSystem::ForEachParticle(const std::function<void(const Particle&)>& visit) const
{
    if (!IsActiveInHierarchy())
        return;

    const auto visitIfAlive = [&](int64_t number, double age) {
        if (const std::optional<Particle> particle = ParticleAt(number, static_cast<float>(age)))
            visit(*particle);
    };
    const double elapsed = Clock() - m_StartTime;
    const double longestLife = std::max(m_Settings.life.from, m_Settings.life.to);
    for (int number = 0; number < m_Settings.burst && elapsed < longestLife; ++number)
        visitIfAlive(number, elapsed);

    const double rate = m_Settings.rate;
    if (rate <= 0)
        return;
    const double headStart = m_Settings.prewarm ? longestLife : 0;
    const double now = headStart + elapsed;
    // Starts at the oldest particle that could be alive: with rate 10, a longest life of 2 and now
    // at 5, i runs from 30 to 50. The cast rounds down, so it may take in a dead one, which
    // ParticleAt drops.
    for (auto i = static_cast<int64_t>(std::max(0.0, now - longestLife) * rate); i / rate <= now; ++i)
    {
        if (m_Settings.duration > 0 && i / rate >= headStart + m_Settings.duration)
            break;
        // Numbered after the burst, so that the two kinds do not share seeds.
        visitIfAlive(m_Settings.burst + i, now - i / rate);
    }
}

std::optional<ParticleSystem::Particle> ParticleSystem::ParticleAt(uint64_t number, float age) const
{
    // Reseeded on each call, so a particle gets the same draws in every frame. A draw that
    // depended on age would make it jump.
    RandomStream random(m_Seed + number);
    const auto draw = [&](ParticleSettings::Range range) {
        return std::lerp(range.from, range.to, random.Range(0.f, 1.f));
    };

    const float life = draw(m_Settings.life);
    if (age >= life)
        return std::nullopt;

    Vec2 birthplace = m_Settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    birthplace += random.InsideUnitCircle() * m_Settings.radius;
    const Vec2 heading = Direction(draw(m_Settings.angle));
    const Vec2 launch = heading * draw(m_Settings.speed);

    // Motion under drag: what is left of the launch speed, its integral, and the integral of that.
    const float drag = m_Settings.drag;
    const float kept = std::exp(-drag * age);
    // Both quotients near 0/0 as drag nears 0, so their limits stand in for them there. With drag
    // 1 and age 1, kept is 0.37, coasted 0.63 and fallen 0.37.
    const float coasted = drag < kLeastDrag ? age : (1 - kept) / drag;
    const float fallen = drag < kLeastDrag ? age * age / 2 : (age - coasted) / drag;
    const Vec2 gravity(0, -m_Settings.gravity);

    float rotation = 0;
    if (m_Settings.align)
    {
        const Vec2 velocity = launch * kept + gravity * coasted;
        // A particle at rest has no direction of travel, so it faces its heading.
        const Vec2 along = velocity == Vec2(0) ? heading : velocity;
        rotation = std::atan2(along.y, along.x) / kRadiansPerDegree;
    }
    else if (const float spin = draw(m_Settings.spin); spin != 0)
        rotation = draw({0, 360}) + spin * age;

    return Particle{.position = birthplace + launch * coasted + gravity * fallen,
                    .rotation = rotation,
                    .scale = std::lerp(m_Settings.size.from, m_Settings.size.to, age / life),
                    .color = Color::Mix(m_Settings.birthColor, m_Settings.deathColor, age / life) * m_Tint};
}

void ParticleSystem::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    if (!m_Sprite)
        return;

    ForEachParticle([&](const Particle& particle) {
        canvas.DrawSprite(*m_Sprite, toScreen * particle.Placement(),
                          {.color = particle.color.Faded(alpha * Opacity()), .additive = m_IsAdditive});
    });
}
} // namespace cobalt
