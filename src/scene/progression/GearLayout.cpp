/*
 * Builds the node trees of the weapon and armour windows and of the enchant texts, and stores the
 * nodes and labels it makes in fields of the window classes, which other code can then fill.
 * BuildGearWindows is the entry for the windows; both go through one template that differs only in
 * slot type, title and handlers. BuildGearCell draws the list cells, the selected item and the
 * loose cells alike. Layout works by cutting strips from a Box, and each cut shrinks what is left,
 * so the order of the calls decides where things land.
 */
#include "core/tables/CollectionTables.h"
#include "engine/render/Panel.h"
#include "engine/widgets/Label.h"
#include "progression/gear/GearWindows.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kWeapons{21916};
constexpr Caption kArmour{21917};
constexpr Caption kEquip{21918};
constexpr Caption kEnhance{21919};
constexpr Caption kEnhanceAll{21920};
constexpr Caption kMerge{21921};
constexpr Caption kMergeAll{21922};
constexpr Caption kWhenMain{21923};
constexpr Caption kByLevel{21924};

constexpr int kColumns = 4;
constexpr float kCellHeight = 200;
// BuildLootCell makes its cell this wide and high whatever the size of the place that holds it.
// HeroLayout.cpp puts such cells in places 136 wide.
constexpr float kLootSide = 130;
// BuildGearWindow indexes this array by position in m_TierLabels, so it needs an entry for each
// label there. Change both together.
constexpr const char* kTierNames[] = {"+3", "+5", "+10"};

/// The cell of a weapon or a piece of armour. A list cell answers taps and shows what only the list needs.
/// `onClick` is empty for a cell that is not in a list.
void BuildGearCell(GearCell& slot, const Box& cell, Binding onClick)
{
    // Read before onClick is moved into the button below; after the move it could no longer tell a
    // list cell from the others.
    const bool inList = static_cast<bool>(onClick);
    slot.m_isInven = inList;
    Box face = inList ? cell.AddBareButton(std::move(onClick)).face : cell;
    if (inList)
        face = face.AddSurface(Surface::Raised, 6);
    // A long name takes two lines.
    slot.NameLabel = face.CutBottom(42, 2).AddLabel(theme::Small.Sized(18));
    // Cut after the name, so the gauge sits above it. In a cell outside a list m_CurCardGauge is
    // not assigned here, nor is m_UseMarkObj further down.
    if (inList)
        slot.m_CurCardGauge = face.CutBottom(14, 2).AddBar(theme::Gold);

    // The picture takes what the strips have left, so any new strip must be cut before this call.
    const ItemCellParts item = face.AddItemCell();
    slot.m_BGSprite = item.frame;
    slot.m_IconSprite = item.icon;
    slot.m_SelectFrameObj = item.selection;
    slot.m_LockObj = item.lock;
    slot.m_CurCardCntLabel = item.count;

    // The overlays keep to a centred square, however wide the cell is. In a loot cell of 130 by
    // 130 the name strip takes 42, so the height, at most 88, sets the side.
    const float side = std::min(face.Size().x, face.Size().y);
    const Box square = face.Centred(Vec2(side));
    // The stars scale with the square, while the grade and level labels keep fixed sizes. A side
    // of 80 gives stars 49.6 wide and 12 high.
    slot.m_StarSprite = square.Anchored({0, -1}, {side * 0.62f, side * 0.15f}).Moved({0, 20}).AddSprite();
    slot.m_strGradeLabel = square.Inset(6).Anchored({-1, 1}, {44, 24}).AddLabel(theme::Overlay.Left());
    slot.m_LevelLabel =
        square.Inset(6).Anchored({1, 1}, {54, 24}).AddLabel(theme::Overlay.Right().Colored(theme::Gold));
    if (inList)
    {
        // The mark starts hidden, and m_UseMarkObj keeps the group's node, so showing that one
        // node shows both the badge and the tick.
        const Box mark = square.Anchored({1, 0}, {30, 30}).HiddenGroup("Main");
        mark.AddSprite("ui_badge", theme::Green);
        mark.Inset(5).AddSprite("ui_tick");
        slot.m_UseMarkObj = mark.GetNode();
    }
}

