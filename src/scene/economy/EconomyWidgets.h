#pragma once

// Pieces that the economy's layouts share.

#include "scene/theme/WindowFrame.h"

namespace cobalt
{
/// Rays that turn slowly behind a prize.
Node& AddRays(const Box& place, Color color);

/// A lit well with rays, and a picture in it, which is returned.
Sprite& AddShowcase(const Box& place, float padding);

/// A golden frame that pulses round something that can be claimed. It starts hidden.
Node& AddClaimGlow(const Box& place);

/// Dims something that has been claimed, and ticks it. It starts hidden.
Node& AddClaimedMark(const Box& place, const Box& tick);

/// An icon and a line of words for a list with nothing in it.
Node& AddEmptyHint(const Box& list, std::string_view icon, Caption words);
} // namespace cobalt
