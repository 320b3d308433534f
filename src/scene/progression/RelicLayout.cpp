/*
 * Builds the relic window and the crafting window, and the material cell that loot uses as well.
 * Each window has an info panel for the selected entry above a list of three columns. The cell
 * builders cut their labels off the bottom and give the icon what is left, then store the widgets
 * in the slot's fields. A slot component has to be added to its node before its cell is built,
 * because the builder writes into the slot.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/relics/RelicWindows.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kRelics{21980};
constexpr Caption kCrafting{21981};
constexpr Caption kCraft{21982};
constexpr Caption kNeeded{21983};

constexpr float kRelicCellHeight = 210;
constexpr float kRecipeCellHeight = 190;
constexpr float kLootSide = 130;

/// `onClick` is empty for the cell that repeats the selection.
void BuildRelicCell(RelicListSlot& slot, const Box& cell, Binding onClick)
{
    // Has to be read before the next line moves the binding away. It also picks the look: a list
    // cell becomes a raised button, the selected one stays a plain box.
    slot.m_isInven = static_cast<bool>(onClick);
    Box face = slot.m_isInven ? cell.AddBareButton(std::move(onClick)).face.AddSurface(Surface::Raised, 6) : cell;
    // The first cut is the lowest strip, so the value lies under the name. In a cell 210 high the
    // two take 28 + 44, plus a gap of 2, before the icon gets the rest.
    slot.m_TotalValueLabel = face.CutBottom(28, 0).AddLabel(theme::Price.Sized(22));
    slot.m_NameLabel = face.CutBottom(44, 2).AddLabel(theme::Small.Sized(18));
    const ItemCellParts item = face.AddItemCell();
    slot.m_IconSprite = item.icon;
    slot.m_HaveCntLabel = item.count;
}

void BuildRelics(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_RelicListWindow, scene.windows);
    WindowFrame frame(window, kRelics, BIND(window, RelicListWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    Box info = frame.body.CutTop(230, theme::Margin).AddSurface(Surface::Raised, 12);
    const Box cell = info.CutLeft(170).Group("Selected");
    // The reference is set first, as the next line follows it to fill the slot.
    window.m_CurRelicSlot = cell.GetNode().Add<RelicListSlot>();
    BuildRelicCell(*window.m_CurRelicSlot, cell, {});
    window.m_CurRelicName = info.CutTop(40).AddLabel(theme::Heading.Left().OneLine());
    // Fills the panel to the right of the cell and below the name, starting at the top so that a
    // longer text grows downwards.
    window.m_CurRelicExplain = info.AddLabel(theme::Body.Sized(21).Left().Top());

    frame.body.AddList(window.m_SlotList, 3, kRelicCellHeight, [](RelicListSlot& slot, const Box& place) {
        BuildRelicCell(slot, place, BIND(slot, RelicListSlot::ClickBtn));
    });
}

// Takes the box by value, because cutting the name strip shrinks it and the caller's box should
// stay whole.
void BuildMaterialCell(MITListSlot& slot, Box cell)
{
    // A long name takes two lines.
    slot.m_NameLabel = cell.CutBottom(42, 0).AddLabel(theme::Small.Sized(18));
    const ItemCellParts item = cell.AddItemCell();
    slot.m_IconSprite = item.icon;
    slot.m_CntLabel = item.count;
}

// Takes a slot and a box, just as the list's callback does, so it is passed to AddList without a
// lambda.
void BuildRecipeCell(MIXListSlot& slot, const Box& cell)
{
    Box face = cell.AddBareButton(BIND(slot, MIXListSlot::ClickBtn)).face.AddSurface(Surface::Raised, 6);
    slot.m_MakeCntLabel = face.CutBottom(26, 0).AddLabel(theme::Small.Colored(theme::Green).OneLine());
    slot.m_NameLabel = face.CutBottom(44, 2).AddLabel(theme::Small.Sized(18));
    const ItemCellParts item = face.AddItemCell();
    slot.m_IconSprite = item.icon;
    slot.m_SelectFrame = item.selection;
}

void BuildCrafting(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_MakingWindow, scene.windows);
    WindowFrame frame(window, kCrafting, BIND(window, MakingWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    // Of the 420, the rows below take 150, 26 + 4 and 130. That leaves 110 for the craft button,
    // less the padding and the other gaps.
    Box info = frame.body.CutTop(420, theme::Margin).AddSurface(Surface::Raised, 12);
    Box top = info.CutTop(150);
    window.m_InfoIconSprite = top.CutLeft(150).AddItemCell().icon;
    window.m_InfoNameLabel = top.CutTop(40, 2).AddLabel(theme::Heading.Left().OneLine());
    window.m_InfoCurCntLabel = top.CutBottom(30, 2).AddLabel(theme::Price.Sized(21).Left());
    window.m_InfoExplainLabel = top.AddLabel(theme::Body.Sized(20).Left().Top());

    info.CutTop(26, 4).AddLabel(theme::Quiet.Sized(19).Left(), kNeeded);
    const std::vector<Box> materials = info.CutTop(130).Columns(MakingWindow::kMaterialCells);
    // Runs over the columns, which number kMaterialCells; m_MITSlots needs at least as many
    // places.
    for (size_t k = 0; k < materials.size(); ++k)
    {
        const Box cell = materials[k].Group("Material" + std::to_string(k));
        window.m_MITSlots[k] = cell.GetNode().Add<MITListSlot>();
        BuildMaterialCell(*window.m_MITSlots[k], cell);
    }
    // Y grows upwards, so this lowers the centred button until its bottom edge meets the panel's.
    // In a box 100 high a button of 60 moves by -50 + 30 = -20 and spans from 10 down to -50.
    Button& craft = info.Centred({320, theme::ButtonHeight})
                        .Moved({0, -info.Size().y / 2 + theme::ButtonHeight / 2})
                        .AddButton(Tone::Gold, kCraft, BIND(window, MakingWindow::ClickMakingBtn))
                        .button;
    // Press and release are bound besides the click, so the window also hears when the button goes
    // down and comes up.
    craft.SetPressAndRelease(BIND(window, MakingWindow::PressMakingBtn), BIND(window, MakingWindow::ReleaseMakingBtn));

    frame.body.AddList(window.m_SlotList, 3, kRecipeCellHeight, BuildRecipeCell);
}
} // namespace

MITListSlot& BuildMITListSlot(Node& node)
{
    auto& slot = node.Add<MITListSlot>();
    // The box is 130 by 156; the name takes 42 of the height, which leaves 114 for the icon.
    BuildMaterialCell(slot, Box(node, {kLootSide, kLootSide + 26}));
    return slot;
}

void BuildRelicWindows(SceneParts& scene)
{
    BuildRelics(scene);
    BuildCrafting(scene);
}
} // namespace cobalt
