#pragma once

#include "engine/animation/ParticleSystem.h"

#include <array>
#include <optional>

namespace cobalt
{
/// What a track moves. The first three add to a part's rest pose, the others multiply it.
enum class Channel
{
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Alpha,
    Count
};

struct Key
{
    /// How the stretch that ends at a key runs.
    enum class Curve
    {
        Eased,
        Linear,
        Step
    };

    float time = 0;
    float value = 0;
    Curve curve = Curve::Eased;
};

struct Track
{
    size_t part = 0;
    Channel channel = Channel::X;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float ValueAt(float time) const;
};

struct AnimationEvent
{
    float time = 0;
    std::string name;
};

/// A named movement of a rig. Times are in seconds.
struct AnimationState
{
    std::string name;
    float length = 1;
    /// The state that follows, which is this one for a loop. With none, the last pose holds.
    std::optional<size_t> next;
    /// The float parameter that multiplies the rate, if any.
    std::string speedParameter;
    /// Root motion, in units a second.
    Vec2 travel{0};
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};

/// One object of a model, in its rest pose.
struct ModelPart
{
    std::string name;
    /// An earlier part, or none for the model itself.
    std::optional<size_t> parent;
    std::string sprite;
    std::optional<ParticleSettings> particles;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    int order = 0;
    Color color;
    bool takesTint = false;
    bool isAdditive = false;
    bool isHidden = false;
};

/// Parts and their movements, which many models may share.
struct Rig
{
    std::vector<ModelPart> parts;
    std::vector<AnimationState> states;
    std::optional<size_t> start;

    std::optional<size_t> FindPart(std::string_view name) const;
    std::optional<size_t> FindState(std::string_view name) const;
};
} // namespace cobalt
