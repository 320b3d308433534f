/*
 * Runs the card pick from the draw to the reward, both after a floor and for purchases. OpenWindow
 * draws, sorts and shows the cards; a tap or the automatic pass leads to ClickCardSlot, which
 * applies the card and closes the window. After a floor's pick the reward window follows, while
 * bought picks go on through ContinueDraw until none is owed. m_OpenType keeps its value after
 * closing, and the later steps rely on that to tell the two kinds apart. CardListWindow shows the
 * present level of each card and changes nothing.
 */
#include "progression/cards/CardWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/platform/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/cards/CardSlot.h"
#include "ui/framework/WindowCloser.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{

constexpr float kFloorPassSeconds = 3;
constexpr float kBoughtPassSeconds = 0.25f;
constexpr float kNextWindowDelay = 0.5f;
/// How many levels an attack or HP card may be ahead of the floor's hero level and still be offered.
constexpr int kMostLeadAfterFloor = 3;
constexpr int kMostLeadWhenBought = 256;
constexpr int kBoughtPicksBetweenSaves = 60;
} // namespace

bool CardWindow::IsBought() const
{
    return m_OpenType == CardWindowOpenType::PriceNormal || m_OpenType == CardWindowOpenType::PriceSkill;
}

void CardWindow::OpenWindow(CardWindowOpenType type)
{
    // A purchase that is confirmed over a floor's pick only puts that off: the stage cannot go on without it.
    if (m_isVisible && !IsBought())
        Main::m_StageManager->CallIfStateHolds(kNextWindowDelay,
                                               [] { Main::m_StageManager->ShowNormalStageClearWindow(); });

    // Set only after the check above, which needs the type of the pick that was already open.
    m_OpenType = type;
    const bool bought = IsBought();
    fPassTime = bought ? kBoughtPassSeconds : kFloorPassSeconds;
    // OpenOwedPick has already taken this pick off the count, so 1 is added: with 8 still owed
    // after this one, the label says 9.
    m_LeftCntLabel->SetText(bought ? Format(ErrorList::GetErrorText(Msg::CardsLeft), User().m_Left10CardBuyCnt + 1)
                                   : "");
    m_AutoPassToggle->SetActive(!bought);
    m_AutoPassTogglex10->SetActive(bought);
    m_Auto10Enchant->SetActive(bought);
    if (bought)
        m_Hold.Hold();
    DelayOpen();
    if (!bought)
        m_TapGuard->Arm();

    // With nothing to offer, the pick counts as done. An owed pick that comes up empty returns
    // here in turn, and this ends because each one lowers the count.
    if (m_CardList.empty())
    {
        FinishPick();
        OpenOwedPick();
    }
}

// Opens at once. It also restarts the automatic pass, so each pick gets its full time.
void CardWindow::DelayOpen()
{
    m_isVisible = true;
    m_AutoPassActiveOnce = true;
    m_AutoPassLeftTime = fPassTime;
    m_AutoPassGauge->SetValue(0);
    m_MainPanel->SetActive(true);

    if (m_OpenType == CardWindowOpenType::PriceSkill || m_OpenType == CardWindowOpenType::BattleEndSkill)
        UpdateCardList_SkillDrop();
    else
        MakeCardList_ETC();
    // Sorted before the slots are filled, as only the first cards get a slot. Equal keys keep the
    // order of the draw.
    std::ranges::stable_sort(m_CardList, SortCard);

    for (size_t i = 0; i < m_CardSlot.size(); ++i)
    {
        m_CardSlot[i]->SetActive(false);
        if (i >= m_CardList.size())
            continue;
        m_CardSlot[i]->SetType(m_CardList[i], false);
        m_CardSlot[i]->SetActive(true);
    }
}

void CardWindow::MakeCardList_ETC()
{
    // Without a stage record the hero level is taken as 1.
    const StageTable* record = Main::m_StageManager->m_pSST;
    m_CardList = DrawUpgradeCards(DropPercent, record ? record->m_MyLevel : 1,
                                  IsBought() ? kMostLeadWhenBought : kMostLeadAfterFloor);
}

