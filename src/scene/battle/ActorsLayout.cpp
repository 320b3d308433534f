/*
 * Assembles the base with its building, gunner, effects and widgets, then the managers that bring
 * monsters, loot and traps into the fight, and a monster's health bar on the HUD. Publish puts a
 * manager in its slot of the scene, and the rest of a step fills that manager's public fields with
 * the nodes made for it. Monsters, loot and traps are not made here: their managers receive
 * functions that fill a fresh node when one is wanted. BuildActors runs the steps and expects the
 * scene and the battlefield node to exist.
 */
#include "battle/allies/Traps.h"
#include "battle/base/MainTurretManager.h"
#include "battle/base/MyCharManager.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/Figures.h"
#include "battle/effects/Lifetimes.h"
#include "battle/field/StagePotions.h"
#include "battle/loot/DropItemManager.h"
#include "battle/loot/DropMpManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterHPBar.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/battle/ActorTemplates.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/FighterParts.h"
#include "scene/skills/SkillsScene.h"
#include "scene/theme/Box.h"

#include <limits>

namespace cobalt
{
namespace
{
/// Small enough that a monster with the shortest reach, 100, can still strike the base.
constexpr float kBaseRadius = 50;
// Used twice, for the gunner under Body and for the fire effects under the base, so that both
// stand at the same spot. Moving one means moving the other.
constexpr Vec2 kGunnerPost{158, 122};
/// The jewel counter, as the battle camera first sees it.
constexpr Vec2 kBag{-400, 1880};

void BuildBuilding(MyCharManager& base, MainTurretManager& turrets)
{
    Node& body = base.GetNode().AddChild("Body");
    // Look n comes from the template Fortress_n, counted from 0, so the array's size decides which
    // templates must be registered before this runs.
    for (size_t look = 0; look < turrets.m_BuildingSprite.size(); ++look)
        turrets.m_BuildingSprite[look] = Templates::Instantiate("Fortress_" + std::to_string(look), body);
    // Follows the loop, so that the looks are in place before one of them is chosen.
    turrets.UpdateBuildingSprite(1);
    turrets.m_TurretRoot = base.GetNode().AddChild("Turret");

    base.m_ModelingObj = body.AddChild("GunnerPost", kGunnerPost);
    Node& gunner = AddEffect(*base.m_ModelingObj, "Fortress_Gunner", {.order = 5});
    // The gunner's model has to bring an Animator, which the next line dereferences, and a child
    // named fire_pos, to which the muzzle flash is fixed below.
    base.m_Animator = gunner.Get<Animator>();
    AddAniEvent<MyAniEvent>(*base.m_Animator).m_MyCharManager = base;

    // An aura's circle lies behind the building, and its signs float in front.
    base.m_NormalAttackBuffEffect = AddHiddenEffect(body, "Aura_Attack", {.order = 0});
    base.m_NormalAttackSpeedBuffEffect = AddHiddenEffect(body, "Aura_AttackSpeed", {.order = 0});
    base.m_NormalAttackRangeBuffEffect = AddHiddenEffect(body, "Aura_Range", {.order = 0});
    base.m_MoveBuffEffect = AddHiddenEffect(body, "Aura_Move", {.order = 0});
    base.m_FieldAttackBuffEffect = AddHiddenEffect(body, "Aura_Field", {.order = 0});
    base.m_Sorter.Add(body);

    base.m_FireEffectObj = AddHiddenEffect(*gunner.Find("fire_pos"), "Fx_Muzzle");
    // This root hangs from the base and not from Body, so hiding or turning Body leaves the
    // effects under it alone.
    base.m_FireEffectRootObj = base.GetNode().AddChild("FireEffects", kGunnerPost);
    base.m_DashEffect = AddHiddenEffect(*base.m_FireEffectRootObj, "Fx_Dash", {.scale = 0.4f});
}

// These hang from the base's own node, beside the building. The hidden ones exist from the start
// and only need switching on, while the struck effects are made on demand.
void BuildBaseEffects(MyCharManager& base)
{
    Node& node = base.GetNode();
    base.m_ShieldEffect = AddHiddenEffect(node, "Aura_Guard");
    base.m_HPShieldEffect = AddHiddenEffect(node, "Aura_Shield");
    base.m_DamageReturnEffect = AddHiddenEffect(node, "Aura_Return");
    base.m_HealEffect = AddHiddenEffect(node, "Fx_Heal");
    base.m_SkillCastingEffect = AddHiddenEffect(node, "Fx_SkillCast");
    base.m_AttackRangeMark = AddHiddenEffect(node, "Mark_Range", kOnTheGround);
    base.m_StruckEffects = MakeStruckEffects(node, {.position = {0, 40}});
    base.m_AbnormalRoot = node.AddChild("Abnormal");
    base.m_TornadoPrefab = BuildTornado;
}

void BuildBaseWidgets(MyCharManager& base)
{
    Node& node = base.GetNode();
    // The shield's bar lies 26 from the health bar. Half their heights with the border of 5 come
    // to 16 and 11, so the two tracks just touch.
    base.m_HPBar = AddFieldBar(node, {0, -128}, {320, 22}, theme::Green);
    base.m_HPShieldBar = AddFieldBar(node, {0, -102}, {320, 12}, theme::White);
    base.m_HPShieldBar->SetActive(false);
    base.m_LevelLabel = AddFieldLabel(node, {0, -212}, {260, 48}, 16);
    base.m_DamageTextManager = AddDamageTexts(node, {0, 20}, true);

    base.m_SkillNameLabel = AddFieldLabel(node, {0, 520}, {420, 40}, 26, theme::Gold);
    // The label's own node serves as the root, so the panel and the switch below act on the name
    // alone.
    base.m_SkillNameRoot = base.m_SkillNameLabel->GetNode();
    // Over the damage numbers, whose orders grow with each one shown.
    base.m_SkillNameRoot->Add<Panel>().SetOrder(std::numeric_limits<int>::max());
    base.m_SkillNameRoot->SetActive(false);
}

// The base is published first because the turrets, the effects and the widgets all go on its node
// or beneath it.
void BuildBase(SceneParts& scene, Node& battlefield)
{
    auto& base = Publish(scene.main.temp_MyCharManager, battlefield);
    Node& node = base.GetNode();
    base.m_Stat = node.Add<MyStat>();
    base.m_ModelingRoot = node.AddChild("Model");
    node.Add<Rigidbody2D>(Rigidbody2D::kImmovable);
    // The handler keeps a reference to the base. That holds because the collider sits on the
    // base's own node.
    node.Add<CircleCollider2D>(kBaseRadius).SetCollisionHandler([&base](const Collision& hit) {
        base.OnCollision(hit);
    });

    BuildBuilding(base, Publish(scene.main.temp_MainTurretManager, node));
    BuildBaseEffects(base);
    BuildBaseWidgets(base);
}

// Monsters become children of the manager's own node, and each is filled by BuildMonster.
void BuildEnemies(SceneParts& scene, Node& battlefield)
{
    auto& enemies = Publish(scene.main.temp_EnemyManager, battlefield);
    enemies.m_Root = enemies.GetNode();
    enemies.m_EnemyCharPrefab = BuildMonster;
}

// Unlike the other actors this bar belongs to the HUD, so it keeps its place while the camera
// moves. It stays hidden until something shows it.
void BuildTargetBar(SceneParts& scene)
{
    auto& bar = Publish(scene.main.temp_MonsterHPBar, scene.hud);
    bar.GetNode().SetPosition({0, 520});
    bar.SetActive(false);

    Box box(bar.GetNode(), {400, 36});
    bar.m_ElementSprite = box.CutLeft(36, 4).AddSprite();
    bar.m_FrontHPBarLerp = box.AddBar(theme::Gold);
    bar.m_FrontHPBar = box.AddBarFill(theme::Ruby);
    bar.m_LeftHPBarCntLabel = box.Moved({0, -30}).AddLabel(theme::Overlay.Right());

    // A copy is cut here, so the bars keep the full width of the box. The number takes 120 from
    // the right, and the name gets what is left.
    Box line = box.Inset(12, 2);
    bar.m_LeftHPLabel = line.CutRight(120, 4).AddLabel(theme::Overlay.Right());
    bar.m_MonsterNameLabel = line.AddLabel(theme::Overlay.Left());
}

void BuildLoot(SceneParts& scene, Node& battlefield)
{
    // The bag is a point of the battlefield, not of the HUD. With the base at the origin the
    // camera aims at y -170, so y 1880 is 2050 above its centre, or about 683 of the screen's
    // units at the first zoom of 3.
    auto& loot = Publish(scene.main.temp_DropItemManager, battlefield);
    loot.m_ShowRoot = loot.GetNode();
    loot.m_BagRoot = battlefield.AddChild("Bag", kBag);
    loot.m_DropItemPrefab = BuildDropItem;

    auto& pickUps = Publish(scene.main.temp_DropMpManager, battlefield);
    pickUps.m_ShowRoot = pickUps.GetNode();
    pickUps.m_DropMPPrefab = [](Node& node) -> StageMpPotionMini& {
        auto& pickUp = node.Add<StageMpPotionMini>();
        pickUp.m_ImageObj = node.AddChild("Image");
        pickUp.m_ImageObj->Add<SpriteRenderer>("loot_potion_mp").SetLayer(SortingLayer::Char);
        pickUp.m_GetEffectObj = AddHiddenEffect(node, "hit-blue-1");
        return pickUp;
    };
}

// The function returned keeps the two pointers and not copies of the text, so the strings must
// outlive it, as literals do. The effect is stored by its template's name and is not looked up
// here.
Prefab<Trap> TrapOf(const char* model, const char* effect)
{
    return [model, effect](Node& node) -> Trap& {
        AddEffect(node, model, kOnTheGround);
        auto& trap = node.Add<Trap>();
        trap.m_Prefab = effect;
        return trap;
    };
}

void BuildTraps(SceneParts& scene, Node& battlefield)
{
    auto& traps = Publish(scene.main.temp_TrapManager, battlefield);
    traps.m_StageTrapRoot = traps.GetNode();
    Templates::Register("TrapBlast", [](Node& node) {
        AddEffect(node, "Fx_Explosion");
        node.Add<SelfDestruct>(1.f);
    });
    // The second name in each pair must match a template registered in this function.
    // TrapBlackHole may be registered after the list, since the list only holds functions that
    // have not run yet.
    traps.m_TrapPrefab = {TrapOf("Trap_BlackHole", "TrapBlackHole"), TrapOf("Trap_TimeBomb", "TrapBlast")};
    Templates::Register("TrapBlackHole", BuildBlackholeField);
}
} // namespace

// BuildBattle reads the base from its slot as soon as this returns, to give the camera its target,
// so BuildBase can't be put off.
void BuildActors(SceneParts& scene, Node& battlefield)
{
    BuildBase(scene, battlefield);
    BuildEnemies(scene, battlefield);
    BuildLoot(scene, battlefield);
    BuildTraps(scene, battlefield);
    BuildTargetBar(scene);
}
} // namespace cobalt
