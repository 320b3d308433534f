#pragma once

#include "engine/animation/Rig.h"

#include <set>

namespace cobalt
{
/// A rig in the looks of one character or effect.
struct Model
{
    /// The name of the file that defines it.
    std::string file;
    std::shared_ptr<const Rig> rig;
    /// The rig's parts, with this model's sprites, places and colours.
    std::vector<ModelPart> parts;
    float scale = 1;

    std::set<std::string> SpriteNames() const;

    /// Gives a fresh node the parts, and an Animator when there are states.
    void Build(Node& root) const;
};

/// Keeps every animator and particle system beneath a node moving while the game is paused or sped up, as a model in a
/// window should.
void UseUnscaledTime(Node& root);
} // namespace cobalt
