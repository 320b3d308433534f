// The controls that belong to one kind of stage, along the battlefield's lower edge.

#include "battle/hud/StageWindow.h"
#include "scene/battle/hud/HudLayout.h"

namespace cobalt::hud
{
namespace
{
constexpr Caption kCallBoss{20147};
constexpr Caption kAutoBoss{20148};
constexpr Caption kAutoRebirth{20149};
constexpr Caption kRepeat{20150};
constexpr Caption kAutoMatch{20151};
constexpr Caption kToTower{20152};
constexpr Caption kTimeUp{20153};

constexpr float kSwitchWidth = 156;

// The strip is worked out afresh from the root on each call, so what one caller cuts from it does
// not narrow it for the next. Two callers may therefore share one root's row, provided their
// pieces come from opposite ends.
Box BottomRow(Node& root)
{
    return Field(root).CutBottom(theme::SmallestControl);
}

// Each root starts hidden, so whoever enters a stage has to turn its root on before anything built
// under it can show.
Node& AddRoot(Node& panel, std::string name)
{
    return Box::Screen(panel).HiddenGroup(std::move(name)).GetNode();
}

Toggle& AddSwitch(const Box& place, Caption words, std::string name)
{
    // The bare toggle brings no picture of its own. Both marks are laid on the same spot and
    // handed to SetLooks, the one for on first, and the words take what is left of the pill.
    const auto [toggle, face] = AddBareToggle(place, std::move(name));
    Box room = face.AddSurface(Surface::Pill, 0).Inset(10, 4);
    const Box mark = room.CutLeft(32, 6);
    toggle.SetLooks(mark.AddSprite("ui_check_on").GetNode(), mark.AddSprite("ui_check_off").GetNode());
    room.AddLabel(theme::Small.Sized(18).Left(), words);
    return toggle;
}

Toggle& AddRepeatSwitch(Node& root, Caption words, std::string name)
{
    // Takes 200 from the right, while AddRunRoot takes 220 from the left of the same strip, so a
    // run can carry both.
    return AddSwitch(BottomRow(root).CutRight(200), words, std::move(name));
}

/// The root of a run that the player may give up.
Node& AddRunRoot(StageWindow& window, Node& panel, std::string name)
{
    Node& root = AddRoot(panel, std::move(name));
    // The same handler is bound for every run root, so the click does not say which run it came
    // from.
    BottomRow(root).CutLeft(220).AddButton(Tone::Grey, "menu_climb", kToTower,
                                           BIND(window, StageWindow::ClickResetBtn));
    return root;
}

void BuildTowerPanel(StageWindow& window, Node& root)
{
    window.m_NormalUIRoot = root;
    Box row = BottomRow(root);
    // Cuts go from the right edge inwards, so the rebirth switch stands outermost and the boss
    // switch 6 to its left. With a width of 156, the second one ends 162 from the row's right
    // edge.
    window.m_NormalRevivialAutoToggle =
        AddSwitch(row.CutRight(kSwitchWidth, 6), kAutoRebirth, NAME_OF(StageWindow::m_NormalRevivialAutoToggle));
    window.m_BossAutoToggleBtn =
        AddSwitch(row.CutRight(kSwitchWidth, 6), kAutoBoss, NAME_OF(StageWindow::m_BossAutoToggleBtn));
    // The boss switch is set on from the start; the rebirth switch keeps the state it was created
    // with.
    window.m_BossAutoToggleBtn->SetOn(true);

    const Box call = Field(root).Anchored({0, -1}, {240, 80}).Moved({0, 142});
    window.m_NormalBossBtnObj =
        call.AddButton(Tone::Red, "menu_boss", kCallBoss, BIND(window, StageWindow::ClickBossSpawnBtn))
            .button.GetNode();
}

void BuildTimeOverPanel(StageWindow& window, Node& root)
{
    window.m_LeftTimeObjRoot = root;
    Box room = Field(root).Centred({400, 200}).AddSurface(Surface::Raised, theme::Margin);
    // The button is cut off first, because the title then fills whatever remains of the card.
    room.CutBottom(theme::ButtonHeight)
        .AddButton(Tone::Blue, "menu_climb", kToTower, BIND(window, StageWindow::ClickTimeOverNormalStageBtn));
    room.AddLabel(theme::Title, kTimeUp);
}
} // namespace

void BuildModePanels(StageWindow& window, Node& panel)
{
    BuildTowerPanel(window, AddRoot(panel, "Tower"));

    window.m_InfinityDungeonUIRoot = AddRunRoot(window, panel, "Infinity dungeon");
    window.m_DefenceTowerUIRoot = AddRunRoot(window, panel, "Defence");
    window.m_DPSUIRoot = AddRunRoot(window, panel, "Damage trial");
    window.m_RubyDungeonUIRoot = AddRunRoot(window, panel, "Diamond dungeon");
    // The switch is placed inside the root, so the root must be stored before this line
    // dereferences it. The same holds for each root below that gets a switch.
    window.m_RubyDungeonRepeatToggle =
        AddRepeatSwitch(*window.m_RubyDungeonUIRoot, kRepeat, NAME_OF(StageWindow::m_RubyDungeonRepeatToggle));
    window.m_SpecialBossUIRoot = AddRunRoot(window, panel, "Special boss");
    window.m_SpecialBossRepeatToggle =
        AddRepeatSwitch(*window.m_SpecialBossUIRoot, kRepeat, NAME_OF(StageWindow::m_SpecialBossRepeatToggle));

    // Made with AddRoot and not AddRunRoot, so the PvP stages have no button for leaving early.
    window.m_PvPUIRoot = AddRoot(panel, "PvP");
    window.m_PvPAutoToggle = AddRepeatSwitch(*window.m_PvPUIRoot, kAutoMatch, NAME_OF(StageWindow::m_PvPAutoToggle));
    window.m_TotalPvPUIRoot = AddRoot(panel, "Team PvP");
    window.m_TotalPvPAutoToggle =
        AddRepeatSwitch(*window.m_TotalPvPUIRoot, kAutoMatch, NAME_OF(StageWindow::m_TotalPvPAutoToggle));
    // A hidden group within a hidden root: the teams show only when both have been turned on.
    window.m_TotalPvPCharRoot = AddRoot(*window.m_TotalPvPUIRoot, "Teams");

    BuildTimeOverPanel(window, AddRoot(panel, "Time over"));
}
} // namespace cobalt::hud
