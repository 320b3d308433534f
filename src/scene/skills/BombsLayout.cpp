#include "battle/effects/Sorting.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/Bombs.h"

namespace cobalt
{
namespace
{
/// Seconds on the fuse of the bombs whose countdown the template gives.
constexpr float kTimeBombSeconds = 5;
constexpr float kAggroBombSeconds = 5;
/// Units of height by which a bomb's body is drawn in front of what stands beside it.
constexpr float kInFront = 150;

/// Above the bomb: its body, which stands among the figures, and the three digits of its countdown.
Ref<Node> AddTimePanel(Node& bomb, const std::string& body, BombCountdown& countdown)
{
    Node& panel = bomb.AddChild("TimePanel");
    // A little in front of what stands at its height, so that one laid at the hero's feet shows before the base.
    AddEffect(panel, body, {.layer = SortingLayer::Char, .order = OrderAtHeight(bomb.Position().y - kInFront)});

    Node& digits = panel.AddChild("Digits", {0, 260});
    digits.SetScale(3.5f);
    auto digit = [&](float x) -> Ref<SpriteRenderer> {
        auto& sprite = digits.AddChild("Digit", {x, 0}).Add<SpriteRenderer>("timebomb_0");
        sprite.SetLayer(SortingLayer::UI);
        return sprite;
    };
    countdown.m_Sprite000 = digit(-34);
    countdown.m_Sprite00 = digit(-10);
    digits.AddChild("Point", {7, -13}).Add<SpriteRenderer>("timebomb_point").SetLayer(SortingLayer::UI);
    countdown.m_Sprite0 = digit(26);
    countdown.m_TimePanel = panel;
    return panel;
}

/// A marker drawn at a radius of one, so that its scale is its radius.
Ref<Node> AddRangeMarker(Node& bomb, const std::string& model)
{
    Node& marker = bomb.AddChild("Range");
    AddEffect(marker, model, kOnTheGround);
    marker.SetActive(false);
    return marker;
}
} // namespace

TimeBomb_Field& BuildTimeBombField(Node& node)
{
    auto& bomb = node.Add<TimeBomb_Field>();
    bomb.m_CircleEffect = AddHiddenEffect(node, "Bomb_TimeRing", kOnTheGround);
    bomb.m_ExplotionEffect = AddHiddenEffect(node, "Bomb_TimeBlast");
    AddTimePanel(node, "Bomb_Time", bomb.m_Countdown);
    bomb.m_Effect.m_LifeTime = kTimeBombSeconds;
    return bomb;
}

TimeBombAggro_Field& BuildTimeBombAggroField(Node& node)
{
    auto& bomb = node.Add<TimeBombAggro_Field>();
    bomb.m_AttackRangeEffect = AddRangeMarker(node, "Bomb_AggroRange");
    bomb.m_ExplotionEffect = AddHiddenEffect(node, "Bomb_AggroBlast");
    AddTimePanel(node, "Bomb_Aggro", bomb.m_Countdown);
    bomb.m_Effect.m_LifeTime = kAggroBombSeconds;
    return bomb;
}

Meteor_Field& BuildMeteorField(Node& node)
{
    auto& meteor = node.Add<Meteor_Field>();
    meteor.m_AttackRangeeffect = AddRangeMarker(node, "Meteor_OuterRange");
    meteor.m_DieRangeeffect = AddRangeMarker(node, "Meteor_InnerRange");
    meteor.m_ExplotionEffect = AddHiddenEffect(node, "Meteor_Impact");
    AddTimePanel(node, "Meteor_Warning", meteor.m_Countdown);
    return meteor;
}
} // namespace cobalt
