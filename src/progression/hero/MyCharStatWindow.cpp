/*
 * Fills the hero page from the user data, the tables and the hero's `MyStat`, and sells its
 * add-levels. Opening builds the skin cells once and then refreshes the page. Both add-level
 * buttons end in `RaiseAddLevel`, which checks the caps and the gold, raises the stored level and
 * redraws. A skin tap likewise stores the choice first and redraws from it. The attack and defence
 * rows also read the current stage's row, so the stage and the hero's stat must exist before the
 * page is refreshed.
 */
#include "progression/hero/MyCharStatWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/ValueController.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/HeroTexts.h"
#include "progression/gear/GearWindows.h"
#include "progression/learning/SkillWindows.h"
#include "ui/framework/PlainWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
constexpr int kNoCapRaise = 100000;
// `NextCapFloor` passes over this row even when it is flagged as raising the cap.
constexpr int kSkippedStageRow = 1;
constexpr int kGoldPerLevelUpGold = 10;
constexpr int kAttackRelic = 3;
constexpr int kDefenceRelic = 4;
constexpr int kPercentPerRelic = 10;
constexpr int kTutorialStep = 1;

namespace Mission
{
enum : int
{
    AttackAddLevel = 102,
    DefenceAddLevel = 103
};
} // namespace Mission

std::string Text(int message)
{
    return ErrorList::GetErrorText(message);
}

/// The add-level of that entry. The level table starts at 1, and so do the add-levels.
int& AddLevel(int entry)
{
    // The raised value is written back, so merely showing a stored 0 turns it into 1. The caller
    // gets a reference into the user data, which `RaiseAddLevel` relies on to change the level.
    // `at` throws for an entry outside the list.
    int& level = User().m_CurVizAddLv.at(entry);
    level = std::max(level, 1);
    return level;
}

// The cap comes from the stage being played, not the highest one cleared, so it can change when
// the stage does.
int FloorCap()
{
    return Main::m_StageManager->m_pSST->m_MyLevel;
}

/// Without the space that the money text leaves after a zero, which would stand before the percentage.
std::string Amount(double amount)
{
    std::string text = CommonFuctions::GetMoneyStringDamage(amount);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

/// The four lines of the attack or defence row and its total.
struct Breakdown
{
    // Message ids, filled by position in `MyCharStatText::SetData`, so their order here must match
    // the order there.
    int title, base, equipped, held, relic, total;
};

// Each bonus is a share of the base alone, so bonuses add up and don't compound. A base of 200
// with 50, 20 and 10 percent gives 100, 40 and 20, in total 360. The total is summed from the
// unformatted numbers, not from the texts above it.
void ShowBreakdown(MyCharStatText& row, const Breakdown& texts, double base, float equippedPer, float heldPer,
                   int relicPer)
{
    const double equipped = base / 100 * equippedPer;
    const double held = base / 100 * heldPer;
    const double relic = base / 100 * relicPer;
    row.m_TextLabel->SetText(Text(texts.title));
    row.m_ValueLabel->SetText(Format(Text(texts.base), Amount(base)));
    row.m_Value2Label->SetText(Format(Text(texts.equipped), Amount(equipped), equippedPer));
    row.m_Value3Label->SetText(Format(Text(texts.held), Amount(held), heldPer));
    row.m_Value4Label->SetText(Format(Text(texts.relic), Amount(relic), relicPer));
    row.m_TotalLabel->SetText(Format(Text(texts.total), Amount(base + equipped + held + relic)));
}

// Touches just three labels, so a row of this kind can do without the other value labels and the
// total.
void ShowSingle(MyCharStatText& row, int title, int level, std::string value)
{
    row.m_TextLabel->SetText(Text(title));
    row.m_LvTextLabel->SetText(LevelTagText(level));
    row.m_ValueLabel->SetText(value);
}
} // namespace

