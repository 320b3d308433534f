/*
 * Builds the passive skill window, the pet window and the pet list window, and binds their widgets
 * to the window and slot components. Each builder adds the window, wraps it in a frame, then cuts
 * the frame's body from the top or bottom and gives the scrolling list whatever is left, so the
 * list has to come last. Panels, buttons and cells come from the shared learning layout; the code
 * here mainly copies the returned references into fields, which must happen for a slot to reach
 * its widgets.
 */
#include "progression/learning/PassiveWindows.h"
#include "progression/learning/PetWindows.h"
#include "scene/progression/LearnLayout.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kPassives{22023};
constexpr Caption kPets{22024};
constexpr Caption kPetDeckHint{22028};
constexpr Caption kPetList{22038};
constexpr Caption kGetGift{22039};

constexpr float kPassiveDetailsHeight = 420;
constexpr float kPetDetailsHeight = 300;
constexpr float kPickedHeight = 150;
constexpr float kListCellHeight = 180;
constexpr int kListColumns = 4;

// Serves both the picked cell and the list cells, which differ in the binding alone. The frame
// goes to the element sprite and the corner label to the skill index.
void FillPassiveCell(PassiveSkillListSlot& slot, const Box& place, Binding onClick)
{
    const LearnCellParts parts = BuildLearnCell(place, std::move(onClick));
    slot.m_CharElementSprite = parts.frame;
    slot.m_CharFaceSprite = parts.icon;
    slot.m_LevelLabel = parts.level;
    slot.m_CharGradeSprite = parts.stars;
    slot.m_strGradeLabel = parts.grade;
    slot.m_SkillNameLabel = parts.name;
    slot.m_SelectedFrameObj = parts.selection;
    slot.m_Lockobj = parts.lock;
    slot.m_UnlockLvLabel = parts.unlockLevel;
    slot.m_SkillIndexLabel = parts.corner;
    slot.m_UseMarkObj = parts.useMark;
}

// Like the passive cell, but the unlock level and the corner label are not handed over, so a pet's
// slot has no reference through which to write them.
void FillPetCell(PetListSlot& slot, const Box& place, Binding onClick)
{
    const LearnCellParts parts = BuildLearnCell(place, std::move(onClick));
    slot.m_PetElementSprite = parts.frame;
    slot.m_PetFaceSprite = parts.icon;
    slot.m_LevelLabel = parts.level;
    slot.m_PetGradeSprite = parts.stars;
    slot.m_strGradeLabel = parts.grade;
    slot.NameLabel = parts.name;
    slot.m_SelectFrameObj = parts.selection;
    slot.m_LockObj = parts.lock;
    slot.m_UseMarkObj = parts.useMark;
}