template <class Slot>
Slot& BuildLootCell(Node& node)
{
    auto& slot = node.Add<Slot>();
    // The empty binding makes this a cell without button, gauge or mark, and leaves m_isInven
    // false.
    BuildGearCell(slot.m_Cell, Box(node, Vec2(kLootSide)), {});
    return slot;
}

/// The handlers of a window, bound under its own class's name.
struct GearHandlers
{
    // BuildGearWindows fills these by position and they share one type, so a changed order still
    // compiles but puts handlers on the wrong buttons.
    Binding close, setMain, levelUp, merge, mergeAll, levelUpAll;
};

// Window needs an m_Shelf whose type names its Slot, and Slot needs an m_Cell. bindCell is called
// with a slot and returns the tap handler for that slot alone.
template <class Window, class BindCell>
void BuildGearWindow(Window& window, Caption title, GearHandlers handlers, BindCell bindCell)
{
    using Slot = typename decltype(window.m_Shelf)::Slot;
    auto& shelf = window.m_Shelf;
    WindowFrame frame(window, title, std::move(handlers.close));
    window.m_MainPanel = frame.panel;

    Box info = frame.body.CutTop(330).AddSurface(Surface::Raised, 12);
    // Cut before the text rows, so that they span only the part to the right of the picture.
    Box picture = info.CutLeft(170);
    shelf.m_CntLabel = picture.CutBottom(30, 4).AddLabel(theme::Price.Sized(22));
    // The group gives the selected item a node of its own to carry the Slot component, and the
    // cell is then drawn in the same box.
    const Box cell = picture.Group("Selected");
    shelf.m_InfoSlot = cell.GetNode().template Add<Slot>();
    BuildGearCell(shelf.m_InfoSlot->m_Cell, cell, {});

    shelf.m_NameLabel = info.CutTop(38, 2).AddLabel(theme::Heading.Left().OneLine());
    shelf.m_LevelLabel = info.CutTop(32, 6).AddLabel(theme::Price.Sized(21).Left());
    info.CutTop(24, 0).AddLabel(theme::Quiet.Sized(18).Left(), kWhenMain);
    shelf.m_MainBonusLabel = info.CutTop(30, 4).AddLabel(theme::Body.Sized(21).Left());
    info.CutTop(24, 0).AddLabel(theme::Quiet.Sized(18).Left(), kByLevel);
    // With three tiers, the rows of this block take 38 + 32 + 24 + 30 + 24 + 3 * 28 = 232 of its
    // 330 before gaps and padding. The two buttons are cut from the bottom of the rest, so a
    // further tier eats into their room.
    for (size_t tier = 0; tier < shelf.m_TierLabels.size(); ++tier)
    {
        Box line = info.CutTop(28, 2);
        line.CutLeft(46, 4).AddLabel(theme::Quiet.Sized(19).Left(), kTierNames[tier]);
        shelf.m_TierLabels[tier] = line.AddLabel(theme::Body.Sized(20).Left());
    }
    const std::vector<Box> actions = info.CutBottom(theme::SmallestControl, 0).Columns(2);
    shelf.m_SetMainBtnObj =
        actions[0].Group("SetMain").AddButton(Tone::Green, kEquip, std::move(handlers.setMain)).button.GetNode();
    shelf.m_LevelUpBtnObj =
        actions[1].Group("LevelUp").AddButton(Tone::Blue, kEnhance, std::move(handlers.levelUp)).button.GetNode();

    // The footer must be cut before the list is added, because the list gets all of the body that
    // remains.
    const std::vector<Box> footer = frame.body.CutBottom(theme::ButtonHeight, theme::Margin).Columns(3);
    footer[0].AddButton(Tone::Gold, kMerge, std::move(handlers.merge));
    footer[1].AddButton(Tone::Grey, kMergeAll, std::move(handlers.mergeAll));
    footer[2].AddButton(Tone::Blue, kEnhanceAll, std::move(handlers.levelUpAll));

    // bindCell is captured by copy, so the cell builder does not depend on this function's
    // parameter staying alive. The binding it returns is not empty, which gives the cell its
    // button, gauge and mark.
    frame.body.AddList(shelf.m_SlotList, kColumns, kCellHeight,
                       [bindCell](Slot& slot, const Box& place) { BuildGearCell(slot.m_Cell, place, bindCell(slot)); });
    // The cell size is read from m_Grid here and kept by value, so this must stay after AddList.
    // Empty places then match the cells of the list, less an inset of 6.
    shelf.m_EmptyPrefab = [size = shelf.m_SlotList.m_Grid->CellSize()](Node& node) -> Sprite& {
        return Box(node, size).Inset(6).AddSprite("ui_well");
    };
}

