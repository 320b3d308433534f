/*
 * Drives the weapon window and the armour window with one template, GearShelf, and shows texts
 * that rise and fade. WeaponGear and ArmourGear tell the shelf where its rows, main choice,
 * bonuses, messages and mission counters are, while the rules in GearRules.h change levels and
 * copies. The first opening builds a cell for each row and selects one, which sets m_pCur, the row
 * that the single-row buttons act on. After a change of levels or copies the shelf refreshes the
 * info pane and the cells concerned and recomputes the hero's stats.
 */
#include "progression/gear/GearWindows.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "engine/platform/Format.h"
#include "engine/render/Panel.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "progression/HeroTexts.h"
#include "progression/gear/GearRules.h"
#include "progression/hero/MyCharStatWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
constexpr Color kGrey{188, 188, 188};
constexpr Color kYellow{255, 255, 0};
constexpr Color kWhite{255, 255, 255};
constexpr int kFillerCells = 11;

namespace Mission
{
enum : int
{
    WeaponEnhanced = 37,
    ArmourEnhanced = 38,
    WeaponChosen = 106,
    ArmourChosen = 107
};
} // namespace Mission
constexpr int kArmourEnhancedQuest = 38;

std::string Text(int message)
{
    return ErrorList::GetErrorText(message);
}

bool IsMain(int index, int mainIndex)
{
    return index == mainIndex;
}

/// The look that weapon and armour cells share.
template <class Row>
void ShowRow(GearCell& cell, const Row& row)
{
    cell.m_IconSprite->SetSprite(row.m_IconFileName);
    cell.NameLabel->SetText(row.m_Name.Current());
    cell.m_BGSprite->SetSprite(CommonFuctions::GetGradeBG(row.m_inumgrade));
    cell.m_StarSprite->SetSprite(CommonFuctions::GetGradeStar(row.m_istar));
    cell.m_strGradeLabel->SetText(row.m_strstrgrade);
}

// Shows what changes as the player enhances and merges, apart from the fixed look in ShowRow.
// Cells outside the inventory get the level alone. Copies are measured against one merge: 3 copies
// read 3/4 and set the gauge to 0.75, while 9 read 9/4 and pass 2.25.
template <class Row>
void ShowProgress(GearCell& cell, const Row& row, bool isMain, bool tintsUnowned)
{
    cell.m_LevelLabel->SetText(Format("+{0}", row.m_CurLevel));
    if (!cell.m_isInven)
        return;
    cell.m_CurCardCntLabel->SetText(Format("{0}/{1}", row.m_HaveCardCnt, gear::kCopiesPerMerge));
    cell.m_CurCardGauge->SetValue(row.m_HaveCardCnt * (1.0 / gear::kCopiesPerMerge));
    cell.m_UseMarkObj->SetActive(isMain);
    cell.m_LockObj->SetActive(row.m_CurLevel == 0);
    // White is set as well as grey, because a merge can turn an unowned row into an owned one
    // while its cell is still grey.
    if (tintsUnowned)
        cell.m_IconSprite->SetColor(row.m_CurLevel == 0 ? kGrey : kWhite);
}

void RecomputeHero()
{
    Main::m_MyCharManager->m_Stat->CalcuateCharStat();
}
} // namespace

// The two kinds

Table<WeaponTable>& WeaponGear::Rows()
{
    return Tables().m_WPT;
}

int& WeaponGear::MainIndex()
{
    return User().m_SelectedWeaponIndex;
}

float WeaponGear::MainBonus(const Row& row)
{
    return row.m_VizBonusDamagePer;
}

float WeaponGear::TierBonus(const Row& row, int tier)
{
    const float bonuses[] = {row.m_VizBonusDamagePer1, row.m_VizBonusDamagePer2, row.m_VizBonusDamagePer3};
    return bonuses[tier];
}

WeaponTable* WeaponGear::RowOf(const Slot& slot)
{
    return slot.m_pWPT;
}

void WeaponGear::Link(Row& row, Slot& slot)
{
    row.m_pCharWindowWeaponListSlot = slot;
}

WeaponListSlot* WeaponGear::SlotOf(const Row& row)
{
    return row.m_pCharWindowWeaponListSlot.Get();
}

// Counts levels, not clicks: a row raised by four levels at once adds four.
void WeaponGear::Enhanced(int levels)
{
    Main::m_MissionManager->AddMissionCnt(Mission::WeaponEnhanced, levels);
}

void WeaponGear::MainChosen()
{
    Main::m_MissionManager->AddMissionCnt(Mission::WeaponChosen, 1);
}

