/*
 * Builds the hero window from top to bottom: two stat breakdowns with buy buttons, a block of
 * single-line stats, the main weapon and armour beside three buttons, and the list of skins. The
 * stat rows are gathered in m_StatText, and the gear cells come from the builders in
 * GearLayout.cpp. BuildHeroWindow also writes starting values to the user data, so it does more
 * than layout. It needs the main menu window and the user data to be set in scene.main beforehand,
 * as it dereferences both.
 */
#include "core/UserData.h"
#include "engine/widgets/Label.h"
#include "progression/gear/GearWindows.h"
#include "progression/hero/MyCharStatWindow.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt
{
namespace
{
constexpr Caption kHero{21952};
constexpr Caption kAttackUp{21953};
constexpr Caption kDefenceUp{21954};
constexpr Caption kDefaultSkills{21955};
constexpr Caption kSkins{21956};
// These two share their numbers with the window titles in GearLayout.cpp, so a button here reads
// the same as the window it opens.
constexpr Caption kAmmo{21916};
constexpr Caption kArmour{21917};

// Stats 0 and 1 are the breakdowns, so the single rows carry the indexes 2 to 6. A third breakdown
// would have to move this start.
constexpr int kFirstSingleRow = 2;
constexpr int kSingleRows = 5;
constexpr int kSkinColumns = 4;
constexpr float kSkinCellHeight = 200;

// Sets only the index and the node's name; the caller adds the labels. Single rows get three of
// them, and the other value labels and the total are left unassigned.
MyCharStatText& AddStatText(const Box& place, int index)
{
    auto& text = place.Group("Stat" + std::to_string(index)).GetNode().Add<MyCharStatText>();
    text.m_StatIndex = index;
    return text;
}

/// Attack or defence: the base and what each source adds, the total, and the button that buys the next add-level.
MyCharStatText& BuildBreakdown(Box place, int index, Ref<Label>& price, Caption buy, Binding onBuy)
{
    Box row = place.AddSurface(Surface::Raised, 10);
    MyCharStatText& text = AddStatText(row, index);
    // The price label goes out through the reference, since it belongs to a field of the window
    // and not to the stat text. The button column is cut first, which keeps the heading and the
    // lines clear of it.
    price = row.CutRight(176).Centred({176, 96}).AddPriceButton(Currency::Gold, std::move(onBuy), buy).price;

    Box heading = row.CutTop(34, 2);
    text.m_LvTextLabel = heading.CutRight(130, 0).AddLabel(theme::Price.Sized(21).Right());
    text.m_TextLabel = heading.AddLabel(theme::Heading.Sized(24).Left().OneLine());
    // Each call cuts the next 25 from the shared row, so the calls below run from top to bottom.
    // The heading and four lines take 34 + 4 * 25 = 134 of the 196 given by BuildHeroWindow,
    // before gaps and padding, and the total gets the rest.
    const auto line = [&row]() -> Label& { return row.CutTop(25, 1).AddLabel(theme::Small.Left().OneLine()); };
    text.m_ValueLabel = line();
    text.m_Value2Label = line();
    text.m_Value3Label = line();
    text.m_Value4Label = line();
    text.m_TotalLabel = row.AddLabel(theme::Price.Sized(22).Left());
    return text;
}

void BuildSkinCell(VizSkinListSlot& slot, const Box& cell)
{
    Box face = cell.AddBareButton(BIND(slot, VizSkinListSlot::ClickBtn)).face.AddSurface(Surface::Raised, 6);
    // Cut first, so the ability text lies at the very bottom with the name above it.
    slot.m_AbilityLabel = face.CutBottom(44, 0).AddLabel(theme::Quiet.Sized(16));
    slot.m_NameLabel = face.CutBottom(26, 0).AddLabel(theme::Small.OneLine());
    const ItemCellParts item = face.AddItemCell();
    slot.m_CharFaceSprite = item.icon;
    slot.m_LockObj = item.lock;
    slot.m_SelectFrameObj = item.selection;
    // The item cell's count label serves here for the unlock floor.
    slot.m_UnLockFloorLabel = item.count;
}
} // namespace

// Appends to the caller's list without clearing it, so the rows land at positions 2 to 6 only if
// the two breakdowns are already there.
void BuildStatTexts(Box place, std::vector<Ref<MyCharStatText>>& texts)
{
    const std::vector<Box> rows = place.AddSurface(Surface::Well, 8).Rows(kSingleRows, 2);
    for (int i = 0; i < kSingleRows; ++i)
    {
        // A copy, because cutting changes a Box and the rows are const. The value takes the right
        // edge, the level goes to its left, and the name gets what remains.
        Box row = rows[i];
        MyCharStatText& text = AddStatText(row, kFirstSingleRow + i);
        text.m_ValueLabel = row.CutRight(150, 0).AddLabel(theme::Body.Sized(21).Right().OneLine());
        text.m_LvTextLabel = row.CutRight(90).AddLabel(theme::Quiet.Sized(19).Right().OneLine());
        text.m_TextLabel = row.AddLabel(theme::Body.Sized(21).Left().OneLine());
        texts.emplace_back(text);
    }
}

void BuildHeroWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_MyCharStatWindow, scene.windows);
    WindowFrame frame(window, kHero, BIND(window, MyCharStatWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    Box body = frame.body;

    // Index 0, then 1, then the single rows: in a list that starts empty, each text's position
    // equals its m_StatIndex. Keep these calls in this order.
    window.m_StatText.emplace_back(BuildBreakdown(body.CutTop(196), 0, window.m_ATKLvJewelLabel, kAttackUp,
                                                  BIND(window, MyCharStatWindow::ClickATKAddLvBtn)));
    window.m_StatText.emplace_back(BuildBreakdown(body.CutTop(196), 1, window.m_HPLvJewelLabel, kDefenceUp,
                                                  BIND(window, MyCharStatWindow::ClickHPAddLvBtn)));
    window.m_ATKNextLevelFloorLabel = body.CutTop(30).AddLabel(theme::Quiet.Sized(19));
    BuildStatTexts(body.CutTop(170), window.m_StatText);

    Box gear = body.CutTop(136);
    // A well shows where the main weapon and armour go while none is chosen.
    const auto place = [&gear](const char* name, std::string_view icon) -> Node& {
        // Captured by reference, gear loses 136 from its left at each call, so the second well
        // lands beside the first. The returned group is a separate node from the faded picture,
        // and the loot cell is built on it.
        const Box well = gear.CutLeft(136);
        well.AddSurface(Surface::Well, 0).Inset(34).AddSprite(icon, theme::Mist.Faded(0.35f));
        return well.Group(name).GetNode();
    };
    window.m_CurWeaponSlot = BuildWeaponListSlot(place("MainWeapon", "menu_weapon"));
    window.m_CurEquipSlot = BuildEquipListSlot(place("MainArmour", "menu_armor"));
    // The weapon and armour windows open over this one, from the main menu's own handlers.
    const std::vector<Box> buttons = gear.Rows(2, 6);
    // The rows were taken after both wells were cut, so the buttons fill only the space to their
    // right. The upper row is halved for the two openers, and the lower one stays whole.
    const std::vector<Box> openers = buttons[0].Columns(2, 6);
    MainMenuWindow& menu = *scene.main.temp_MainMenuWindow;
    // Words only: the wells beside them already show the two pictures, and "Munición" needs the whole width.
    openers[0].AddButton(Tone::Blue, kAmmo, BIND(menu, MainMenuWindow::ClickMyWeaponBtn));
    openers[1].AddButton(Tone::Blue, kArmour, BIND(menu, MainMenuWindow::ClickMyEquipBtn));
    buttons[1].AddButton(Tone::Grey, "menu_skill", kDefaultSkills,
                         BIND(window, MyCharStatWindow::ClickDefaultSkillBtn));

    body.CutTop(28, 2).AddLabel(theme::Heading.Sized(22).Left(), kSkins);
    // Comes last because the list takes all the height the earlier cuts have left.
    body.AddList(window.m_SlotList, kSkinColumns, kSkinCellHeight, BuildSkinCell);

    // Every run starts with the first skin, which is never locked, and the add-levels at the level table's first row.
    UserData& user = *scene.main.temp_UserData;
    // Building the window overwrites the chosen skin and both add-levels, so code that puts other
    // values there has to run after this function.
    user.m_SelectedCharIndex = 0;
    user.m_CurVizAddLv[MyCharStatWindow::kAttack] = user.m_CurVizAddLv[MyCharStatWindow::kDefence] = 1;
}
} // namespace cobalt
