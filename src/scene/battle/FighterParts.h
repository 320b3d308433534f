#pragma once

#include "battle/effects/StruckEffects.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

// The pieces that every fighter's template is made of. Lengths are the battlefield's: three to a unit of the screen.

namespace cobalt
{
class DamageTextManager;
class EffectPack;
class Label;
class ProgressBar;

/// Where an effect model stands, and what it is drawn in front of.
struct EffectPlace
{
    Vec2 position{0};
    float scale = 1;
    SortingLayer layer = SortingLayer::UI;
    /// Added to its parts' own orders. This one is in front of every figure and behind their bars and numbers.
    int order = -20;
};

/// For what lies on the floor: in front of the map and behind every figure.
constexpr EffectPlace kOnTheGround{.layer = SortingLayer::Char, .order = -100000};

Node& AddEffect(Node& parent, const std::string& model, const EffectPlace& place = {});
Node& AddHiddenEffect(Node& parent, const std::string& model, const EffectPlace& place = {});
LazyEffect EffectOnDemand(Node& parent, std::string model, const EffectPlace& place = {});

/// A pack that makes any effect model when it is first played.
EffectPack& AddEffectPack(Node& fighter, Vec2 position);
StruckEffects MakeStruckEffects(Node& fighter, const EffectPlace& place);
DamageTextManager& AddDamageTexts(Node& fighter, Vec2 position, bool isAlly);

/// A bar with its track, on one node.
ProgressBar& AddFieldBar(Node& parent, Vec2 position, Vec2 size, Color color);

/// An outlined label whose text is `screenSize` high at the camera's first zoom. `box` is in the screen's units too.
Label& AddFieldLabel(Node& parent, Vec2 position, Vec2 box, float screenSize, Color color = {});
/// A field label on a dark plate of its box, so that of a crowd's labels the one in front reads whole.
Label& AddPlatedFieldLabel(Node& parent, Vec2 position, Vec2 box, float screenSize, Color color = {});
} // namespace cobalt