const int WeaponGear::kLevelText = HeroMsg::WeaponLevel;
const int WeaponGear::kMainBonusText = HeroMsg::WeaponMainBonus;
const int WeaponGear::kTierBonusText = HeroMsg::WeaponTierBonus;
const int WeaponGear::kEnhancedAllText = HeroMsg::WeaponsEnhanced;
const int WeaponGear::kMergedText = HeroMsg::WeaponMerged;
const int WeaponGear::kMergedAllText = HeroMsg::WeaponsMerged;

Table<EQPTable>& ArmourGear::Rows()
{
    return Tables().m_EQP;
}

int& ArmourGear::MainIndex()
{
    return User().m_SelectedEquipIndex;
}

float ArmourGear::MainBonus(const Row& row)
{
    return row.m_VizBonusHPPer;
}

float ArmourGear::TierBonus(const Row& row, int tier)
{
    const float bonuses[] = {row.m_VizBonusHPPer1, row.m_VizBonusHPPer2, row.m_VizBonusHPPer3};
    return bonuses[tier];
}

EQPTable* ArmourGear::RowOf(const Slot& slot)
{
    return slot.m_pEquip;
}

void ArmourGear::Link(Row& row, Slot& slot)
{
    row.m_pEquipWindowEquipListSlot = slot;
}

EquipListSlot* ArmourGear::SlotOf(const Row& row)
{
    return row.m_pEquipWindowEquipListSlot.Get();
}

void ArmourGear::Enhanced(int levels)
{
    Main::m_MissionManager->AddMissionCnt(Mission::ArmourEnhanced, levels);
    Main::m_QuestWindow->AddQuestCnt(kArmourEnhancedQuest, levels);
}

void ArmourGear::MainChosen()
{
    Main::m_MissionManager->AddMissionCnt(Mission::ArmourChosen, 1);
}

const int ArmourGear::kLevelText = HeroMsg::ArmourLevel;
const int ArmourGear::kMainBonusText = HeroMsg::ArmourMainBonus;
const int ArmourGear::kTierBonusText = HeroMsg::ArmourTierBonus;
const int ArmourGear::kEnhancedAllText = HeroMsg::ArmourEnhanced;
const int ArmourGear::kMergedText = HeroMsg::ArmourMerged;
const int ArmourGear::kMergedAllText = HeroMsg::ArmourMergedAll;

// The cells

void WeaponListSlot::SetData(WeaponTable* row)
{
    // The cell keeps a pointer to the row, and UpdateWindow reads through it, so it must be set
    // first and the row must outlive its use here. Null is not accepted.
    m_pWPT = row;
    ShowRow(m_Cell, *row);
    UpdateWindow();
}

void WeaponListSlot::UpdateWindow()
{
    ShowProgress(m_Cell, *m_pWPT, IsMain(m_pWPT->m_Index, WeaponGear::MainIndex()), WeaponGear::kTintsUnowned);
}

void WeaponListSlot::ClickBtn()
{
    if (m_Cell.m_isInven)
        Main::m_MyWeaponWindow->ClickWeaponSlot(*this);
}

void EquipListSlot::SetData(EQPTable* row)
{
    m_pEquip = row;
    ShowRow(m_Cell, *row);
    UpdateWindow();
}

void EquipListSlot::UpdateWindow()
{
    ShowProgress(m_Cell, *m_pEquip, IsMain(m_pEquip->m_Index, ArmourGear::MainIndex()), ArmourGear::kTintsUnowned);
}

void EquipListSlot::ClickBtn()
{
    if (m_Cell.m_isInven)
        Main::m_MyEquipWindow->ClickEquipSlot(*this);
}

// The shelf

template <class Gear>
void GearShelf<Gear>::Build()
{
    m_FirstOpenWindow = false;
    const Table<Row>& rows = Gear::Rows();
    const int selected = Gear::MainIndex() == -1 ? 0 : Gear::MainIndex();
    Slot* toSelect = nullptr;
    // Merging leads from one index to the next higher grade, so walking backwards puts the highest
    // grades first in the list.
    for (int index = rows.size() - 1; index >= 0; --index)
    {
        Row* row = rows[index];
        if (row == nullptr)
            continue;
        Slot& slot = m_SlotList.GetEmptySlot();
        Gear::Link(*row, slot);
        slot.SetData(row);
        if (index == selected)
            toSelect = &slot;
    }
    for (int filler = 0; filler < kFillerCells; ++filler)
        m_EmptyPrefab.Instantiate(m_SlotList.m_Grid->GetNode());
    m_SlotList.RelayoutAfter();
    // When the table has no row at the wanted index, nothing is selected. The single-row buttons
    // do nothing while m_pCur is null.
    if (toSelect != nullptr)
        Select(*toSelect);
}