// Attack and defence take their base from the level table at the add-level, and their percentages
// from the hero's stat. The relic share is worked out here: 3 relics held give 30 percent. The
// other rows show table values at the levels in the stat, except MP regained, which has no level
// and leaves that label alone.
void MyCharStatText::SetData()
{
    const MyStat& stat = *Main::m_MyCharManager->m_Stat;
    GameTableManager& tables = Tables();
    switch (m_StatIndex)
    {
    case 0:
    {
        const int level = AddLevel(MyCharStatWindow::kAttack);
        m_LvTextLabel->SetText(LevelTagText(level) + " / " + LevelTagText(FloorCap()));
        ShowBreakdown(*this,
                      {HeroMsg::AttackTitle, HeroMsg::BaseAttack, HeroMsg::WeaponAttack, HeroMsg::WeaponsHeld,
                       HeroMsg::RelicAttack, HeroMsg::TotalAttack},
                      tables.Find_LVT_Table(level)->m_ATK, stat.m_VizBonusDamagePer, stat.m_VizBonusDamagePerBonus,
                      kPercentPerRelic * tables.Find_RLT_Table(kAttackRelic)->m_HaveCnt);
        break;
    }
    case 1:
    {
        const int level = AddLevel(MyCharStatWindow::kDefence);
        m_LvTextLabel->SetText(LevelTagText(level) + " / " + LevelTagText(FloorCap()));
        ShowBreakdown(*this,
                      {HeroMsg::DefenceTitle, HeroMsg::BaseDefence, HeroMsg::ArmourDefence, HeroMsg::ArmourHeld,
                       HeroMsg::RelicDefence, HeroMsg::TotalDefence},
                      tables.Find_LVT_Table(level)->m_HP, stat.m_VizBonusHPPer, stat.m_VizBonusHPPerBonus,
                      kPercentPerRelic * tables.Find_RLT_Table(kDefenceRelic)->m_HaveCnt);
        break;
    }
    case 2:
        ShowSingle(*this, HeroMsg::MPTitle, stat.m_MP_Lv, Format("{0}", tables.Find_LVT_Table(stat.m_MP_Lv)->m_MP));
        break;
    case 3:
        ShowSingle(*this, HeroMsg::MoveTitle, stat.m_Mov_Lv,
                   Format("{0:F2}", tables.Find_LVT_Table(stat.m_Mov_Lv)->m_Mov));
        break;
    case 4:
        ShowSingle(*this, HeroMsg::CritChanceTitle, stat.m_CriPer_Lv,
                   Format("{0:F2}", tables.Find_LVT_Table(stat.m_CriPer_Lv)->m_CriPer));
        break;
    case 5:
        ShowSingle(*this, HeroMsg::CritDamageTitle, stat.m_CriDam_Lv,
                   Format("{0:F2}", tables.Find_LVT_Table(stat.m_CriDam_Lv)->m_CriDam));
        break;
    case 6:
        m_TextLabel->SetText(Text(HeroMsg::MPRegenTitle));
        m_ValueLabel->SetText(Format("{0:F2}", stat.m_MPRecSec));
        break;
    // An index outside 0 to 6 leaves the row's labels as they were.
    default:
        break;
    }
}

void VizSkinListSlot::SetData(VizSkinTable& row)
{
    m_pKST = &row;
    m_CharFaceSprite->SetSprite(row.m_IconFileName);
    m_AbilityLabel->SetText(row.m_AbilityText.Current());
    m_UnLockFloorLabel->SetText(Format(Text(HeroMsg::UnlockFloor), row.m_UnLockFloor));
    m_NameLabel->SetText(row.m_Name.Current());
    UpdateWindow();
}

void VizSkinListSlot::UpdateWindow()
{
    // A skin for floor 10 is locked while the highest clear is 9 and opens at 10. `ClickBtn` makes
    // the same test, so the two must change together.
    m_LockObj->SetActive(User().m_MaxClearStageIndex < m_pKST->m_UnLockFloor);
    m_SelectFrameObj->SetActive(User().m_SelectedCharIndex == m_pKST->m_Index);
}

void VizSkinListSlot::ClickBtn()
{
    if (User().m_MaxClearStageIndex < m_pKST->m_UnLockFloor)
        return;
    // The choice must be stored before the list is refreshed, since each cell compares itself with
    // it to show or hide its frame. Refreshing the whole list also clears the frame of the skin
    // chosen before.
    User().m_SelectedCharIndex = m_pKST->m_Index;
    Main::m_MyCharStatWindow->UpdateSkinList();
    Main::m_MyCharManager->SpawnMyChar("");
}

void MyCharStatWindow::OpenWindow()
{
    if (m_FirstOpenWindow)
    {
        m_FirstOpenWindow = false;
        for (VizSkinTable& skin : Tables().m_KST)
        {
            VizSkinListSlot& slot = m_SlotList.GetEmptySlot();
            // The row keeps a link to its cell, and `SetData` links the cell back to the row.
            // `UpdateSkinList` needs that second link.
            skin.pSkinWindowListSlot = slot;
            slot.SetData(skin);
        }
        m_SlotList.RelayoutAfter();
    }
    UpdateWindow();
    UpdateSkinList();
    Main::m_TutorialManager->Open(kTutorialStep);
    OpenPlainly(*this);
}

