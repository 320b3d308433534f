// Beneath the battlefield: the base's bars, the chest buttons and the skill bar.

#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "scene/battle/hud/HudLayout.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/bar/SkillSlot.h"
#include "skills/bar/SkillSlot_Chest.h"

namespace cobalt::hud
{
namespace
{
/// The skill that summons each unit kind.
constexpr std::array kSummonSkills{10, 83, 84, 85, 86, 87};

constexpr Color kManaBlue = Color::Hex(0x4FA8FF);
constexpr TextStyle kFigure = theme::Overlay.Sized(18);
/// For the narrow skill buttons, on which a long name or count has to shrink further.
constexpr TextStyle kTight = [] {
    TextStyle style = kFigure;
    style.smallestSize = 12;
    return style;
}();
constexpr float kCellGap = 6;

// Holds references to widgets that belong to their nodes, and serves only to carry them to the
// fields of MyHPBar.
struct TrailedBar
{
    ProgressBar& trail;
    ProgressBar& bar;
    Label& label;
};

// The row is a copy, so cutting off the icon leaves the caller's box whole. BuildBars relies on
// this when it uses hpRow again.
TrailedBar AddTrailedBar(Box row, std::string_view icon, Color color)
{
    row.CutLeft(30, 2).AddSprite(icon);
    // Braces are evaluated from left to right, so the pale trail is made first, the bar over it
    // and the figure last. Swapping the first two would let the trail cover the bar.
    return {row.AddBar(theme::White.Faded(0.7f)), row.AddBarFill(color), row.Inset(8, 0).AddLabel(kFigure)};
}

// The panel starts at alpha 0, so the number is active but can't be seen until the panel's alpha
// is raised.
std::pair<Panel*, Label*> AddFloatingNumber(const Box& place, const TextStyle& style)
{
    const Box group = place.Group("Change");
    auto& panel = group.GetNode().Add<Panel>();
    panel.SetAlpha(0);
    return {&panel, &group.AddLabel(style)};
}

// The row given is 66 high. Health takes 36 and a gap of 2, which leaves 28 for mana.
void BuildBars(MyHPBar& bars, Box room)
{
    const Box hpRow = room.CutTop(36, 2);
    const TrailedBar hp = AddTrailedBar(hpRow, "hud_hp", theme::Green);
    bars.m_HPBarLerp = hp.trail;
    bars.m_HPBar = hp.bar;
    bars.m_HPLabel = hp.label;
    const TrailedBar mp = AddTrailedBar(room, "hud_mp", kManaBlue);
    bars.m_MPBarLerp = mp.trail;
    bars.m_MPBar = mp.bar;
    bars.m_MPLabel = mp.label;

    // Gains appear at the left end of the health row and losses at the right, so both can show at
    // once without overlapping.
    const std::vector<Box> halves = hpRow.Inset(20, 0).Columns(2);
    std::tie(bars.m_AddHPPanel, bars.m_AddHPLabel) = AddFloatingNumber(halves[0], kFigure.Colored(theme::Green).Left());
    std::tie(bars.m_MinHPPanel, bars.m_MinHPLabel) = AddFloatingNumber(halves[1], kFigure.Colored(theme::Ruby).Right());
}

// The well and its faint chest are always there. What belongs to a skill is in the hidden group
// over them, so an empty slot needs no picture of its own.
SkillSlot_Chest& AddChestButton(const Box& place)
{
    const Box cell = place.Group("Chest skill");
    auto& slot = cell.GetNode().Add<SkillSlot_Chest>();
    cell.AddSurface(Surface::Well, 14).AddSprite("menu_chest", theme::Mist.Faded(0.35f));

    const Box filled = cell.HiddenGroup("Filled");
    const ButtonParts parts = filled.AddIconButton({}, {}, BIND(slot, SkillSlot_Chest::ClickBtn));
    // A negative inset widens the frame by 3 on every side, so it surrounds the button.
    parts.face.Inset(-3).AddSprite("ui_selection");
    slot.m_ActiveRoot = filled.GetNode();
    slot.m_BtnObj = parts.button.GetNode();
    slot.m_SkillSprite = parts.icon;
    // The button is too small for the name, which the notice of the skill tells.
    slot.m_SkillNameLabel = filled.HiddenGroup("Name").AddLabel(kFigure);
    return slot;
}

/// A plate that is green while the switch is on. `plate` is the part of its control that is seen.
Toggle& AddAutoSwitch(const Box& place, Vec2 plate, std::string name)
{
    // The toggle takes the whole place while its looks fill only the plate, so the area that
    // answers a touch can be larger than what is seen.
    const auto [toggle, face] = AddBareToggle(place, std::move(name));
    const Box look = face.Centred(plate);
    const Box on = look.Group("On"), off = look.Group("Off");
    on.AddSprite("ui_button_green");
    on.Inset(4, 6).Moved({0, 2}).AddLabel(kFigure, caption::Auto);
    off.AddSurface(Surface::Well, 4).AddLabel(theme::Quiet.Sized(18).OneLine(), caption::Auto);
    toggle.SetLooks(on.GetNode(), off.GetNode());
    return toggle;
}

// The kind is the index for the skill, the slot and the window's arrays alike: kind 2 summons with
// skill 84 and is slot 2. It must stay below 6, the length of kSummonSkills.
SkillSlot& AddSkillButton(StageWindow& window, Box column, int kind)
{
    column = column.Group("Skill");
    auto& slot = column.GetNode().Add<SkillSlot>();
    slot.m_SkillIndex = kSummonSkills[kind];
    slot.m_SlotIndex = kind;
    // The gap of -4 lets the switch's area reach 4 into the card. Its plate is only 42 high, so
    // the overlap doesn't show.
    window.m_AutoSpwanUnit[kind] = AddAutoSwitch(column.CutBottom(theme::SmallestControl, -4), {column.Size().x, 42},
                                                 NAME_OF(StageWindow::m_AutoSpwanUnit));

    // Only the lit frame is the button, so the skill can still be made out while MP is short.
    const Box card = column;
    card.AddSprite("ui_plate");
    const ButtonParts parts = card.AddBareButton(BIND(slot, SkillSlot::ClickBtn));
    parts.face.AddSprite("hud_skill_ready");
    slot.m_BtnObj = parts.button.GetNode();
    const Box look = card.Group("Look");
    parts.button.SetFace(look.GetNode());

    Box room = look.Inset(4, 5);
    slot.m_SkillNameLabel = room.CutBottom(22, 0).AddLabel(kTight);
    // Of the 48, the MP icon takes 18 and a gap of 2, which leaves 28 for the number. The gap of
    // -2 lets the picture below start slightly under this row.
    Box figures = room.CutTop(22, -2).Centred({48, 22});
    slot.m_SkillSprite = room.AddSprite();
    slot.m_LeftCoolTimeGauge = card.Inset(3).Add<ProgressBar>("hud_shade", ProgressBar::Direction::Upward);
    // At 0 the shade is empty, so a new button doesn't look as if it were cooling down.
    slot.m_LeftCoolTimeGauge->SetValue(0);
    // A separate shade over the same area as the gauge, so lack of MP and cooling down can be
    // shown independently.
    slot.m_NoMPMaskObj = card.Inset(3).AddSprite("hud_shade").GetNode();
    slot.m_NoMPMaskObj->SetActive(false);

    figures.CutLeft(18, 2).AddSprite("hud_mp");
    slot.m_MpLabel = figures.AddLabel(kTight.Left());
    window.m_UnitSpawnCntLabel[kind] = card.Inset(5, 25).CutBottom(22).AddLabel(kTight.Right().Colored(theme::Gold));
    slot.m_LevelLabel = room.Anchored({1, 1}, {40, 22}).AddLabel(kFigure.Right());
    slot.m_LifeTimeLabel = room.AddLabel(theme::Price);

    // Each mark gets a hidden group, and the group's node is what the slot switches on.
    const auto addHidden = [](const Box& place, std::string_view sprite) -> Node& {
        const Box group = place.HiddenGroup();
        group.AddSprite(sprite);
        return group.GetNode();
    };
    slot.m_LockObj = addHidden(card.Centred({40, 40}), "ui_lock");
    slot.m_AutoMarkObj = addHidden(card.Inset(4, 27).Anchored({1, 1}, {24, 24}), "menu_auto");
    return slot;
}
} // namespace

// The room is cut from the top down, so the bars and chests take the upper row and the skill
// buttons whatever remains.
void BuildDeck(SceneParts& scene, StageWindow& window, Node& panel)
{
    Box deck = Box::Screen(panel).CutBottom(kMenuBarHeight + kDeckHeight);
    deck.AddBlocker();
    deck.AddSprite("hud_deck");
    // The backdrop has been drawn behind the menu bar as well. This cut only drops that strip, so
    // that nothing of the deck is laid out there.
    deck.CutBottom(kMenuBarHeight, 0);
    deck.CutTop(12, 0);
    deck = deck.Inset(kSideMargin, 0);

    // The registry and the bars are also asked while the HUD is hidden, so their nodes are outside its panel.
    auto& registry = Publish(scene.main.temp_MyStageSkillManager, window.GetNode());
    auto& bars = Publish(scene.main.temp_MyHPBar, window.GetNode());
    Node& skills = panel.AddChild("Skills");
    window.m_VizSkillUIRoot = skills;
    // Gives a box of the same size and place under Skills in exchange for one under the panel.
    // Hiding that node then hides the chests and the skill buttons but leaves the bars.
    const auto amongSkills = [&skills](const Box& place) { return Box(skills, place.Size()).Moved(place.Centre()); };

    Box top = deck.CutTop(66, 8);
    // Four cells with three gaps of 6 share 282, so each is 66 wide and, in a row 66 high, square.
    const std::vector<Box> chests = amongSkills(top.CutRight(282)).Columns(4, kCellGap);
    BuildBars(bars, top);
    // The last cell belongs to the auto switch, so the window may have at most three chest slots.
    for (size_t i = 0; i < window.m_SkillSlot_Chest.size(); ++i)
        window.m_SkillSlot_Chest[i] = AddChestButton(chests[i]);
    window.m_AutoUseRandomSkillToggle =
        AddAutoSwitch(chests.back(), chests.back().Size(), NAME_OF(StageWindow::m_AutoUseRandomSkillToggle));

    const std::vector<Box> columns = amongSkills(deck).Columns(StageWindow::kUnitKinds, kCellGap);
    // The registry's index equals the slot's own m_SlotIndex, as both come from kind.
    for (int kind = 0; kind < StageWindow::kUnitKinds; ++kind)
        registry.m_SkillSlot[kind] = AddSkillButton(window, columns[kind], kind);
}
} // namespace cobalt::hud
