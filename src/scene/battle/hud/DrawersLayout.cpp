// The two panels that unfold from the right edge, the rewards and the army, and the mission.

#include "battle/hud/BPBar.h"
#include "battle/hud/StageWindow.h"
#include "engine/platform/Format.h"
#include "progression/characters/CharListSlot.h"
#include "scene/battle/hud/HudLayout.h"
#include "scene/progression/ProgressionScene.h"

namespace cobalt::hud
{
namespace
{
constexpr Caption kRewards{20154};
constexpr Caption kFloorReward{20155};
constexpr Caption kDamageReward{20156};
constexpr Caption kKillReward{20157};
constexpr Caption kKillGoal{20158};
constexpr Caption kArmy{20159};
constexpr Caption kBattlePoints{20160};
constexpr Caption kAutoMove{20161};

// The menu has the rows above these.
constexpr int kRewardsRow = 2;
constexpr int kArmyRow = 3;

constexpr float kDrawerWidth = 460;
constexpr TextStyle kDetail = theme::Quiet.Sized(18).Left();

/// Returns the room in it. The room's node is the drawer.
Box AddDrawer(Node& root, float height)
{
    // The drawer is centred across the field, hangs from its top edge and starts hidden, so
    // whatever is built in the returned room stays out of sight until the drawer's node is
    // activated.
    const Box drawer = Field(root).Anchored({0, 1}, {kDrawerWidth, height}).HiddenGroup("Drawer");
    drawer.AddBlocker();
    drawer.AddSprite("ui_window");
    return drawer.Inset(theme::Margin);
}

void BuildMission(StageWindow& window, Node& root)
{
    const Box place = Field(root).Anchored({-1, -1}, {300, theme::SmallestControl});
    const Box face = place.AddBareButton(BIND(window, StageWindow::ClickGetMissionReward)).face;
    // The green plate is a group of its own so that it can be switched off without touching the
    // mask or the labels.
    const Box due = face.Group("Due");
    due.AddSprite("ui_button_green");
    Node& mask = face.AddSprite("ui_pill").GetNode();
    // The plate is the inverse of the mask, so the window has one state to set, not two. The
    // refresher sits on the face, not on the plate: it runs while its node is shown, and on the
    // plate it would stop for good the first time it hid it.
    KeepFresh(face.GetNode(), [&mask, &lit = due.GetNode()] { lit.SetActive(!mask.IsActive()); });
    window.m_MissionRewardMask = mask;

    Box room = face.Inset(10, 4);
    room.CutLeft(40, 6).AddSprite("menu_mission");
    // The negative gap lets the reward's line start 3 units inside the name's line, as the pill is
    // too low for two full lines.
    window.m_MissionNameLabel = room.CutTop(25, -3).AddLabel(theme::Overlay.Left());
    window.m_MissionRewardLabel = room.CutTop(22).AddAmount(IconOf(Currency::Jewel), theme::Price.Sized(18));
}

struct RewardRow
{
    Button& button;
    Label& jewels;
    /// Beneath the heading.
    Box detail;
    /// Over the button.
    Box cover;
};

// Builds one row by cutting its surface: 128 units on the right for the button, then 30 at the top
// for the heading, and what remains becomes `detail`. The room is returned after the cuts, so a
// caller can fill `detail` without running into either.
RewardRow AddRewardRow(const Box& place, Caption heading, Binding onClaim)
{
    Box room = place.AddSurface(Surface::Raised);
    const Box claim = room.CutRight(128).Centred({128, theme::ButtonHeight});
    const PriceButtonParts parts =
        claim.AddPriceButton(Currency::Jewel, std::move(onClaim), caption::Claim, Tone::Green);
    room.CutTop(30, 2).AddLabel(theme::Heading.Sized(22).OneLine().Left(), heading);
    // The cover is the button's own box. A sprite that the caller adds to it comes later than the
    // button, and so lies in front of it.
    return {parts.button, parts.price, room, claim};
}

void BuildRewardRows(StageWindow& window, const Box& room)
{
    const std::vector<Box> rows = room.Rows(3, 8);
    const RewardRow floor = AddRewardRow(rows[0], kFloorReward, BIND(window, StageWindow::ClickGetStageReward));
    // This button reports press and release as well as the click, so the window gets three calls
    // from it; the damage row has the click alone.
    floor.button.SetPressAndRelease(BIND(window, StageWindow::PressGetStageReward),
                                    BIND(window, StageWindow::ReleaseGetStageReward));
    floor.jewels.Compose([] { return Format("{0:N0}", StageWindow::kFloorRewardJewels); });
    window.m_StageMissionDealLabel = floor.detail.AddLabel(kDetail);
    // BuildRewards reads this node as well: while the shade is inactive, the edge button shows its
    // mark.
    window.m_StageMissionMaskObj = floor.cover.AddSprite("hud_shade").GetNode();

    RewardRow damage = AddRewardRow(rows[1], kDamageReward, BIND(window, StageWindow::ClickGetDealReward));
    window.m_DealRewardRubyLabel = damage.jewels;
    // The gauge is cut from the bottom first, so that the label below gets the room that is left.
    // This is why `damage` is not const like the other two rows.
    window.m_DealMissionGauge = damage.detail.CutBottom(16, 2).AddBar(theme::Gold);
    window.m_DealMissionDealLabel = damage.detail.AddLabel(kDetail.OneLine());
    Node& shade = damage.cover.AddSprite("hud_shade").GetNode();
    window.m_DealMissionRewradRoot = AddMark(damage.cover);
    // The shade follows m_GetRewardAble: true hides it, false shows it. The refresher is on the
    // drawer's node, since a hidden shade could not bring itself back; it therefore rests while
    // the drawer is folded.
    KeepFresh(room.GetNode(), [&window, &shade] { shade.SetActive(!window.m_GetRewardAble); });

    const RewardRow kills = AddRewardRow(rows[2], kKillReward, BIND(window, StageWindow::ClickGetKillReward));
    kills.button.SetPressAndRelease(BIND(window, StageWindow::PressGetKillReward),
                                    BIND(window, StageWindow::ReleaseGetKillReward));
    kills.jewels.Compose([] { return Format("{0:N0}", StageWindow::kKillRewardJewels); });
    kills.detail.AddLabel(kDetail, kKillGoal);
    kills.cover.AddSprite("hud_shade");
}

void BuildUnitStats(StageWindow& window, const Box& place)
{
    // Two columns with half of the kinds in each, so kUnitKinds has to be even: 8 kinds give 4
    // rows and 8 cells, while 7 would give 3 rows and 6 cells, one too few for the loop.
    const std::vector<Box> cells = place.Cells(2, StageWindow::kUnitKinds / 2, 6);
    for (int kind = 0; kind < StageWindow::kUnitKinds; ++kind)
    {
        Box room = cells[kind].AddSurface(Surface::Raised, 6);
        window.m_SkillCharFace[kind] = room.CutLeft(52, 4).AddSprite(Format("face_unit_{0}", kind));
        window.m_UnitStatLabel[kind] = room.AddLabel(theme::Small.Sized(18).Left());
    }
}

void BuildDeckCharacters(StageWindow& window, const Box& place)
{
    const Box deck = place.Group("Deck");
    window.m_CharDPSUIRoot = deck.GetNode();
    // Two rows with half of the deck in each, so kDeckSize has to be even for the loop to find a
    // cell for each slot.
    const std::vector<Box> cells = deck.Cells(StageWindow::kDeckSize / 2, 2, 6);
    for (int k = 0; k < StageWindow::kDeckSize; ++k)
    {
        // The well and its faint icon are built before the slot, so they lie behind whatever the
        // slot draws.
        cells[k].AddSurface(Surface::Well, 22).AddSprite("menu_heroes", theme::Mist.Faded(0.25f));
        window.m_DPSCharListSlot[k] = AddCharListSlot(cells[k]);
    }
}
} // namespace

void BuildRewards(StageWindow& window, Node& panel)
{
    Node& root = panel.AddChild("Rewards");
    window.m_DealMissionRoot = root;
    BuildMission(window, root);

    const auto [toggle, face] =
        AddBareToggle(EdgePlace(root, Edge::Right, kRewardsRow), NAME_OF(StageWindow::m_RewardsToggle));
    Node& mark = AddMark(DressEdgeButton(face, "menu_chest", kRewards));
    // The mark lights when either reward is due: the damage reward by its flag, the floor reward
    // by its shade being off. The refresher is on the root, because the mark starts hidden and
    // would never run its own. The shade is set further down, in BuildRewardRows, which is in time
    // for the first frame.
    KeepFresh(root, [&window, &mark] {
        mark.SetActive(window.m_GetRewardAble || !window.m_StageMissionMaskObj->IsActive());
    });

    const Box room = AddDrawer(root, 348);
    BuildRewardRows(window, room);
    // On shows the drawer, off shows an empty node, so folding leaves just the edge button in
    // view.
    toggle.SetLooks(room.GetNode(), root.AddChild("Folded"));
    // The two drawers unfold in one place.
    toggle.AddClick({{}, [&window] { window.m_CharDPSUIRoot2->SetActive(false); }});
    window.m_RewardsToggle = toggle;
}

void BuildArmyPanel(SceneParts& scene, StageWindow& window, Node& panel)
{
    Node& root = panel.AddChild("Army");
    window.m_ChrDPSUIRoot = root;
    const ButtonParts open =
        EdgePlace(root, Edge::Right, kArmyRow).AddBareButton(BIND(window, StageWindow::ClickCharDPSUI));
    // Closes the other drawer, as the click in BuildRewards does the other way round. BuildHud
    // builds this panel before the rewards, so m_RewardsToggle is not set yet; the lambda has to
    // look it up through the window when clicked.
    open.button.AddClick({{}, [&window] { window.m_RewardsToggle->SetOn(false); }});
    DressEdgeButton(open.face, "menu_damage", kArmy);

    Box room = AddDrawer(root, 560);
    window.m_CharDPSUIRoot2 = room.GetNode();
    BuildUnitStats(window, room.CutTop(216));
    BuildDeckCharacters(window, room.CutTop(166));

    // What the two cuts leave is halved: five equal lines of text on the left, the battle points,
    // the energy bar and the check box on the right.
    const std::vector<Box> halves = room.Columns(2);
    const std::vector<Box> buffs = halves[0].Rows(5, 0);
    window.m_FieldATKBuffLabel = buffs[0].AddLabel(kDetail.OneLine());
    window.m_ATKBuffLabel = buffs[1].AddLabel(kDetail.OneLine());
    window.m_VizFieldATKBuffLabel = buffs[2].AddLabel(kDetail.OneLine());
    window.m_BPLabel = buffs[3].AddLabel(kDetail.OneLine());
    window.m_ElementPointLabel = buffs[4].AddLabel(kDetail.OneLine());

    Box right = halves[1];
    right.CutTop(24, 2).AddLabel(kDetail.OneLine(), kBattlePoints);
    // The bar's component is given the window's node, which does not fold away with the drawer;
    // its gauge alone lies in here.
    Publish(scene.main.temp_BPBar, window.GetNode()).m_BPGauge = right.CutTop(18, 2).AddBar(theme::Cobalt);
    // The check box is cut from the bottom before the energy bar is made, because the bar takes
    // all the room that remains.
    right.CutBottom(theme::SmallestControl, 0).AddCheckBox(kAutoMove, BIND(window, StageWindow::ClickVizMoveToggleBtn));
    window.m_HomeEnergyBar = right.AddBarFill(theme::Gold);
    // The bar starts empty, and the label added next shares its box and lies over it.
    window.m_HomeEnergyBar->SetValue(0);
    window.m_HomeEnergyLabel = right.AddLabel(theme::Overlay);
}
} // namespace cobalt::hud
