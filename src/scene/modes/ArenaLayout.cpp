/*
 * Builds the battlefields of the two PvP modes and of the tower defence. Each mode has a ground of
 * its own beside the stage, and a ModeGround shows it only during that mode. AddSides fills a
 * PvPMatch with two mirrored armies, and AddBanner hangs the players' names and the result on the
 * stage's screen while storing the labels in the ranking windows. The stage, its window and the
 * ranking windows must therefore exist before BuildArenas runs.
 */
#include "battle/effects/DamageText.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/UserData.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/dungeons/DefenceTowerTurret.h"
#include "modes/pvp/PvPDummyChar.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "scene/battle/FighterParts.h"
#include "scene/battle/hud/HudLayout.h"
#include "scene/modes/ModesScene.h"

namespace cobalt
{
namespace
{
// The size of a side in the small mode, and the number after which deck indices start over in the
// large one.
constexpr int kDeckSlots = 10;
constexpr int kRosterSlots = 36;
constexpr float kFighterRadius = 45;
constexpr Color kOwnColor = Color::Hex(0x55BEFF);

/// Shows its child only while the stage is of one kind.
class ModeGround final : public Component
{
public:
    ModeGround(StageType kind, Node& ground) : m_Kind(kind), m_Ground(ground) {}

private:
    // Checked every frame, so a change of mode needs no call to this class. Main::m_StageManager
    // must be set before the first update.
    void Update() override
    {
        const StageManager& stage = *Main::m_StageManager;
        // While a stage is loading the ground stays hidden even if the kind matches, so it does
        // not appear before the stage is ready.
        m_Ground->SetActive(stage.m_StageType == m_Kind && stage.m_StageState != STAGESTATE::LOADING);
    }

