#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "skills/effects/Blades.h"
#include "skills/fields/BladeSkills.h"

namespace cobalt
{
namespace
{
// A straight blade strikes at its interval what is then within its reach. These intervals are short beside the time
// that a blade takes to cross its own reach, so that it strikes everything it passes.
constexpr float kStraightBladeInterval = 0.1f;
constexpr float kBigBladeSeconds = 6;  ///< 1200 units at its speed.
constexpr float kMiniBladeSeconds = 3; ///< 900 units at its speed.
/// The bouncing blade crosses its reach in about half a second, and strikes about twice on the way.
constexpr float kFlowBladeInterval = 0.25f;
/// A shock wave reaches its widest, 700, in under two thirds of a second.
constexpr float kShockWaveSpeed = 1200;
/// In its first round the arrow darts from monster to monster; from the second on it keeps the pace of 1 s.
constexpr float kArrowFirstRoundInterval = 0.25f;

/// A blade that flies straight on: its picture turns inside it, so that it looks along its flight.
template <class Blade>
Blade& BuildStraightBlade(Node& node, const std::string& model, float seconds)
{
    auto& blade = node.Add<Blade>();
    Node& turn = node.AddChild("Turn");
    blade.m_RotRoot = turn;
    blade.m_Effect.m_HitEffect = AddHiddenEffect(turn, model);
    blade.m_Effect.m_LifeTime = seconds;
    blade.m_Effect.m_CurAttackInterval = kStraightBladeInterval;
    return blade;
}
} // namespace

BigDirectSword_Field& BuildBigDirectSwordField(Node& node)
{
    return BuildStraightBlade<BigDirectSword_Field>(node, "Blade_Big", kBigBladeSeconds);
}

MiniDirectSword_Field& BuildMiniDirectSwordField(Node& node)
{
    return BuildStraightBlade<MiniDirectSword_Field>(node, "Blade_Mini", kMiniBladeSeconds);
}

FlowSword_Field& BuildFlowSwordField(Node& node)
{
    auto& blade = AddEffectBody<FlowSword_Field>(node, "Blade_Flow");
    blade.m_Effect.m_CurAttackInterval = kFlowBladeInterval;
    return blade;
}

ShockWave_Field& BuildShockWaveField(Node& node)
{
    auto& wave = node.Add<ShockWave_Field>();
    Node& ring = node.AddChild("Ring");
    ring.SetScale(0);
    AddEffect(ring, "Wave_Shock", kOnTheGround);
    wave.m_AuraRoot = ring;
    wave.m_ExploSpeed = kShockWaveSpeed;
    return wave;
}

Tornado& BuildTornado(Node& node)
{
    auto& tornado = node.Add<Tornado>();
    Node& whirl = node.AddChild("Whirl");
    AddEffect(whirl, "Whirl_Tornado");
    tornado.m_Root = whirl;
    return tornado;
}

OneAttackArrow& BuildOneAttackArrow(Node& node)
{
    auto& arrow = node.Add<OneAttackArrow>();
    AddEffect(node, "Arrow_Hunting");
    arrow.m_Effect.m_CurAttackInterval = kArrowFirstRoundInterval;
    return arrow;
}

void BuildBladeSkills(SkillScene& scene)
{
    scene.Add<Skill8>(8).m_TornadoPrefab = BuildTornado;
    scene.Add<Skill18>(18).m_FlowSwordPrefab = BuildFlowSwordField;
    scene.Add<Skill27>(27).m_MiniDirectSword_FieldPrefab = BuildMiniDirectSwordField;
    scene.Add<Skill28>(28).m_MiniDirectSword_FieldPrefab = BuildMiniDirectSwordField;
    scene.Add<Skill29>(29).m_MiniDirectSword_FieldPrefab = BuildMiniDirectSwordField;
    scene.Add<Skill39>(39).m_BigDirectSword_FieldPrefab = BuildBigDirectSwordField;
}
} // namespace cobalt
