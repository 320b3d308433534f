/*
 * Shows one page of hero stats at a time and sells levels for gold. A purchase goes from StatSlot
 * to the page's table row, then to the hero's computed stats, and last to
 * StatWindow::UpdateWindow(), which redraws the page and adds up its levels. That sum is what
 * NextSTLBtn() checks, so it must be fresh whenever levels or the page change. UpdateWindow()
 * needs a current page, which the first OpenWindow() sets.
 */
#include "progression/stats/StatWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/ValueController.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/HeroTexts.h"
#include "progression/hero/MyCharStatWindow.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
// Null for a page that doesn't exist, so it serves both as a lookup and as the test for a next
// page.
StatListTable* Page(int index)
{
    const Table<StatListTable>& pages = Tables().m_SLT;
    return pages.Contains(index) ? pages[index] : nullptr;
}
} // namespace

// The array's order is the slot order of the page's lists: slot 0 is attack, slot 10 is
// m_MaxCriDam. Reordering it would show the wrong maxima without any error. Slots -1 and 11 give
// 0.
float StatWindow::MaxValue(const StatListTable& page, int slot)
{
    const float maxima[] = {page.m_MaxATKStat,   page.m_MaxHPStat,   page.m_MaxHPReStat, page.m_MaxMPStat,
                            page.m_MaxMPReStat,  page.m_MaxGoldStat, page.m_MaxExpStat,  page.m_MaxSkillCoolStat,
                            page.m_MaxMoveSpeed, page.m_MaxCriPer,   page.m_MaxCriDam};
    return slot >= 0 && slot < int(std::size(maxima)) ? maxima[slot] : 0;
}

void StatSlot::SetData(StatListTable& page, int slot)
{
    m_pSLT = &page;
    m_iSlotIndex = slot;
    m_pSTA = Tables().Find_STA_Table(page.m_StatIndexList.at(slot));
    m_NameLabel->SetText(m_pSTA->m_StatName.Current());
    m_IconSprite->SetSprite(m_pSTA->m_IconFileName);
    const int level = page.m_CurLevel.at(slot);
    ShowMessage(*m_LevelLabel, Msg::LevelTag, level);
    // Past the eleven stats there is no maximum to show.
    if (slot <= 10)
    {
        // The value grows evenly with the level: a maximum of 60 at level 12 gives 60 / 30 * 12,
        // shown as "24.0 / 60.0". Level 0 shows 0.
        const float most = StatWindow::MaxValue(page, slot);
        m_StatLabel->SetText(Format("{0:F1} / {1:F1}", most / kHighestLevel * level, most));
    }
}

// Both refusals come before any change, so a refused press costs no gold. The level is a reference
// into the table row, and raising it changes the page itself. Gold equal to the price is enough.
void StatSlot::ClickUpgradeBtn()
{
    int& level = m_pSLT->m_CurLevel.at(m_iSlotIndex);
    if (level >= kHighestLevel)
    {
        ShowToast(HeroMsg::StatAtMax);
        return;
    }
    ValueController& gold = *User().m_Gold;
    if (gold.m_Value < m_pSLT->m_LevelUpPrice)
    {
        ShowToast(Msg::NotEnoughGold);
        return;
    }
    gold.AddValue(-m_pSLT->m_LevelUpPrice);
    ++level;
    // Switched off and on again so that the effect restarts when it is still showing from the
    // level before.
    m_Effect->SetActive(false);
    m_Effect->SetActive(true);
    SetData(*m_pSLT, m_iSlotIndex);
    // The hero's stats are worked out before the window is redrawn, since UpdateWindow() also
    // refreshes the hero's stat texts.
    Main::m_MyCharManager->m_Stat->CalcuateCharStat();
    Main::m_StatWindow->UpdateWindow();
    Log::Line("press");
}

void StatSlot::ClickUpgradeBtnRelease()
{
    Log::Line("release");
}

void StatWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    // Page 0 is chosen at the first opening only; later the window returns to the page last shown.
    // Page 0 must exist, as UpdateWindow() dereferences it.
    if (std::exchange(m_FirstOpenWindow, false))
        m_pCurSLT = Page(0);
    // A level-up leaves its effect node active, so without this old effects would show again on
    // opening.
    for (const Ref<StatSlot>& slot : m_StatSlot)
        slot->m_Effect->SetActive(false);
    UpdateWindow();
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void StatWindow::CloseWindow()
{
    if (!m_isVisible)
        return;
    m_PanelShowManager->Hide();
    m_isVisible = false;
}

void StatWindow::UpdateWindow()
{
    StatListTable& page = *m_pCurSLT;
    // Counted afresh each time, so repeated calls don't add up. Levels 30, 30 and 12 give 72.
    m_iClearStatCnt = 0;
    for (int i = 0; i < int(page.m_StatIndexList.size()) && i < int(m_StatSlot.size()); ++i)
    {
        // -1 marks a slot with no stat; its level isn't counted.
        if (page.m_StatIndexList[i] == -1)
            continue;
        m_StatSlot[i]->SetData(page, i);
        m_iClearStatCnt += page.m_CurLevel.at(i);
    }
    m_MasterStatCntLabel->SetText(Format("{0}/{1}", m_iClearStatCnt, page.m_MasterCnt));
    m_StatNameLabel->SetText(page.m_StatListName.Current());
    m_LevelUpPriceLabel->SetText(CommonFuctions::GetMoneyString(page.m_LevelUpPrice));
    m_BonusStatLabel->SetText(Format("{0} {1} +{2}", ErrorList::GetErrorText(Msg::MasteryBonus),
                                     Tables().Find_STA_Table(page.m_MasterBonusStatIndex)->m_StatName.Current(),
                                     page.m_masterBonusValue));
    m_PreSTLBtn->SetActive(page.m_index != 0);
    // Shown whenever a next page exists, even before this one is mastered; NextSTLBtn() then
    // explains the refusal.
    m_NextSTLBtn->SetActive(Page(page.m_index + 1) != nullptr);
    for (const Ref<MyCharStatText>& text : m_StatText)
        text->SetData();
}

void StatWindow::ShowPage(int index)
{
    // The buttons are hidden where there is no such page; a tap that comes anyway changes nothing.
    if (StatListTable* page = Page(index))
    {
        m_pCurSLT = page;
        UpdateWindow();
    }
}

// Uses the sum from the last UpdateWindow(). Reaching the mastery count exactly is enough; going
// back has no such condition.
void StatWindow::NextSTLBtn()
{
    if (m_iClearStatCnt < m_pCurSLT->m_MasterCnt)
    {
        ShowToast(Msg::MasterPageFirst);
        return;
    }
    ShowPage(m_pCurSLT->m_index + 1);
}

void StatWindow::PreSTLBtn()
{
    ShowPage(m_pCurSLT->m_index - 1);
}
} // namespace cobalt