EnchantUpValueText& BuildEnchantText(Node& node)
{
    auto& text = node.Add<EnchantUpValueText>();
    text.m_MainPanel = node.Add<Panel>();
    text.m_TextLabel = Box(node, {300, 40}).AddLabel(theme::Price.Sized(28));
    return text;
}

// The manager gets both the builder function, for making further texts, and one text already built
// with it under m_ShowRoot, so the sample and the later ones look the same.
void BuildEnchantTexts(SceneParts& scene)
{
    auto& texts = Publish(scene.main.temp_EnchantUpValueTextManager, scene.messages);
    texts.m_ShowRoot = texts.GetNode().AddChild("Texts", {0, 120});
    texts.m_TextPrefab = BuildEnchantText;
    texts.m_SampleText = BuildEnchantText(texts.m_ShowRoot->AddChild("Sample")).GetNode();
}
} // namespace

// A plain function over the file's private template, so that other files, such as HeroLayout.cpp,
// can build the cell on a node of their own.
WeaponListSlot& BuildWeaponListSlot(Node& node)
{
    return BuildLootCell<WeaponListSlot>(node);
}

EquipListSlot& BuildEquipListSlot(Node& node)
{
    return BuildLootCell<EquipListSlot>(node);
}

void BuildGearWindows(SceneParts& scene)
{
    auto& weapons = Publish(scene.main.temp_MyWeaponWindow, scene.windows);
    // The handlers follow the member order of GearHandlers: close, set main, level up, merge,
    // merge all, level up all.
    BuildGearWindow(weapons, kWeapons,
                    {BIND(weapons, MyWeaponWindow::CloseWindow), BIND(weapons, MyWeaponWindow::ClickSetMainBtn),
                     BIND(weapons, MyWeaponWindow::ClickLevelUpBtn), BIND(weapons, MyWeaponWindow::ClickMergeBtn),
                     BIND(weapons, MyWeaponWindow::ClickMergeAllBtn),
                     BIND(weapons, MyWeaponWindow::ClickLevelUpAllBtn)},
                    [](WeaponListSlot& slot) { return BIND(slot, WeaponListSlot::ClickBtn); });
    auto& armour = Publish(scene.main.temp_MyEquipWindow, scene.windows);
    BuildGearWindow(armour, kArmour,
                    {BIND(armour, MyEquipWindow::CloseWindow), BIND(armour, MyEquipWindow::ClickSetMainBtn),
                     BIND(armour, MyEquipWindow::ClickLevelUpBtn), BIND(armour, MyEquipWindow::ClickMergeBtn),
                     BIND(armour, MyEquipWindow::ClickMergeAllBtn), BIND(armour, MyEquipWindow::ClickLevelUpAllBtn)},
                    [](EquipListSlot& slot) { return BIND(slot, EquipListSlot::ClickBtn); });
    BuildEnchantTexts(scene);
}
} // namespace cobalt
