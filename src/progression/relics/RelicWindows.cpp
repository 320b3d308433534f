/*
 * Fills the relic list and the crafting window from the game tables and writes crafted results
 * back. Cells and windows keep pointers to table rows, so each count is read and changed in the
 * table or the user's data, and labels have to be redrawn after a change. A craft checks the
 * materials, takes them, raises the result's count and redraws; a click or a held button leads to
 * the same Craft(). In both windows the first row is selected once, at the first fill, and later
 * openings keep the selection.
 */
#include "progression/relics/RelicWindows.h"

#include "battle/hud/StageWindow.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/HeroTexts.h"
#include "ui/framework/PlainWindow.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
constexpr Color kEnough{255, 255, 255};
constexpr Color kShort = Color::Hex(0xFF4D6D);

/// The values of `MIXTable::m_iResultType`.
enum Result
{
    kSummonTicket,
    kDungeonTicket,
    kArmourCopy,
    kWeaponCopy,
    kRune
};

std::string Text(int message)
{
    return ErrorList::GetErrorText(message);
}

/// The material entries of a recipe that the window and the craft use: the first four that are not -1.
template <class Visit>
void ForEachMaterial(const MIXTable& recipe, Visit visit)
{
    // The shortest of the two lists and the four cells sets the limit: with 6 indices and 5
    // counts, entries 0 to 3 are looked at.
    const size_t count =
        std::min({recipe.m_iNeedItemIndex.size(), recipe.m_iNeedItemCnt.size(), size_t(MakingWindow::kMaterialCells)});
    for (size_t k = 0; k < count; ++k)
    {
        // k is the entry's place in the recipe, not a tally of visits: {7, -1, 9} visits k = 0 and
        // k = 2, so the cell between stays hidden. The row is dereferenced at once, so an index
        // other than -1 must be in the material table.
        if (recipe.m_iNeedItemIndex[k] != -1)
            visit(k, *Tables().Find_MIT_Table(recipe.m_iNeedItemIndex[k]), recipe.m_iNeedItemCnt[k]);
    }
}

// Returns the live counter itself, so that one switch serves both the display through HeldResult()
// and the increment in Craft(). A ticket index out of range throws, as does an unknown result
// type.
int& ResultCount(const MIXTable& recipe)
{
    GameTableManager& tables = Tables();
    const int index = recipe.m_iResultArrayIndex;
    switch (recipe.m_iResultType)
    {
    case kSummonTicket:
        return User().m_SummonTicket.at(index);
    case kDungeonTicket:
        return User().m_DungeonTicket.at(index);
    case kArmourCopy:
        return tables.m_EQP[index]->m_HaveCardCnt;
    case kWeaponCopy:
        return tables.m_WPT[index]->m_HaveCardCnt;
    case kRune:
        return tables.m_RNT[index]->m_HaveCnt;
    default:
        throw std::out_of_range("no such recipe result: " + std::to_string(recipe.m_iResultType));
    }
}
} // namespace

// Relics

std::string RelicListWindow::TotalValueText(const RelicTable& row)
{
    const int count = row.m_HaveCnt;
    switch (row.m_Index)
    {
    case 0:
    case 5:
        return Format("{0}%", count);
    case 1:
    case 2:
    case 6:
    case 7:
        return Format("{0}", count);
    case 3:
    case 4:
        // Each relic of these two kinds counts for ten: 3 held show 30%.
        return Format("{0}%", 10 * count);
    case 8:
        // Each relic takes off a tenth: 5 held give 0.5.
        return Format(Text(HeroMsg::SecondsLess), 0.1 * count);
    default:
        return {};
    }
}

// Keeps a pointer to the row, which must outlive the cell. The total is written only here, while
// UpdateWindow() redraws the count alone; a changed count needs SetData() to bring both up to
// date.
void RelicListSlot::SetData(RelicTable& row)
{
    m_pRLT = &row;
    m_IconSprite->SetSprite(row.m_IconFileName);
    m_NameLabel->SetText(row.m_Name.Current());
    m_TotalValueLabel->SetText(RelicListWindow::TotalValueText(row));
    UpdateWindow();
}