// Opens the panel unless it is open already, and returns whether it did. The hero window's panel
// is hidden but its m_isVisible flag is left alone, as Close reads that flag to decide whether to
// bring the panel back.
template <class Gear>
bool GearShelf<Gear>::Open(bool& isVisible, Node& panel)
{
    if (isVisible)
        return false;
    if (m_FirstOpenWindow)
        Build();
    Main::m_TutorialManager->Open(Gear::kTutorialStep);
    Main::m_MyCharStatWindow->m_MainPanel->SetActive(false);
    UpdateList();
    panel.SetActive(true);
    isVisible = true;
    return true;
}

template <class Gear>
void GearShelf<Gear>::Close(bool& isVisible, Node& panel)
{
    if (!isVisible)
        return;
    // The hero window comes back only if it was open beneath.
    MyCharStatWindow& hero = *Main::m_MyCharStatWindow;
    if (hero.m_isVisible)
    {
        hero.m_MainPanel->SetActive(true);
        hero.UpdateWindow();
    }
    panel.SetActive(false);
    isVisible = false;
}

template <class Gear>
void GearShelf<Gear>::Select(Slot& slot)
{
    // The old frame goes off before the new one comes on, so a second click on the same cell
    // leaves it marked. Before the first selection there is no old cell.
    if (m_pLastClickSlot)
        m_pLastClickSlot->m_Cell.m_SelectFrameObj->SetActive(false);
    m_pLastClickSlot = slot;
    slot.m_Cell.m_SelectFrameObj->SetActive(true);
    ShowInfo(*Gear::RowOf(slot));
}

// Fills the info pane and makes its row the one that the buttons act on. Yellow marks a bonus that
// counts, grey one that does not: at level 5 the tiers for levels 3 and 5 are yellow and the one
// for 10 is grey. A row at level 0 is not owned, so its main-choice and level-up buttons are
// hidden.
template <class Gear>
void GearShelf<Gear>::ShowInfo(Row& row)
{
    m_pCur = &row;
    m_InfoSlot->SetData(&row);
    m_NameLabel->SetText(row.m_Name.Current());
    m_LevelLabel->SetText(Format(Text(Gear::kLevelText), row.m_CurLevel, row.m_iMaxLevel));
    m_CntLabel->SetText(Format("{0}/{1}", row.m_HaveCardCnt, gear::kCopiesPerMerge));
    m_MainBonusLabel->SetText(Format(Text(Gear::kMainBonusText), Gear::MainBonus(row)));
    m_MainBonusLabel->SetColor(IsMain(row.m_Index, Gear::MainIndex()) ? kYellow : kGrey);
    for (int tier = 0; tier < int(m_TierLabels.size()); ++tier)
    {
        m_TierLabels[tier]->SetText(Format(Text(Gear::kTierBonusText), Gear::TierBonus(row, tier)));
        m_TierLabels[tier]->SetColor(row.m_CurLevel >= gear::kTierLevels[tier] ? kYellow : kGrey);
    }
    m_SetMainBtnObj->SetActive(row.m_CurLevel != 0);
    m_LevelUpBtnObj->SetActive(row.m_CurLevel != 0);
}

template <class Gear>
void GearShelf<Gear>::UpdateList()
{
    // Filled again rather than only refreshed, so that names follow a change of language.
    for (const Ref<Slot>& slot : m_SlotList.InUse())
        slot->SetData(Gear::RowOf(*slot));
}

// Refreshes the whole list, because a merge touches two rows and the bulk actions may touch many.
template <class Gear>
void GearShelf<Gear>::AfterChange()
{
    if (m_pCur != nullptr)
        ShowInfo(*m_pCur);
    UpdateList();
    RecomputeHero();
}

template <class Gear>
void GearShelf<Gear>::LevelUp()
{
    if (m_pCur == nullptr)
        return;
    Row& row = *m_pCur;
    // Enhance changes the row only when it returns Done, so both refusals leave before a mission
    // is counted or the stats are recomputed.
    switch (gear::Enhance(row))
    {
    case gear::Outcome::AtMaximum:
        ShowToast(Format(Text(HeroMsg::MaxEnhancement), row.m_iMaxLevel));
        return;
    case gear::Outcome::NoCopies:
        ShowToast(Msg::NotEnoughToEnhance);
        return;
    default:
        break;
    }
    Gear::Enhanced(1);
    ShowInfo(row);
    RecomputeHero();
    if (Slot* slot = Gear::SlotOf(row))
        slot->UpdateWindow();
    ShowToast(Format(Text(HeroMsg::Enhanced), row.m_Name.Current(), row.m_CurLevel));
}