    StageType m_Kind;
    Ref<Node> m_Ground;
};

Node& AddGround(SceneParts& scene, StageType kind)
{
    // The switch sits on a holder outside the ground, so turning the ground off does not turn off
    // the switch that must show it again.
    Node& holder = scene.main.temp_StageManager->m_DummmyRoot->Parent()->AddChild("Mode");
    Node& ground = holder.AddChild("Ground");
    // Hidden from the start, so nothing shows before the first update has looked at the stage.
    ground.SetActive(false);
    holder.Add<ModeGround>(kind, ground);
    return ground;
}

Node& AddSideMark(Node& fighter, Color color)
{
    Node& mark = fighter.AddChild("Mark");
    // Wide and low, so the ring becomes an ellipse that seems to lie on the ground around the
    // feet.
    mark.SetScale({2.2f, 0.95f});
    auto& ring = mark.Add<SpriteRenderer>("fx_ring_small", kOnTheGround.order);
    ring.SetLayer(kOnTheGround.layer);
    ring.SetColor(color);
    return mark;
}

PvPDummyChar& AddFighter(Node& ground, Vec2 place, Color color, bool showsFigures)
{
    Node& node = ground.AddChild("Fighter", place);
    // Turned off before its parts are added, so a fighter stays out of sight while it is being put
    // together.
    node.SetActive(false);
    auto& fighter = node.Add<PvPDummyChar>();
    node.Add<Rigidbody2D>();
    fighter.m_Collider2D = node.Add<CircleCollider2D>(kFighterRadius);
    // Both marks are made for every fighter, whichever side it is on; this function does not
    // choose between them.
    fighter.m_AllyMark = AddSideMark(node, kOwnColor);
    fighter.m_EnemyMark = AddSideMark(node, theme::Ruby);
    fighter.m_ModelingRoot = node.AddChild("Model");

    fighter.m_HPBar = AddFieldBar(node, {0, 225}, {120, 14}, color);
    // A child of the bar's node, so the figures stand 34 above the bar and move along with it.
    fighter.m_ATKHPLabel = AddFieldLabel(fighter.m_HPBar->GetNode(), {0, 34}, {160, 20}, 13);
    fighter.m_ATKHPLabel->SetActive(showsFigures);
    fighter.m_HitEffect = EffectOnDemand(node, "hit-line-2", {.position = {0, 90}});
    fighter.m_HitEffect_Cri = EffectOnDemand(node, "e-fire-hit-1", {.position = {0, 90}});
    fighter.m_DamageTextManager = AddDamageTexts(node, {0, 190}, false);
    return fighter;
}

/// Two armies that face each other below the fortress, in files of `perFile`.
void AddSides(PvPMatch& match, Node& ground, int slots, int perFile, Vec2 spacing)
{
    // Where the front file's middle stands on the enemy's side; the own side uses the same point
    // with x turned negative.
    constexpr Vec2 kFront{330, -640};
    for (const int side : {PvPMatch::kOwnSide, PvPMatch::kEnemySide})
    {
        const bool isOwn = side == PvPMatch::kOwnSide;
        for (int slot = 0; slot < slots; ++slot)
        {
            // The first slots stand in the middle of the front file.
            const int file = slot / perFile, place = slot % perFile;
            // Whole division makes the places alternate around the middle: 0, -1, 1, -2, 2, -3 for
            // places 0 to 5. Every second file is shifted by half a step, so it stands in the gaps
            // of the one before. With three to a file, slot 4 is file 1, place 1, which gives -1 +
            // 0.5 = -0.5.
            const float across = float((place + 1) / 2 * (place % 2 == 0 ? 1 : -1)) + float(file % 2) / 2;
            // Further files stand further from the enemy. With a spacing of 170 by 230, slot 3 is
            // at x = 330 + 170 = 500, or -500 on the own side, and y = -640 + 115 = -525.
            const Vec2 position((kFront.x + spacing.x * float(file)) * (isOwn ? -1 : 1), kFront.y + spacing.y * across);
            // A crowd's figures would hide the crowd.
            PvPDummyChar& fighter = AddFighter(ground, position, isOwn ? kOwnColor : theme::Ruby, slots <= kDeckSlots);
            // In the large mode several fighters share a deck index: slot 10 starts again at 0,
            // and slot 35 gets 5.
            fighter.m_DeckArrayIndex = slot % kDeckSlots;
            match.m_PvPCharList[side].emplace_back(fighter);
        }
    }
}

/// The two players' names across the top of the field. Returns the label of the result.
Label& AddBanner(MatchLabels& labels, Node& root)
{
    Box banner = hud::Field(root).Inset(76, 6).CutTop(96);
    // The box comes by value and is cut up inside, while the labels come by reference, so the new
    // ones land in the caller's MatchLabels.
    const auto addPlayer = [](Box place, Color color, Ref<Label>& name, Ref<Label>& rank, Ref<Label>& winRate) {
        place = place.AddSurface(Surface::Pill, 8);
        name = place.CutTop(30, 0).AddLabel(theme::Overlay.Sized(22).Colored(color));
        // Names are shown exactly as written, so characters that look like markup do not change
        // the label.
        name->SetMarkUp(false);
        rank = place.CutTop(24, 0).AddLabel(theme::Overlay.Colored(theme::Gold));
        winRate = place.AddLabel(theme::Overlay);
    };
    addPlayer(banner.CutLeft(204, 0), kOwnColor, labels.m_AllyNameLabel, labels.m_AllyRankLabel, labels.m_AllyKDLabel);
    addPlayer(banner.CutRight(204, 0), theme::Ruby, labels.m_EnemyNameLabel, labels.m_EnemyRankLabel,
              labels.m_EnemyKDLabel);
    banner.AddLabel(theme::Banner.Sized(36), "VS");
    // The result is placed on the whole field, 180 above its centre, and not inside the strip of
    // names.
    return hud::Field(root).Centred({480, 80}).Moved({0, 180}).AddLabel(theme::Banner);
}

void AddDefenceTowers(SceneParts& scene)
{
    // The order of these places gives the towers their m_ArrayIndex, 0 to 3.
    constexpr Vec2 kPlaces[] = {{-340, 170}, {340, 170}, {-340, -250}, {340, -250}};
    Node& ground = AddGround(scene, StageType::DefenceTower);
    for (size_t index = 0; index < std::size(kPlaces); ++index)
    {
        Node& node = ground.AddChild("Tower", kPlaces[index]);
        Node& masonry = node.AddChild("Masonry");
        masonry.SetScale(2);
        masonry.Add<SpriteRenderer>("defence_tower");
        Node& gun = Templates::Instantiate("Turret_1", node, {0, 128});
        gun.SetScale(0.65f);
        SortOnLayer(gun, SortingLayer::Char, 1);

        auto& turret = node.Add<DefenceTowerTurret>();
        turret.m_Enable = true;
        turret.m_ArrayIndex = int(index);
        // These names must exist in the "Turret_1" template: one is the part that turns, the other
        // shows the shot.
        turret.m_RotRoot = gun.Find("rot_root");
        turret.m_FireEffectObj = gun.Find("muzzle_0");
    }
    // Makes room for kLevelsPerTower levels for each of the four towers, so the size follows the
    // list of places.
    scene.main.temp_UserData->m_TowerLevel.resize(std::size(kPlaces) * DefenceTowerTurret::kLevelsPerTower);
}
} // namespace

void BuildArenas(SceneParts& scene)
{
    const Main& main = scene.main;
    // Ten fighters in files of three make three full files and a fourth with one fighter.
    AddSides(Publish(scene.main.temp_PvPManager, scene.services).m_Match, AddGround(scene, StageType::PvP), kDeckSlots,
             3, {170, 230});
    main.temp_PvPRankingWindow->m_PvPResultLabel =
        AddBanner(main.temp_PvPRankingWindow->m_Labels, *main.temp_StageWindow->m_PvPUIRoot);

    // Thirty-six fighters make six files of six, set closer together than in the small mode.
    AddSides(Publish(scene.main.temp_TotalPvPManager, scene.services).m_Match, AddGround(scene, StageType::TotalPvP),
             kRosterSlots, 6, {110, 115});
    main.temp_TotalPvPRankingWindow->m_TotalPvPResultLabel =
        AddBanner(main.temp_TotalPvPRankingWindow->m_Labels, *main.temp_StageWindow->m_TotalPvPUIRoot);

    AddDefenceTowers(scene);
}
} // namespace cobalt
