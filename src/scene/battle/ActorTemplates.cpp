/*
 * Turns empty nodes into battle actors: each function adds the actor's component, builds the child
 * nodes it needs and stores them in its fields. The functions set up structure only; which model,
 * text or effect shows is left to the component. Where an actor needs further objects later, such
 * as missiles or item cells, it is given a builder function instead of a finished node.
 */
#include "scene/battle/ActorTemplates.h"

#include "battle/allies/Dummy.h"
#include "battle/allies/DummyChar.h"
#include "battle/allies/Missile01.h"
#include "battle/allies/PetCharManager.h"
#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/loot/DropItem.h"
#include "battle/monsters/MonsterCharManager.h"
#include "core/Composed.h"
#include "economy/items/Inventory.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "scene/battle/FighterParts.h"
#include "scene/economy/EconomyScene.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/Theme.h"

namespace cobalt
{
namespace
{
constexpr float kBodyRadius = 30;
// Measured up from the actor's origin at its feet; hit effects are centred here.
constexpr Vec2 kChest{0, 90};

// Both looks and the explosion are made at once and start hidden, so a missile shows nothing until
// its component switches one on.
Missile01& BuildMissile(Node& node)
{
    auto& missile = node.Add<Missile01>();
    missile.m_NormalObj = AddHiddenEffect(node, "Missile");
    missile.m_HeroObj = AddHiddenEffect(node, "Missile_Hero");
    missile.m_HitEffect = AddHiddenEffect(node, "Fx_Explosion");
    return missile;
}
} // namespace

MonsterCharManager& BuildMonster(Node& node)
{
    auto& monster = node.Add<MonsterCharManager>();
    monster.m_Stat = node.Add<EnemyStat>();
    monster.m_Rigidbody2D = node.Add<Rigidbody2D>();
    monster.m_CircleCollider2D = node.Add<CircleCollider2D>(kBodyRadius);
    monster.m_ModelingRoot = node.AddChild("Model");
    monster.m_AbnormalRoot = node.AddChild("Abnormal");
    monster.m_HitEffectPack = AddEffectPack(node, kChest);
    monster.m_DamageTextManager = AddDamageTexts(node, {0, 190}, false);

    monster.m_HPBar = AddFieldBar(node, {0, -34}, {120, 14}, theme::Ruby);
    // Hung on the bar's node, so it moves and hides with the bar, and its 40 down counts from the
    // bar, not from the monster.
    monster.m_LevelLabel = AddPlatedFieldLabel(monster.m_HPBar->GetNode(), {0, -40}, {64, 26}, 17, theme::White);

    monster.m_SlowDownEffect = EffectOnDemand(node, "Status_SlowDown");
    monster.m_SlowAttackEffect = EffectOnDemand(node, "Status_SlowAttack");
    monster.m_SleepEffect = EffectOnDemand(node, "Status_Sleep");
    monster.m_BloodDrainEffect = EffectOnDemand(node, "Status_BloodDrain");
    monster.m_DamageAddEffect = EffectOnDemand(node, "Status_DamageAdd");
    monster.m_ChaosEffect = EffectOnDemand(node, "Status_Chaos");
    // The alert mark is placed at 250, above the damage texts at 190, while the range mark below
    // lies on the ground.
    monster.m_AutoDetectMarkObj = EffectOnDemand(node, "Mark_Alert", {.position = {0, 250}});
    monster.m_AttackRangeObj = EffectOnDemand(node, "Mark_BossRange", kOnTheGround);
    return monster;
}

Dummy& BuildDummy(Node& node)
{
    auto& unit = node.Add<Dummy>();
    // No field keeps this body, unlike the monster's, but it still belongs to the unit's node; the
    // line isn't a leftover.
    node.Add<Rigidbody2D>(0.f);
    unit.m_CircleCollider2D = node.Add<CircleCollider2D>(kBodyRadius);
    unit.m_ModelingRoot = node.AddChild("Model");
    // The bar and the damage texts share this node, so they can be hidden or moved together
    // without touching the model.
    unit.m_UIPanel = node.AddChild("Widgets");
    unit.m_HPBar = AddFieldBar(*unit.m_UIPanel, {0, 14}, {76, 9}, theme::Green);
    unit.m_DamageTextManager = AddDamageTexts(*unit.m_UIPanel, {0, 0}, true);
    // Shrinks the damage texts alone; the bar beside them keeps its size.
    unit.m_DamageTextManager->GetNode().SetScale(0.75f);
    unit.m_StruckEffects = MakeStruckEffects(node, {.position = kChest, .scale = 0.5f});
    unit.m_BuffEffectObj = EffectOnDemand(node, "Aura_Ally", kOnTheGround);
    // Stores the function without calling it: a missile is built only when one is needed, on the
    // node passed in then.
    unit.m_MissilePrefab = BuildMissile;
    return unit;
}

// Gets no collider, body or HP bar here, unlike BuildDummy(): just a model with its level below
// and its remaining time above.
DummyChar& BuildDummyChar(Node& node)
{
    auto& character = node.Add<DummyChar>();
    character.m_ModelingRoot = node.AddChild("Model");
    character.m_LevelLabel = AddFieldLabel(node, {0, -40}, {120, 26}, 16);
    character.m_LifeTimeLabel = AddFieldLabel(node, {0, 240}, {120, 26}, 16, theme::Gold);
    return character;
}

PetCharManager& BuildPet(Node& node)
{
    auto& pet = node.Add<PetCharManager>();
    pet.m_ModelingRoot = node.AddChild("Model");
    return pet;
}

DropItem& BuildDropItem(Node& node)
{
    auto& drop = node.Add<DropItem>();
    // The drop moves this node, while Look keeps a fixed offset inside it. With m_GroundPos at
    // -60, say, Look sits at 100, and once the node has come down to -60 it rests at 40.
    drop.MoveRootObj = node.AddChild("Moving");
    // Lifted, so that it comes to rest where the monster stood.
    Node& look = drop.MoveRootObj->AddChild("Look", {0, 40 - drop.m_GroundPos});
    // All three are made hidden; the drop shows the one that fits its loot.
    drop.m_GoldObj = AddHiddenEffect(look, "Loot_Coin");
    drop.m_JewelObj = AddHiddenEffect(look, "Loot_Ruby");
    drop.m_RunePieceObj = AddHiddenEffect(look, "Loot_RunePiece");

    drop.m_CellRoot = look.AddChild("Cell");
    drop.m_CellRoot->SetScale(1.5f);
    // These are builder functions too, so a drop makes only the kind of cell its item needs. Cells
    // placed under m_CellRoot take on its scale of 1.5.
    drop.m_WeaponListSlot = BuildWeaponListSlot;
    drop.m_EquipListSlot = BuildEquipListSlot;
    drop.m_MItListSlot = BuildMITListSlot;
    drop.m_CharListSlot = BuildCharListSlot;
    drop.m_RuneListSlot = BuildRuneListSlot;
    drop.m_SpecialWeaponListSlot = BuildSpecialWeaponListSlot;
    drop.m_ItemListSlot = BuildItemListSlot;

    // A child of Look, so it travels with the loot. The text is set once here, and the drop gets
    // only the node to switch on or off.
    Label& isNew = AddFieldLabel(look, {0, 130}, {90, 30}, 20, theme::Gold);
    ShowMessage(isNew, Msg::NewMark);
    drop.m_NewCharobj = isNew.GetNode();
    return drop;
}
} // namespace cobalt
