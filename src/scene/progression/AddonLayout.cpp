/*
 * Lays out the addon window: a grid of equip slots at the top, a hint beneath, and the list of
 * addons in the space that is left. The equip slots and the list cells get the same AddonListSlot
 * component and look from FillAddonCell, and differ in the slot type and in what a click calls.
 * Everything the window changes later is handed to it through its fields.
 */
#include "progression/AddonSettingWindow.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kAddons{22010};
constexpr Caption kEquipHint{22011};

constexpr int kEquipColumns = 5;
constexpr float kEquipHeight = 124;
constexpr float kListCellHeight = 176;
constexpr int kListColumns = 4;

void FillAddonCell(AddonListSlot& slot, Box cell, float nameHeight, const TextStyle& nameStyle)
{
    // The name is cut off first, so the picture gets what remains of the cell.
    slot.m_AddonNameLabel = cell.CutBottom(nameHeight, 0).AddLabel(nameStyle);
    const ItemCellParts item = cell.AddItemCell();
    slot.m_GradeFrameSprite = item.frame;
    slot.m_CharFaceSprite = item.icon;
    slot.m_CntLabel = item.count;
    slot.m_SelectedFrameObj = item.selection;
    slot.m_LockObj = item.lock;
    // The grade sits in the top left corner of a centred square as high as the picture, so it
    // stays by the picture in a wide cell.
    slot.m_strGradeLabel = cell.Centred(Vec2(cell.Size().y))
                               .Inset(10, 8)
                               .Anchored({-1, 1}, {40, 24})
                               .AddLabel(theme::Overlay.Colored(theme::Gold).Left());
}

void BuildListCell(AddonListSlot& slot, const Box& place)
{
    slot.m_AddonListSlotType = AddonListSlotType::AddonList;
    FillAddonCell(slot, place.Inset(4).AddBareButton(BIND(slot, AddonListSlot::ClickBtn)).face, 46,
                  theme::Small.Sized(18));
}

void BuildEquipSlot(AddonSettingWindow& window, int index, const Box& place)
{
    const std::string number = std::to_string(index);
    const Box cell = place.Group("Slot" + number);
    cell.AddSurface(Surface::Well, 0);
    // One handler serves the whole grid. It receives the slot's index and unlock floor as
    // arguments, and the number in the name tells the bindings apart.
    const Binding equip =
        Binding::To(window, &AddonSettingWindow::ClickAddonSettingBtn, "AddonSettingWindow::ClickAddonSetting" + number,
                    index, AddonSettingWindow::UnlockFloor(index));
    const Box face = cell.AddBareButton(equip).face;

    const Box shown = face.Group("Addon");
    auto& slot = shown.GetNode().Add<AddonListSlot>();
    slot.m_AddonListSlotType = AddonListSlotType::AddonDeck;
    FillAddonCell(slot, shown.Inset(4), 36,
                  TextStyle{.size = 15, .color = theme::White, .outline = 0.11f, .smallestSize = 11});
    const Binding out = Binding::To(window, &AddonSettingWindow::ClickAddonOutBtn,
                                    "AddonSettingWindow::ClickOutSetting" + number, index);
    // The button belongs to the Addon group, so it disappears with it. It is moved 8 outwards over
    // the corner.
    shown.Anchored({1, 1}, Vec2(theme::SmallestControl - 12))
        .Moved({8, 8})
        .AddBareButton(out)
        .face.AddSprite("ui_close");
    window.m_AddonList[index] = slot;

    // Starts hidden, and covers the whole cell when it is shown.
    const Box lock = cell.HiddenGroup("Lock");
    lock.AddBlocker();
    lock.AddSprite("ui_pill");
    Box room = lock.Inset(10);
    window.m_SlotLockFloorLabel[index] = room.CutBottom(30, 0).AddLabel(theme::Price.Sized(20));
    room.AddSprite("ui_lock");
    window.m_SlotLockObj[index] = lock.GetNode();
}

void BuildAddonWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_AddonSettingWindow, scene.windows);
    WindowFrame frame(window, kAddons, BIND(window, AddonSettingWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    // The three rows counted here have to agree with kEquipSlots / kEquipColumns below. That
    // division must also come out even, or there would be fewer cells than the loop reads.
    const Box equip = frame.body.CutTop(3 * kEquipHeight + 2 * theme::Gap);
    const std::vector<Box> cells = equip.Cells(kEquipColumns, AddonSettingWindow::kEquipSlots / kEquipColumns);
    for (int i = 0; i < AddonSettingWindow::kEquipSlots; ++i)
        BuildEquipSlot(window, i, cells[size_t(i)]);
    frame.body.CutTop(40).AddLabel(theme::Quiet, kEquipHint);
    frame.body.AddList(window.m_SlotList, kListColumns, kListCellHeight, BuildListCell);
}
} // namespace

void BuildAddonWindows(SceneParts& scene)
{
    BuildAddonWindow(scene);
}
} // namespace cobalt