// From the top: details 420 high, then a strip of 150 with the picked cell and the buttons, then
// the list.
void BuildPassiveWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_MyPassiveSkillWindow, scene.windows);
    WindowFrame frame(window, kPassives, BIND(window, MyPassiveSkillWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    const Box details = frame.body.CutTop(kPassiveDetailsHeight).Group("PassiveInfo");
    auto& info = details.GetNode().Add<PassiveSkillInfoSlot>();
    // The number of rows comes from the slot's own label array, so the unchecked copy below fills
    // it exactly. Passives ask for no cost strip, which leaves costLabel and coolTimeLabel null;
    // they must not be used here.
    const DetailParts parts = BuildDetails(details, info.m_SkillDescriptionLabel.size(), false);
    info.m_SkillIconSprite = parts.icon;
    info.m_SkillNameLabel = parts.name;
    info.m_CurLevelLabel = parts.level;
    info.m_NeedSkillLabel = parts.need;
    std::ranges::copy(parts.descriptions, info.m_SkillDescriptionLabel.begin());
    window.m_PassiveSkillInfoSlot = info;

    Box actions = frame.body.CutTop(kPickedHeight);
    // The cell is 120 wide in a strip 150 high, taller than wide so that the name and stars fit
    // under a square picture.
    const Box picked = actions.CutLeft(kPickedHeight - 30, theme::Margin).Group("Picked");
    auto& current = picked.GetNode().Add<PassiveSkillListSlot>();
    // The empty binding leaves this cell without a click action, as it repeats the selection
    // instead of making one.
    FillPassiveCell(current, picked, {});
    window.m_CurPassiveSkillSlot = current;
    // The width is read after the picked cell was cut off, so the buttons span the rest of the
    // strip and sit halfway up it.
    const LearnButtons buttons = BuildLearnButtons(
        actions.Centred({actions.Size().x, theme::ButtonHeight}), BIND(window, MyPassiveSkillWindow::ClickBuyBtn),
        BIND(window, MyPassiveSkillWindow::ClickLevelUpBtn), Currency::Jewel);
    window.m_SkillbuybtnObj = buttons.learn;
    window.m_BuyNeedRubyLabel = buttons.learnPrice;
    window.m_SkilllevelupbtnObj = buttons.levelUp;
    window.m_LevelUpNeedRubyLabel = buttons.levelUpPrice;

    // The click is bound to the slot that the callback receives, so a tap reaches the cell it
    // landed on.
    frame.body.AddList(window.m_SlotList, kListColumns, kListCellHeight,
                       [](PassiveSkillListSlot& slot, const Box& cell) {
                           FillPassiveCell(slot, cell, BIND(slot, PassiveSkillListSlot::ClickBtn));
                       });
}

// Puts the slot component on the same node that holds the details, and returns it for the window
// to keep. The label array again sets the number of rows, so the copy at the end fits.
PetInfoSlot& BuildPetInfo(const Box& place)
{
    const Box details = place.Group("PetInfo");
    auto& info = details.GetNode().Add<PetInfoSlot>();
    const DetailParts parts = BuildDetails(details, info.m_PetDescriptionLabel.size(), false);
    info.m_PetIconSprite = parts.icon;
    info.m_PetNameLabel = parts.name;
    info.m_CurLevelLabel = parts.level;
    info.m_NeedPetLabel = parts.need;
    std::ranges::copy(parts.descriptions, info.m_PetDescriptionLabel.begin());
    return info;
}

// From the top: details, buttons, deck tabs with their cells, then the list in the remaining
// height.
void BuildPetWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_MyPetSettingWindow, scene.windows);
    WindowFrame frame(window, kPets, BIND(window, MyPetSettingWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();

    window.m_PetInfoSlot = BuildPetInfo(frame.body.CutTop(kPetDetailsHeight));
    // Levelling a pet up is priced in silver, unlike learning it, which takes jewels.
    const LearnButtons buttons = BuildLearnButtons(frame.body.CutTop(theme::ButtonHeight).Inset(60, 0),
                                                   BIND(window, MyPetSettingWindow::ClickBuyBtn),
                                                   BIND(window, MyPetSettingWindow::ClickLevelUpBtn), Currency::Silver);
    window.m_PetbuybtnObj = buttons.learn;
    window.m_BuyNeedRubyLabel = buttons.learnPrice;
    window.m_PetlevelupbtnObj = buttons.levelUp;
    // Holds the silver price, whatever the field's name says.
    window.m_LevelUpNeedRubyLabel = buttons.levelUpPrice;

    // Position is what ties a handler to its tab or cell: the first list serves the seven tabs,
    // the second the six shown entries. A handler left out would still compile and leave an empty
    // binding at the end. The cells are filled with no click of their own, because BuildDecks has
    // already put each in a button bound to its entry.
    BuildDecks(frame.body, window.m_DeckSlotToggle,
               {BIND(window, MyPetSettingWindow::ClickSlot0), BIND(window, MyPetSettingWindow::ClickSlot1),
                BIND(window, MyPetSettingWindow::ClickSlot2), BIND(window, MyPetSettingWindow::ClickSlot3),
                BIND(window, MyPetSettingWindow::ClickSlot4), BIND(window, MyPetSettingWindow::ClickSlot5),
                BIND(window, MyPetSettingWindow::ClickSlot6)},
               window.m_PetList,
               {BIND(window, MyPetSettingWindow::ClickPetSetting0), BIND(window, MyPetSettingWindow::ClickPetSetting1),
                BIND(window, MyPetSettingWindow::ClickPetSetting2), BIND(window, MyPetSettingWindow::ClickPetSetting3),
                BIND(window, MyPetSettingWindow::ClickPetSetting4), BIND(window, MyPetSettingWindow::ClickPetSetting5)},
               kPetDeckHint, [](PetListSlot& slot, const Box& cell) { FillPetCell(slot, cell, {}); });
    frame.body.AddList(window.m_SlotList, kListColumns, kListCellHeight, [](PetListSlot& slot, const Box& cell) {
        FillPetCell(slot, cell, BIND(slot, PetListSlot::ClickBtn));
    });
}

// The window is added straight under the windows node instead of being published through a field
// of scene.main.
void BuildPetListWindow(SceneParts& scene)
{
    // Nothing opens it but a control that a scene would bind.
    auto& window = AddComponentNode<PetListWindow>(scene.windows);
    WindowFrame frame(window, kPetList, BIND(window, PetListWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();
    // The button is cut off the bottom before the list is added, since the list takes all that
    // remains.
    frame.body.CutBottom(theme::ButtonHeight)
        .Inset(120, 0)
        .AddButton(Tone::Gold, kGetGift, BIND(window, PetListWindow::ClickGetGiftBtn));
    frame.body.AddList(window.m_SlotList, kListColumns, kListCellHeight, [](PetListSlot& slot, const Box& cell) {
        FillPetCell(slot, cell, BIND(slot, PetListSlot::ClickBtn));
    });
}
} // namespace

void BuildPassivePetWindows(SceneParts& scene)
{
    BuildPassiveWindow(scene);
    BuildPetWindow(scene);
    BuildPetListWindow(scene);
    // The manager has no layout, so it goes under the services and not the windows.
    Publish(scene.main.temp_PetManager, scene.services);
}
} // namespace cobalt
