/*
 * Opens and closes the HUD and fits it to the stage: its panels, title, scenery and chat lines.
 * OpenWindow sets m_isVisible and CloseWindow clears it, and Update does its work only while it is
 * set. The stage manager's m_StageType decides both the panels and the title, so it has to be up
 * to date before UpdateUIPanelStageType and UpdateStageName run. The former also refills the
 * deck's slots, and refreshes the floor and damage rewards on tower floors alone.
 */
#include "battle/hud/StageWindow.h"

#include "battle/stage/StageManager.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/CharListSlot.h"
#include "skills/bar/MyStageSkillManager.h"
#include "ui/chat/NormalChatLine.h"
#include "ui/framework/Trellis_MyPanelManager.h"
#include "ui/menu/MainMenuWindow.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// The floor from which each map may be picked.
constexpr std::array kMapFirstFloors{0, 20, 50, 60, 100, 200, 300, 400};

constexpr int kRankingBackgrounds = 7;
constexpr int kFirstRankingBackground = 7;

/// Showing an effect that is already shown restarts it.
void ShowAfresh(Node& effect, bool show)
{
    effect.SetActive(false);
    effect.SetActive(show);
}
} // namespace

void StageWindow::Awake()
{
    CloseWindow();
}

void StageWindow::Start()
{
    // The chat lines stay hidden until AddNormalChat has something to put in them.
    for (const auto& line : m_NormalCharLine3)
        line->SetActive(false);
}

void StageWindow::Update()
{
    if (!m_isVisible)
        return;
    UpdateHPRecvBtn();
    UpdateAutoBuff();
}

void StageWindow::OpenWindow()
{
    m_NormalBossBtnObj->SetActive(false);
    // The exchange clears the flag as it reads it, so the rank is asked for at the first opening
    // only, and before UpdateStageName puts it in the title.
    if (std::exchange(m_isFirstOpen, false))
        User().GetStageRank();
    Main::m_MyStageSkillManager->UpdateWindow();
    UpdateMissionPanel();
    UpdateStageName();
    m_BeginnerSetBtnObj->SetActive(Tables().Find_SHT_Table(MainMenuWindow::kBeginnerSet)->m_BuyCnt <= 0);
    Main::m_MyStageSkillManager->UpdateDefaultSkillAuttoToggle();
    m_MainPanel->SetActive(true);
    m_isVisible = true;
    UpdateSpeedBtnShow();
}