void MyCharStatWindow::CloseWindow()
{
    ClosePlainly(*this);
}

// The price stands in the row of the level held now, not the one being bought: a row with 50 costs
// 500.
double MyCharStatWindow::AddLevelPrice(int entry)
{
    return kGoldPerLevelUpGold * Tables().Find_LVT_Table(AddLevel(entry))->m_LevelUpGold;
}

int MyCharStatWindow::NextCapFloor()
{
    const Table<StageTable>& floors = Tables().m_SST;
    // The scan starts at the current stage and stops at the first missing or null row, which is
    // what ends the loop. Flagged rows beyond such a gap are not found. With the current index at
    // 7 and row 9 the next one flagged, it returns 10.
    for (int i = User().m_CurStageIndex;; ++i)
    {
        if (!floors.Contains(i) || floors[i] == nullptr)
            return kNoCapRaise;
        if (i != kSkippedStageRow && floors[i]->m_DefaultMyLevelUpStage)
            return i + 1;
    }
}

void MyCharStatWindow::ShowPrices()
{
    m_ATKLvJewelLabel->SetText(CommonFuctions::GetMoneyString(AddLevelPrice(kAttack)));
    m_HPLvJewelLabel->SetText(CommonFuctions::GetMoneyString(AddLevelPrice(kDefence)));
}

void MyCharStatWindow::UpdateWindow()
{
    for (const Ref<MyCharStatText>& row : m_StatText)
        row->SetData();

    const UserData& user = User();
    // An index of -1 means that no main weapon is chosen. The cell is then hidden and keeps its
    // old contents.
    const bool hasWeapon = user.m_SelectedWeaponIndex != -1;
    m_CurWeaponSlot->SetActive(hasWeapon);
    if (hasWeapon)
        m_CurWeaponSlot->SetData(Tables().Find_WPT_Table(user.m_SelectedWeaponIndex));
    EQPTable* armour = user.m_SelectedEquipIndex == -1 ? nullptr : Tables().Find_EQP_Table(user.m_SelectedEquipIndex);
    m_CurEquipSlot->SetActive(armour != nullptr);
    if (armour != nullptr)
        m_CurEquipSlot->SetData(armour);

    ShowPrices();
    m_ATKNextLevelFloorLabel->SetText(Format(Text(HeroMsg::CapRisesAtFloor), NextCapFloor()));
}

void MyCharStatWindow::RaiseAddLevel(int entry)
{
    // This is a reference to the stored level, so the increment below is the purchase itself.
    int& level = AddLevel(entry);
    // The level table's last row is a cap too, whatever the floor allows.
    if (level >= FloorCap() || level >= Tables().LastLevel())
    {
        ShowToast(HeroMsg::AddLevelCapped);
        return;
    }
    // Taken before the increment, because afterwards the same call would give the price of the
    // following level.
    const double price = AddLevelPrice(entry);
    (entry == kAttack ? m_ATKLvJewelLabel : m_HPLvJewelLabel)->SetText(CommonFuctions::GetMoneyString(price));
    ValueController& gold = *User().m_Gold;
    // Gold equal to the price is enough. The mission count, the payment and the level come after
    // this test, so a refusal changes none of them.
    if (gold.m_Value < price)
    {
        ShowToast(HeroMsg::NotEnoughDollars);
        return;
    }
    Main::m_MissionManager->AddMissionCnt(entry == kAttack ? Mission::AttackAddLevel : Mission::DefenceAddLevel, 1);
    gold.AddValue(-price);
    ++level;
    // The rows for attack and defence must stand first in the list, in the order of `kAttack` and
    // `kDefence`.
    m_StatText.at(entry)->SetData();
    UpdateWindow();
}

void MyCharStatWindow::ClickDefaultSkillBtn()
{
    Main::m_DefaultSkillWindow->OpenWindow();
}

void MyCharStatWindow::UpdateSkinList()
{
    // Each cell is filled again from its own row, which renews its texts as well as its lock and
    // frame.
    for (const Ref<VizSkinListSlot>& slot : m_SlotList.InUse())
        slot->SetData(*slot->m_pKST);
}
} // namespace cobalt