void CardWindow::ClickCardSlot(const CardListMix& card, const std::string& text)
{
    Main::m_DayMissionRewardWindow->AddDayMissionCnt(DayMission::PickCard, 1);
    CardTable& row = *card.pCAD;
    // Raised before anything else is recalculated, so that the stats here and the unit counts in
    // CloseWindow see the new level.
    ++row.m_CurLevel;
    ShowToast(text + ErrorList::GetErrorText(Msg::CardTaken));

    if (row.m_Index == Card::BaseAttack)
        Main::m_MyCharManager->m_Stat->CalcuateCharStat();
    else if (row.m_Index == Card::SkillDrop && card.pSKT)
        ++card.pSKT->m_CurSpawnLevel;
    else if (Card::IsJewel(row.m_Index))
        User().m_Jewel->AddValue(row.m_iGetDiaCnt);
    FinishPick();
}

void CardWindow::FinishPick()
{
    CloseWindow();
    // Only a floor's pick leads on to the reward, and only if the stage's state still holds after
    // half a second.
    if (!IsBought())
        Main::m_StageManager->CallIfStateHolds(
            kNextWindowDelay, [this] { Main::m_StageManager->OpenWhenFree([this] { OpenRewardWindow(); }); });
}

void CardWindow::OpenRewardWindow()
{
    Main::m_RewardWindow->OpenWindow();
}

bool CardWindow::OpenOwedPick()
{
    int& owed = User().m_Left10CardBuyCnt;
    if (owed <= 0)
        return false;

    // Lowered before opening, because OpenWindow shows the count and may call this method again
    // when its draw is empty.
    --owed;
    OpenWindow(CardWindowOpenType::PriceNormal);
    return true;
}

void CardWindow::ContinueDraw()
{
    // Picks already paid for come first; only when none is left does the automatic toggle press
    // the menu's button again.
    if (!OpenOwedPick() && m_OpenType == CardWindowOpenType::PriceNormal && m_Auto10Enchant->IsOn())
        Main::m_MainMenuWindow->ClickRewardBtnETC();
}

void CardWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;

    m_Hold.Release();
    m_MainPanel->SetActive(false);
    // Only normal bought picks are counted. The 60th one closed saves the user data and starts the
    // count again.
    if (m_OpenType == CardWindowOpenType::PriceNormal && ++m_iSaveCnt >= kBoughtPicksBetweenSaves)
    {
        m_iSaveCnt = 0;
        User().SaveUserData();
    }
    Main::m_StageManager->UpdateUnitMaxSpawnCnt();
    Main::m_StageWindow->UpdateUnitStatUI();
}

void CardWindow::Update()
{
    if (m_isVisible)
        UpdateAutoPass();
}

void CardWindow::UpdateAutoPass()
{
    // Switching the toggle off pauses the countdown; it does not start over.
    if (!m_AutoPassActiveOnce || !(IsBought() ? m_AutoPassTogglex10 : m_AutoPassToggle)->IsOn())
        return;

    m_AutoPassLeftTime -= Time::kFixedStep;
    // The gauge fills as time runs out: with 0.75 of 3 seconds left it stands at 0.75.
    m_AutoPassGauge->SetValue(1 - m_AutoPassLeftTime / fPassTime);
    // The first slot holds the card that sorted first, so that is the one taken automatically.
    if (m_AutoPassLeftTime < 0 && m_CardSlot[0]->IsActiveInHierarchy())
        m_CardSlot[0]->ClickCard();
}

void CardListWindow::OpenWindow()
{
    if (std::exchange(m_isVisible, true))
        return;

    UpdateList();
    m_MainPanel->SetActive(true);
}

void CardListWindow::UpdateList()
{
    // Each line has a fixed card row, set in m_FixCADIndex; `true` makes the slot show totals and
    // ignore taps.
    for (CardSlot* slot : m_SlotList)
        slot->SetType({.pCAD = Tables().Find_CAD_Table(slot->m_FixCADIndex)}, true);
}

void CardListWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;

    Main::m_StageWindow->UpdateStageWindowSkillList();
    m_MainPanel->SetActive(false);
}

} // namespace cobalt
