/*
 * Sells tower stat levels and turret upgrades for jewels. Each tower slot reads and writes its
 * levels in the user data; a click or a held button leads to the same purchase, and the window's
 * Update drives the repeats while it is open. The turret window previews the row after the current
 * level, and an upgrade pays that row's price, refreshes the turret and the hero's stats, then
 * closes.
 */
#include "progression/learning/TowerWindows.h"

#include "battle/base/MainTurretManager.h"
#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "progression/learning/LearnLevel.h"
#include "ui/framework/PlainWindow.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
// Spacing of the towers in the saved level list: tower 2 starts at entry 10, and the stat is added
// to that.
constexpr int kLevelsPerTower = 5;
constexpr int kModelRaise = 3;
} // namespace

// Returns a reference into the user data, so raising it changes the saved level directly. An index
// beyond the list throws, because at() checks it.
int& TowerListSlot::Level(Stat stat) const
{
    return User().m_TowerLevel.at(size_t(m_ArrayIndex * kLevelsPerTower + stat));
}

void TowerListSlot::UpdateWindow()
{
    const int attack = Level(kAttack), speed = Level(kSpeed), range = Level(kRange);
    // The texts are worked out from the levels: attack level 3 gives 40 percent, speed level 5
    // gives 0.95 seconds and range level 3 gives 230.
    m_ATKLabel->SetText(Format(ErrorList::GetErrorText(LearnMsg::TowerAttack), 10 * attack + 10));
    m_ASLabel->SetText(Format(ErrorList::GetErrorText(LearnMsg::TowerSpeed), 1 - 0.01 * speed));
    m_RangeLabel->SetText(Format(ErrorList::GetErrorText(LearnMsg::TowerRange), 10 * range + 200));
    m_ATKLvLabel->SetText(LevelTagText(attack) + "/" + std::to_string(kMaxLevel[kAttack]));
    m_ASLvLabel->SetText(LevelTagText(speed) + "/" + std::to_string(kMaxLevel[kSpeed]));
    m_RangeLvLabel->SetText(LevelTagText(range) + "/" + std::to_string(kMaxLevel[kRange]));
}

void TowerListSlot::LevelUp(Stat stat)
{
    int& level = Level(stat);
    // Jewels are checked before the top level, so a player short of jewels gets that message even
    // at the top. Either refusal releases the button, so that holding it does not repeat the
    // message.
    if (User().m_Jewel->m_Value < kLevelPrice)
    {
        ShowToast(Msg::NotEnoughJewels);
        m_AutoLevelUp[stat].Release();
        return;
    }
    if (level >= kMaxLevel[stat])
    {
        ShowToast(LearnMsg::AtMaxLevel);
        m_AutoLevelUp[stat].Release();
        return;
    }
    ++level;
    User().m_Jewel->AddValue(-kLevelPrice);
    UpdateWindow();
}

void TowerListSlot::ClickLvUp(Stat stat)
{
    if (m_AutoLevelUp[stat].TakesClick())
        LevelUp(stat);
}

void TowerListSlot::UpdateHeld()
{
    // Each stat has its own held button, and a repeat goes through the same checks and payment as
    // a click.
    for (int stat = kAttack; stat < kStats; ++stat)
    {
        if (m_AutoLevelUp[size_t(stat)].Repeats())
            LevelUp(Stat(stat));
    }
}

void TowerWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    UpdateWindow();
    OpenPlainly(*this);
}

void TowerWindow::CloseWindow()
{
    if (!ClosePlainly(*this))
        return;
    // Lets go of every button, so that a hold cut short by closing does not go on buying at the
    // next opening.
    for (TowerListSlot* slot : m_TowerListSlot)
    {
        for (HeldButton& button : slot->m_AutoLevelUp)
            button.Release();
    }
}

void TowerWindow::UpdateWindow()
{
    for (TowerListSlot* slot : m_TowerListSlot)
        slot->UpdateWindow();
}

void TowerWindow::Update()
{
    if (!m_isVisible)
        return;
    for (TowerListSlot* slot : m_TowerListSlot)
        slot->UpdateHeld();
}

void TurretWindow::OpenWindow()
{
    UpdateWindow();
    OpenPlainly(*this);
}

void TurretWindow::UpdateWindow()
{
    // Looks up the row of the next level: at turret level 0 it shows row 1, with that row's model,
    // price and bonuses.
    m_pTUR = Tables().Find_TUR_Table(User().m_TurretLevel + 1);
    // The previous preview goes first; otherwise models would pile up under the root with each
    // opening.
    Trellis_IDManager::ClearSubObj(*m_HomeModelingRoot);
    Node& model = Templates::Instantiate(m_pTUR->m_Modeling, *m_HomeModelingRoot);
    for (Renderer* renderer : model.GetAllInChildren<Renderer>())
    {
        // Adding the same amount to every part keeps their order among themselves: 0 and 1 become
        // 3 and 4.
        renderer->SetOrder(renderer->Order() + kModelRaise);
        renderer->SetLayer(SortingLayer::UI);
    }
    m_PriceLabel->SetText(Format("{0:N0}", m_pTUR->m_iNeedPrice));
    m_ExplainLabel->SetText(Format(ErrorList::GetErrorText(Msg::TurretExplain), m_pTUR->m_Name.Current(),
                                   m_pTUR->m_AddATKPer, m_pTUR->m_AddHPPer, m_pTUR->m_AddASPer));
}

void TurretWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void TurretWindow::ClickUpgradeBtn()
{
    UserData& user = User();
    if (user.m_TurretLevel >= kMaxLevel)
    {
        ShowToast(Msg::AlreadyMaxLevel);
        return;
    }
    // This only checks the balance and reports a shortage; the jewels are taken further down.
    if (!m_pTUR || !HasJewelsOrToast(m_pTUR->m_iNeedPrice))
        return;
    // Raised before the turret and the stats are refreshed, so that they can work from the new
    // level. m_pTUR still points at the row being bought, since only UpdateWindow changes it, so
    // the price taken is the one shown.
    ++user.m_TurretLevel;
    Main::m_MainTurretManager->init();
    user.m_Jewel->AddValue(-m_pTUR->m_iNeedPrice);
    Main::m_MyCharManager->UpdateMyTurStatUI();
    Main::m_MyCharManager->m_Stat->CalcuateCharStat();
    CloseWindow();
}
} // namespace cobalt
