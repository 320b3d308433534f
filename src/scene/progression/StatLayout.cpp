/*
 * Builds the window in which stats are raised: arrows to page with, a panel with the mastery count
 * and price, a bonus line, a grid of stat cells and a block of stat texts. The body is cut from
 * the top in that order. BuildStatCell binds the widgets of one cell to its slot, and the window
 * collects the slots in the order of the grid.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/hero/MyCharStatWindow.h"
#include "progression/stats/StatWindow.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/Flourishes.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kStats{21961};
constexpr Caption kMastery{21962};
constexpr Caption kPrice{21963};

constexpr int kStatSlots = 11;
constexpr int kColumns = 2;
constexpr float kCellHeight = 96;

void BuildStatCell(StatSlot& slot, const Box& place)
{
    Box cell = place.AddSurface(Surface::Raised, 6);
    // The negative inset grows the box by 6 on each side, matching the 6 given to the surface, so
    // the glow reaches beyond the cell's content. The group starts hidden, and the slot keeps its
    // node to show it.
    const Box effect = cell.Inset(-6).HiddenGroup("LevelUp");
    effect.AddSprite("ui_glow", theme::Gold);
    effect.GetNode().Add<PopIn>();
    slot.m_Effect = effect.GetNode();

    // The click binding is empty because the upgrade hangs on press and release: ClickUpgradeBtn
    // runs as the button goes down, not when the tap ends.
    Button& up = cell.CutRight(64, 6).Centred(Vec2(64)).AddButton(Tone::Gold, "+", {}).button;
    up.SetPressAndRelease(BIND(slot, StatSlot::ClickUpgradeBtn), BIND(slot, StatSlot::ClickUpgradeBtnRelease));
    slot.m_IconSprite = cell.CutLeft(64, 6).Centred(Vec2(64)).AddSprite();
    slot.m_NameLabel = cell.CutTop(34, 0).AddLabel(theme::Body.Sized(20).Left().OneLine());
    slot.m_LevelLabel = cell.CutRight(58, 0).AddLabel(theme::Price.Sized(19).Right());
    slot.m_StatLabel = cell.AddLabel(theme::Quiet.Sized(19).Left().OneLine());
}
} // namespace

void BuildStatWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_StatWindow, scene.windows);
    WindowFrame frame(window, kStats, BIND(window, StatWindow::CloseWindow));
    window.m_PanelShowManager = frame.SlidesUp();
    Box body = frame.body;

    Box pages = body.CutTop(theme::SmallestControl + 4);
    // Both arrows are cut off the sides first, which leaves the page's name centred between them.
    window.m_PreSTLBtn = pages.CutLeft(80)
                             .Group("Previous")
                             .AddIconButton("ui_arrow_left", {}, BIND(window, StatWindow::PreSTLBtn))
                             .button.GetNode();
    window.m_NextSTLBtn = pages.CutRight(80)
                              .Group("Next")
                              .AddIconButton("ui_arrow_right", {}, BIND(window, StatWindow::NextSTLBtn))
                              .button.GetNode();
    window.m_StatNameLabel = pages.AddLabel(theme::Heading.OneLine());

    Box info = body.CutTop(96).AddSurface(Surface::Raised, 8);
    // Half of the width is worked out before the cut shrinks the panel; the price then takes the
    // other half.
    Box left = info.CutLeft(info.Size().x * 0.5f);
    left.CutTop(26, 0).AddLabel(theme::Quiet.Sized(18).Left(), kMastery);
    window.m_MasterStatCntLabel = left.AddLabel(theme::Price.Left());
    info.CutTop(26, 0).AddLabel(theme::Quiet.Sized(18).Left(), kPrice);
    window.m_LevelUpPriceLabel = info.AddAmount("ui_gold");
    window.m_BonusStatLabel = body.CutTop(32).AddLabel(theme::Body.Sized(21).Colored(theme::Gold));

    // Rounds up: 11 slots in 2 columns give (11 + 1) / 2 = 6 rows, where plain division would give
    // 5 and leave the last slot without a cell. The grid is then 6 * 102 = 612 high.
    const int rows = (kStatSlots + kColumns - 1) / kColumns;
    const std::vector<Box> cells = body.CutTop(rows * (kCellHeight + 6)).Cells(kColumns, rows, 6);
    // Counts slots and not cells, as the grid has 12 cells and the last stays empty.
    for (int i = 0; i < kStatSlots; ++i)
    {
        auto& slot = cells[i].Group("Stat" + std::to_string(i)).GetNode().Add<StatSlot>();
        BuildStatCell(slot, cells[i]);
        // Appending keeps a slot's index equal to the number in its group's name.
        window.m_StatSlot.emplace_back(slot);
    }
    BuildStatTexts(body.CutTop(170), window.m_StatText);
}
} // namespace cobalt