template <class Gear>
void GearShelf<Gear>::LevelUpAll()
{
    // A raised row reports its levels to the mission counter, while the result counts rows. With a
    // maximum of 10, a row at level 7 with 5 copies gains 3 levels, keeps 2 copies and adds one to
    // the number in the message.
    const int raised = gear::EnhanceAll(Gear::Rows(), [](Row&, int levels) { Gear::Enhanced(levels); });
    AfterChange();
    ShowToast(Format(Text(Gear::kEnhancedAllText), raised));
}

template <class Gear>
void GearShelf<Gear>::Merge()
{
    if (m_pCur == nullptr)
        return;
    // Copies are checked before the next grade, so on the last row 3 copies give the message about
    // too few copies, and 4 the one about the highest grade.
    switch (gear::Merge(Gear::Rows(), *m_pCur))
    {
    case gear::Outcome::NoCopies:
        ShowToast(Msg::NotEnoughToMerge);
        return;
    case gear::Outcome::NoNextGrade:
        ShowToast(HeroMsg::HighestCannotMerge);
        return;
    default:
        break;
    }
    AfterChange();
    ShowToast(Text(Gear::kMergedText));
}

template <class Gear>
void GearShelf<Gear>::MergeAll()
{
    // Gains carry upward in one pass: 9 copies leave 1 and bring 2 to the next row, which, if it
    // had 2 already, then merges its 4.
    const int merged = gear::MergeAll(Gear::Rows());
    AfterChange();
    ShowToast(Format(Text(Gear::kMergedAllText), merged));
}

template <class Gear>
void GearShelf<Gear>::SetMain()
{
    if (m_pCur == nullptr)
        return;
    Gear::MainIndex() = m_pCur->m_Index;
    ShowToast(Format(Text(HeroMsg::MainChosen), m_pCur->m_Name.Current()));
    Gear::MainChosen();
    // The main choice decides the colour of the main bonus, so a kind with this flag has its pane
    // redrawn at once.
    if constexpr (Gear::kShowsAfterMain)
        ShowInfo(*m_pCur);
}

// The shelf's member functions are defined in this source file, so other files can link to them
// only through these instantiations. A further kind of gear needs its own line here.
template class GearShelf<WeaponGear>;
template class GearShelf<ArmourGear>;

// The windows

void MyWeaponWindow::OpenWindow()
{
    m_Shelf.Open(m_isVisible, *m_MainPanel);
}

void MyWeaponWindow::CloseWindow()
{
    m_Shelf.Close(m_isVisible, *m_MainPanel);
}

void MyEquipWindow::OpenWindow()
{
    m_Shelf.Open(m_isVisible, *m_MainPanel);
}

void MyEquipWindow::CloseWindow()
{
    m_Shelf.Close(m_isVisible, *m_MainPanel);
}

// Rising texts

void EnchantUpValueText::Show(std::string_view text)
{
    constexpr float kRise = 66, kRiseSeconds = 2, kStaySeconds = 3, kFadeSeconds = 0.5f;
    Node& node = GetNode();
    m_Enable = true;
    m_TextLabel->SetText(text);
    m_MainPanel->SetAlpha(1);
    // The rise and the delay below are both started on this node. Left running from an earlier
    // showing, they would move the new text or start its fade too soon.
    Tween::Cancel(node);
    node.SetPosition({0, 0});
    node.SetActive(true);
    Tween::MoveY(node, kRise, kRiseSeconds).Eased(Ease::OutQuart);
    // The delay runs alongside the rise: the text stops rising at 2 seconds, starts to fade at 3
    // and is hidden at 3.5, when m_Enable is cleared.
    Tween::DelayedCall(node, kStaySeconds, [this] {
        m_MainPanel->Fade(1, 0, kFadeSeconds).OnComplete([this] {
            m_Enable = false;
            SetActive(false);
        });
    });
}

void EnchantUpValueTextManager::Start()
{
    if (m_SampleText)
        m_SampleText->SetActive(false);
}

// A text that has been shown before can be shown again, as Show resets its alpha, position and
// tweens.
void EnchantUpValueTextManager::AddText(std::string_view text)
{
    TakeFromPool(m_TextList, m_TextPrefab, *m_ShowRoot).Show(text);
}
} // namespace cobalt