void StageWindow::CloseWindow()
{
    if (!m_isVisible)
        return;
    // Closing an open HUD also ends a pause. A HUD that is already closed has returned above and
    // leaves the pause alone.
    SetPaused(false);
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void StageWindow::UpdateUIPanelStageType()
{
    using enum StageType;
    const StageType kind = Main::m_StageManager->m_StageType;
    const bool isTower = Main::m_StageManager->IsTowerFloor();
    const bool isMatch = kind == PvP || kind == TotalPvP;

    m_NormalUIRoot->SetActive(isTower);
    m_DealMissionRoot->SetActive(isTower);
    m_RetryBtnObj->SetActive(isTower);
    m_SpecialBossUIRoot->SetActive(kind == SpecialBoss);
    m_RubyDungeonUIRoot->SetActive(kind == RubyDungeon);
    m_PvPUIRoot->SetActive(kind == PvP);
    m_InfinityDungeonUIRoot->SetActive(kind == InfinityDungeon);
    m_DefenceTowerUIRoot->SetActive(kind == DefenceTower);
    m_TotalPvPUIRoot->SetActive(kind == TotalPvP);
    m_DPSUIRoot->SetActive(kind == DPSDungeon);
    // m_CharDPSUIRoot and m_ChrDPSUIRoot are different nodes, a letter apart: for PvP the first is
    // switched on and the second off.
    m_CharDPSUIRoot->SetActive(kind != TotalPvP);
    m_EnemyCharRoot->SetActive(!isMatch);
    m_ChrDPSUIRoot->SetActive(!isMatch);
    m_VizSkillUIRoot->SetActive(!isMatch && kind != DPSDungeon);
    m_LeftTimeObjRoot->SetActive(false);
    if (kind == TotalPvP)
        m_TotalPvPCharRoot->SetActive(true);

    InitDPSCharListSlot();
    if (isTower)
    {
        UpdateDealMissionUI();
        UpdateStageMissionUI();
    }
}

void StageWindow::InitDPSCharListSlot()
{
    for (int k = 0; k < kDeckSize; ++k)
    {
        // All decks lie end to end in one list, kDeckSize entries each, so slot 3 of deck 2 is
        // entry 23, both counted from 0. The list must reach to the end of the selected deck, or
        // at() throws.
        CHTTable* character =
            Tables().Find_CHT_Table(User().m_CharDeckList.at(User().m_SelectedCharDeckIndex * kDeckSize + k));
        // An entry that matches no character hides its slot, and SetData is skipped.
        m_DPSCharListSlot[k]->SetActive(character != nullptr);
        if (character)
            m_DPSCharListSlot[k]->SetData(character);
    }
}

void StageWindow::UpdateStageName()
{
    const StageManager& stage = *Main::m_StageManager;
    Label& title = *m_StageNameLabel;
    switch (stage.m_StageType)
    {
    case StageType::Normal:
    case StageType::Normal_Boss:
        ShowMessage(title, Msg::FloorTitle, User().m_CurStageIndex, User().m_StageRank);
        break;
    case StageType::SpecialBoss:
        // Without a current boss neither branch runs, and the title keeps its earlier text.
        if (const SpecialBossTable* boss = stage.m_CurSBT; boss && boss->HasBest())
            ShowMessage(title, Msg::SpecialBossTitle, boss->m_CurClearLevel, boss->m_ClearMaxLevel);
        else if (boss)
            ShowMessage(title, Msg::SpecialBossTitleNoBest, boss->m_CurClearLevel);
        break;
    case StageType::RubyDungeon:
        ShowMessage(title, Msg::JewelCaveTitle, stage.m_RubyDungeonCurLevel);
        break;
    case StageType::PvP:
        ShowMessage(title, Msg::PvPTitle);
        break;
    case StageType::InfinityDungeon:
        ShowMessage(title, Msg::InfinityTitle, stage.m_InfinityDungeonCurLevel);
        break;
    case StageType::DefenceTower:
        ShowMessage(title, Msg::DefenceTowerTitle, stage.m_DefenceTowerCurLevel);
        break;
    // Kinds without a case, such as TotalPvP, keep the earlier title too.
    default:
        break;
    }
}

void StageWindow::ChangeStageBG()
{
    const auto isUnlocked = [](int firstFloor) { return User().m_CurStageIndex >= firstFloor; };
    // The count can serve as a range of indices because kMapFirstFloors ascends: on floor 55 the
    // floors 0, 20 and 50 pass, so the pick is among the first three maps. m_MapObjList has to
    // follow the same order. The leading 0 keeps one map open from the start.
    const size_t picked = Random::Index(std::ranges::count_if(kMapFirstFloors, isUnlocked));
    const auto& maps = Main::m_StageManager->m_MapObjList;
    for (size_t i = 0; i < maps.size(); ++i)
        maps[i]->SetActive(i == picked);
}

void StageWindow::ChangeRankingBossStageBG()
{
    // The week cycles through bg7 to bg13: week 10 leaves 3, which gives bg10.
    m_BackGroundSprite->SetSprite(Format("bg{0}", User().m_iWeek % kRankingBackgrounds + kFirstRankingBackground));
}

void StageWindow::BackGroundScroll()
{
    // The sprite is widened, not moved: by one screen width for each second of scaled time, at a
    // fixed height.
    m_fBackgroundWidth += kScreenSize.x * Time::Delta();
    m_BackGroundSprite->SetSize({m_fBackgroundWidth, kScreenSize.y});
}

void StageWindow::ShowSnow(bool show)
{
    ShowAfresh(*m_SnowEffect, show);
}

void StageWindow::ShowRain(bool show)
{
    ShowAfresh(*m_RainEffect, show);
}

void StageWindow::CloseBossWarning()
{
    for (const auto& panel : m_BossWarningPanels)
        panel->Dismiss();
    m_BossWarningObj->SetActive(false);
}

void StageWindow::AddNormalChat(const ChatData& chat)
{
    m_ChatList.push_back(chat);
    // One message is added per call, so dropping one is enough to keep the list no longer than the
    // lines. The fourth message pushes out the first.
    if (m_ChatList.size() > m_NormalCharLine3.size())
        m_ChatList.pop_front();
    for (size_t k = 0; k < m_ChatList.size(); ++k)
    {
        m_NormalCharLine3[k]->SetData(m_ChatList[k]);
        m_NormalCharLine3[k]->SetActive(true);
    }
}
} // namespace cobalt