void RelicListSlot::UpdateWindow()
{
    m_HaveCntLabel->SetText(Format("{0}", m_pRLT->m_HaveCnt));
}

// The window's detail cell is of this class too; without m_isInven a tap on a cell does nothing.
void RelicListSlot::ClickBtn()
{
    if (m_isInven)
        Main::m_RelicListWindow->ClickSlot(*this);
}

void RelicListWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateList();
    OpenPlainly(*this);
}

void RelicListWindow::CloseWindow()
{
    if (!m_isVisible)
        return;
    Main::m_StageWindow->UpdateStageWindowSkillList();
    ClosePlainly(*this);
}

void RelicListWindow::UpdateList()
{
    m_FirstOpenWindow = false;
    m_SlotList.ClearList();
    for (RelicTable& row : Tables().m_RLT)
    {
        RelicListSlot& slot = m_SlotList.GetEmptySlot();
        slot.SetData(row);
        // The exchange clears the flag as it reads it, so only the first row of the first fill is
        // clicked. With an empty table the flag stays set for a later fill.
        if (std::exchange(m_FirstUpdate, false))
            ClickSlot(slot);
    }
    m_SlotList.RelayoutAfter();
    // The selection is remembered as a table row rather than a cell, so it holds although the
    // cells were just handed out again.
    if (m_pCurRLT != nullptr)
        UpdateInfo(*m_pCurRLT);
}

void RelicListWindow::ClickSlot(RelicListSlot& slot)
{
    m_LastClickRelicListSlot = slot;
    UpdateInfo(*slot.m_pRLT);
}

void RelicListWindow::UpdateInfo(RelicTable& row)
{
    m_pCurRLT = &row;
    m_CurRelicSlot->SetData(row);
    m_CurRelicName->SetText(row.m_Name.Current());
    m_CurRelicExplain->SetText(row.m_Explain.Current());
}

// Crafting

void MITListSlot::SetData(MITTable* row, int need)
{
    m_pMIT = row;
    m_NameLabel->SetText(row->m_ItemName.Current());
    // With 3 held and 5 needed this reads 3/5 in kShort; from 5 held on it is kEnough.
    m_CntLabel->SetText(Format("{0}/{1}", row->m_HaveCnt, need));
    m_CntLabel->SetColor(row->m_HaveCnt >= need ? kEnough : kShort);
    m_IconSprite->SetSprite(row->m_IconFileName);
}

void MIXListSlot::SetData(MIXTable& row)
{
    m_pMIX = &row;
    m_NameLabel->SetText(row.m_ItemName.Current());
    m_IconSprite->SetSprite(row.m_IconFileName);
    UpdateWindow();
}

// Needs SetData() first, as it reads through m_pMIX. An empty text takes away the mark once the
// materials no longer suffice.
void MIXListSlot::UpdateWindow()
{
    m_MakeCntLabel->SetText(MakingWindow::CanCraft(*m_pMIX) ? Text(HeroMsg::CanCraft) : std::string());
}

void MIXListSlot::ClickBtn()
{
    Main::m_MakingWindow->ClickMixSlot(*this);
}

int MakingWindow::HeldResult(const MIXTable& recipe)
{
    return ResultCount(recipe);
}

bool MakingWindow::CanCraft(const MIXTable& recipe)
{
    bool enough = true;
    // The visit has no way to stop early, so a shortage is carried along in the flag and can't be
    // undone by a later material. A recipe with no materials counts as craftable.
    ForEachMaterial(recipe, [&enough](size_t, const MITTable& material, int need) {
        Log::Line(Format("recipe material {0}", material.m_Index));
        enough = enough && material.m_HaveCnt >= need;
    });
    return enough;
}

void MakingWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    m_FirstOpenWindow = false;
    m_SlotList.ClearList();
    for (MIXTable& recipe : Tables().m_MIX)
    {
        MIXListSlot& slot = m_SlotList.GetEmptySlot();
        // Set again at each opening, since the list was cleared and the recipe may now have
        // another cell.
        recipe.m_ListSlot = slot;
        slot.SetData(recipe);
        if (std::exchange(m_FirstUpdate, false))
            ClickMixSlot(slot);
    }
    m_SlotList.RelayoutAfter();
    // Material and result counts may have changed since the window was last open. The icon, name
    // and explanation depend only on the recipe, so they are left as they are.
    if (m_pCurMIX != nullptr)
    {
        ShowMaterials();
        ShowHeld();
    }
    OpenPlainly(*this);
}

void MakingWindow::CloseWindow()
{
    if (!m_isVisible)
        return;
    // Ends a hold that is still on, so that it doesn't go on crafting when the window is opened
    // again.
    m_Hold.Release();
    // Dungeon tickets are among the results, so the menu's count may be out of date.
    Main::m_MainMenuWindow->UpdateDungeonTicketCntLabel();
    ClosePlainly(*this);
}

void MakingWindow::ClickMixSlot(MIXListSlot& slot)
{
    MoveSelectionFrame(m_LastClickMixListSlot, slot, &MIXListSlot::m_SelectFrame);

    m_pCurMIX = slot.m_pMIX;
    ShowMaterials();
    m_InfoIconSprite->SetSprite(m_pCurMIX->m_IconFileName);
    m_InfoNameLabel->SetText(m_pCurMIX->m_ItemName.Current());
    m_InfoExplainLabel->SetText(m_pCurMIX->m_Explain.Current());
    ShowHeld();
}

void MakingWindow::ShowMaterials()
{
    // Hide all cells first, or a recipe with fewer materials would leave those of the previous one
    // showing.
    for (const Ref<MITListSlot>& cell : m_MITSlots)
        cell->SetActive(false);
    ForEachMaterial(*m_pCurMIX, [this](size_t k, MITTable& material, int need) {
        m_MITSlots[k]->SetActive(true);
        m_MITSlots[k]->SetData(&material, need);
    });
}

void MakingWindow::ShowHeld()
{
    m_InfoCurCntLabel->SetText(Format(Text(HeroMsg::HeldNow), HeldResult(*m_pCurMIX)));
}

void MakingWindow::ClickMakingBtn()
{
    if (m_Hold.TakesClick())
        Craft();
}

void MakingWindow::ReleaseMakingBtn()
{
    // Must come before the list update, which does nothing while the button counts as held.
    m_Hold.Lift();
    // The cells wait while the button is held; what the hold used up shows now.
    UpdateMIXSlotList();
}

// Everything is checked before anything is taken, so a refused craft costs nothing. With 12 held
// and 5 needed, a hold crafts twice, leaving 7 and then 2, and the third try is refused.
void MakingWindow::Craft()
{
    if (m_pCurMIX == nullptr)
        return;
    ShowMaterials();
    if (!CanCraft(*m_pCurMIX))
    {
        ShowToast(HeroMsg::NotEnoughMaterials);
        // Without this Update() would try again and repeat the toast. It also comes before the
        // list update, which a hold would suppress.
        m_Hold.Release();
        UpdateMIXSlotList();
        return;
    }
    ForEachMaterial(*m_pCurMIX, [](size_t, MITTable& material, int need) { material.m_HaveCnt -= need; });
    ShowMaterials();
    ++ResultCount(*m_pCurMIX);
    ShowHeld();
    ShowToast(Format(Text(HeroMsg::Crafted), m_pCurMIX->m_ItemName.Current()));
    UpdateMIXSlotList();
}

// Goes through all the cells, not just the selected one, because recipes can share a material and
// one craft may leave another recipe short.
void MakingWindow::UpdateMIXSlotList()
{
    if (m_Hold.IsHeld())
        return;
    for (const Ref<MIXListSlot>& slot : m_SlotList.InUse())
        slot->UpdateWindow();
}

void MakingWindow::Update()
{
    if (m_isVisible && m_Hold.Repeats())
        Craft();
}
} // namespace cobalt
