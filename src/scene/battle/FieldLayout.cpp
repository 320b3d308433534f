/*
 * Places what the player finds on the battlefield: the mine with its drone, a ring of skill chests
 * and the potions. BuildField makes them all once and leaves their nodes inactive, so that play
 * has only to switch them on. The mine, the chests and two of the potions are also entered in the
 * stage manager's lists, which is why that manager must be published beforehand. Pictures share
 * the fighters' sorting layer, where an order taken from the height decides who stands in front.
 */
#include "battle/effects/Sorting.h"
#include "battle/field/Mine.h"
#include "battle/field/SkillChest.h"
#include "battle/stage/StageManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "scene/battle/BattleScene.h"
#include "scene/theme/Box.h"

namespace cobalt
{
namespace
{

constexpr Vec2 kMinePlace{-520, -760};
constexpr float kDroneSpeed = 420;
/// Over everything that stands on the ground.
constexpr int kAirOrder = 30000;

constexpr int kChestCount = 6;
// The half axes of the ring, an ellipse 1160 wide and 960 high around the root of the chests.
constexpr Vec2 kChestRing{580, 480};

/// The battle camera starts at three units to one of the screen's, and captions are laid out in the screen's.
constexpr float kCaptionScale = 3;

/// Undoes its parent's turn. The drone points along its way, but its picture is a side view.
class StaysLevel final : public Component
{
    // A parent turned by 30 gets a child turned by -30, which leaves the picture at 0. It has to
    // sit on a child of the node that turns, and it runs in LateUpdate to follow the turn made in
    // the same frame.
    void LateUpdate() override { GetNode().SetRotation(-GetNode().Parent()->Rotation()); }
};

Node& AddPicture(Node& parent, std::string_view sprite, float scale, Vec2 position = {}, int order = 0)
{
    Node& picture = parent.AddChild(std::string(sprite), position);
    picture.SetScale(scale);
    picture.Add<SpriteRenderer>(sprite, order).SetLayer(SortingLayer::Char);
    return picture;
}

// The size is in the screen's units but y is in the battlefield's, as the scale applies to the
// caption's content and not to its position. A size of {84, 28} covers 252 by 84 of the field.
Box AddCaption(Node& parent, float y, Vec2 size)
{
    Node& caption = parent.AddChild("Caption", {0, y});
    caption.SetScale(kCaptionScale);
    caption.Add<Panel>();
    return {caption, size};
}

// The drone is a sibling of the mine, not its child, so it moves in the battlefield's coordinates
// and has to be switched on and off separately. Each holds a reference to the other.
Mine& BuildMine(Node& battlefield)
{
    Node& site = battlefield.AddChild("Mine", kMinePlace);
    auto& mine = site.Add<Mine>();
    mine.m_Enable = true;
    // The mine never moves in this layout, so its order is worked out once from its height.
    AddPicture(site, "mine_rock", 2.2f, {}, OrderAtHeight(kMinePlace.y));
    mine.m_DiaLeftCntLabel = AddCaption(site, -70, {84, 28}).AddSurface(Surface::Pill, 2).AddLabel(theme::Overlay);

    Node& flier = battlefield.AddChild("Drone");
    auto& drone = flier.Add<MineDron>();
    drone.m_Mine = mine;
    drone.m_fMoveSpeed = kDroneSpeed;
    mine.m_Dron = drone;

    Node& body = flier.AddChild("Body");
    body.Add<StaysLevel>();
    // One order above the diamond, so the drone covers the top of its load where they overlap.
    AddPicture(body, "mine_drone", 2, {0, 170}, kAirOrder + 1).SetMirrored(true);
    drone.m_MineObj = AddPicture(body, "loot_diamond", 1.3f, {0, 110}, kAirOrder);

    site.SetActive(false);
    flier.SetActive(false);
    return mine;
}

SkillChest& BuildChest(Node& root, Vec2 position)
{
    Node& node = root.AddChild("Skill chest", position);
    auto& chest = node.Add<SkillChest>();
    Node& box = node.AddChild("Box");
    chest.m_BoxObj = box;
    chest.m_NormalImgObj = AddPicture(box, "field_chest", 2);
    chest.m_GoodImgObj = AddPicture(box, "field_chest_good", 2);
    // The opened chest is outside the Box node, so the closed looks can be hidden together while
    // it shows.
    chest.m_RewardObj = AddPicture(node, "field_chest_open", 2, {}, OrderAtHeight(position.y));

    chest.m_GetEffectObj = Templates::Instantiate("Fx_Spawn", node);
    SortOnLayer(*chest.m_GetEffectObj, SortingLayer::Char, kAirOrder);

    const Box gauge = AddCaption(node, 190, {64, 14});
    // AddCaption has already put a Panel on this node, so it is fetched and not added again.
    chest.m_UIPanel = gauge.GetNode().Get<Panel>();
    chest.m_OpenGauge = gauge.AddBar(theme::Gold);
    node.SetActive(false);
    return chest;
}

/// A potion lies hidden until it is armed.
template <class Potion>
Potion& BuildPotion(Node& root, std::string_view sprite, Vec2 position = {})
{
    Node& node = root.AddChild("Potion", position);
    auto& potion = node.Add<Potion>();
    AddPicture(node, sprite, 2);
    // The condition is settled at compile time, so StageMovePotion needs no m_TextLabel. With a
    // plain if, this line would have to compile for it too.
    if constexpr (!std::is_same_v<Potion, StageMovePotion>)
        potion.m_TextLabel = AddCaption(node, -90, {110, 26}).AddLabel(theme::Overlay);
    node.SetActive(false);
    return potion;
}

// Only the first health potion and the move potion enter the stage's lists. The others are left as
// children of the root.
void BuildPotions(StageManager& stage, Node& root)
{
    BuildPotion<StageATKPotion>(root, "loot_potion_attack");
    BuildPotion<StageAtkSpdPotion>(root, "loot_potion_speed");
    stage.m_StageHPpotion.emplace_back(BuildPotion<StageHpPotion>(root, "loot_potion_hp", {0, -500}));
    BuildPotion<StageHpPotion2>(root, "loot_potion_hp", {-400, -300});
    BuildPotion<StageHpPotion3>(root, "loot_potion_hp", {400, -300});
    stage.m_StageMovePotion.emplace_back(BuildPotion<StageMovePotion>(root, "loot_potion_speed", {0, -800}));
    BuildPotion<StageMpPotion>(root, "loot_potion_mp");
    BuildPotion<StageMpPotion2>(root, "loot_potion_mp");
    BuildPotion<StageMpPotion3>(root, "loot_potion_mp");
}

} // namespace

// Chests stand 60 degrees apart: chest 0 at 0, chest 1 at 60, and chest 5 at 300.
void BuildField(SceneParts& scene, Node& battlefield)
{
    StageManager& stage = *scene.main.temp_StageManager;
    stage.m_StageMine.emplace_back(BuildMine(battlefield));

    Node& chests = battlefield.AddChild("Skill chests");
    for (int i = 0; i < kChestCount; ++i)
        stage.m_SkillChest.emplace_back(BuildChest(chests, Direction(360.f / kChestCount * float(i)) * kChestRing));

    BuildPotions(stage, battlefield.AddChild("Potions"));
}

} // namespace cobalt
