// The buttons of the menu that lead to other windows.

#include "ui/menu/MainMenuWindow.h"

#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "progression/cards/CardWindow.h"
#include "ui/messages/Notices.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
namespace
{
constexpr int kHighestTurretLevel = 300;
constexpr int kHighestHomeLevel = 23;
} // namespace

template <class Window>
void MainMenuWindow::ToggleWindow(Window& window)
{
    if (window.m_isVisible)
    {
        window.CloseWindow();
        return;
    }
    HideAllWindow();
    window.OpenWindow();
}

void MainMenuWindow::ClickMyCharStatBtn()
{
    //@MyCharStatWindow ToggleWindow(*Main::m_MyCharStatWindow);
}

void MainMenuWindow::ClickMyCharBtn()
{
    //@MyCharWindow ToggleWindow(*Main::m_MyCharWindow);
}

void MainMenuWindow::ClickMyPetBtn()
{
    //@MyPetSettingWindow ToggleWindow(*Main::m_MyPetSettingWindow);
}

void MainMenuWindow::ClickSummonBtn()
{
    //@GotchaWindow ToggleWindow(*Main::m_GotchaWindow);
}

void MainMenuWindow::ClickStatBtn()
{
    //@StatWindow ToggleWindow(*Main::m_StatWindow);
}

void MainMenuWindow::ClickPassiveBtn()
{
    //@MyPassiveSkillWindow ToggleWindow(*Main::m_MyPassiveSkillWindow);
}

void MainMenuWindow::ClickMakingBtn()
{
    //@MakingWindow ToggleWindow(*Main::m_MakingWindow);
}

void MainMenuWindow::ClickTicketBtn()
{
    //@ChangeTicketWindow ToggleWindow(*Main::m_ChangeTicketWindow);
}

void MainMenuWindow::ClickRelicBtn()
{
    //@RelicListWindow ToggleWindow(*Main::m_RelicListWindow);
}

void MainMenuWindow::ClickGoldBtn()
{
    //@ChangeGoldWindow ToggleWindow(*Main::m_ChangeGoldWindow);
}

void MainMenuWindow::ClickTowerBtn()
{
    //@TowerWindow ToggleWindow(*Main::m_TowerWindow);
}

void MainMenuWindow::ClickPvPBtn()
{
    //@PvPRankingWindow ToggleWindow(*Main::m_PvPRankingWindow);
}

void MainMenuWindow::ClickSpecialBossDungeonBtn()
{
    //@SpecialBossStageListWindow ToggleWindow(*Main::m_SpecialBossStageListWindow);
}

void MainMenuWindow::ClickTotalPvPBtn()
{
    //@TotalPvPRankingWindow ToggleWindow(*Main::m_TotalPvPRankingWindow);
}

void MainMenuWindow::ClickStageRankingBtn()
{
    //@StageRankingWindow ToggleWindow(*Main::m_StageRankingWindow);
}

void MainMenuWindow::ClickInfinityDungeonBtn()
{
    //@InfinityDungeonRankingWindow ToggleWindow(*Main::m_InfinityDungeonRankingWindow);
}

void MainMenuWindow::ClickDPSDungeonBtn()
{
    //@DPSDungeonRankingWindow ToggleWindow(*Main::m_DPSDungeonRankingWindow);
}

void MainMenuWindow::ClickDefenceTowerBtn()
{
    //@DefenceTowerRankingWindow ToggleWindow(*Main::m_DefenceTowerRankingWindow);
}

void MainMenuWindow::ClickQuestBtn()
{
    //@QuestWindow ToggleWindow(*Main::m_QuestWindow);
}

void MainMenuWindow::ClickOptionBtn()
{
    ToggleWindow(*Main::m_OptionWindow);
}

void MainMenuWindow::ClickRubyShopBtn()
{
    //@RubyShopWindow ToggleWindow(*Main::m_RubyShopWindow);
}

void MainMenuWindow::ClickMailBox()
{
    //@MailBoxWindow ToggleWindow(*Main::m_MailBoxWindow);
}

void MainMenuWindow::ClickShopBtn()
{
    //@GotchaShopWindow,EventShopWindow,RubyShopWindow if (Main::m_GotchaShopWindow->m_isVisible || Main::m_EventShopWindow->m_isVisible || Main::m_RubyShopWindow->m_isVisible) { Main::m_GotchaShopWindow->CloseWindow(); Main::m_EventShopWindow->CloseWindow(); Main::m_RubyShopWindow->CloseWindow(); return; }
    HideAllWindow();
    //@GotchaShopWindow Main::m_GotchaShopWindow->OpenWindow();
}

void MainMenuWindow::ClickMyEquipBtn()
{
    //@MyEquipWindow Main::m_MyEquipWindow->OpenWindow();
}

void MainMenuWindow::ClickMyWeaponBtn()
{
    //@MyWeaponWindow Main::m_MyWeaponWindow->OpenWindow();
}

void MainMenuWindow::ClickSkillBtn()
{
    //@MySkillSettingWindow Main::m_MySkillSettingWindow->OpenWindow();
}

void MainMenuWindow::ClickCardListBtn()
{
    Main::m_CardListWindow->OpenWindow();
}

void MainMenuWindow::ClickAddonBtn()
{
    //@AddonListSlot,AddonSettingWindow Main::m_AddonSettingWindow->OpenWindow();
}

void MainMenuWindow::ClickItemShopBtn()
{
    //@EventShopWindow Main::m_EventShopWindow->OpenWindow();
}

void MainMenuWindow::ClickDayMission()
{
    //@DayMissionRewardWindow Main::m_DayMissionRewardWindow->OpenWindow();
}

void MainMenuWindow::ClickStageClearReward()
{
    //@FloorRewardWindow Main::m_FloorRewardWindow->OpenWindow();
}

void MainMenuWindow::ClickItemInvenBtn()
{
    //@ItemInvenWindow Main::m_ItemInvenWindow->OpenWindow();
}

void MainMenuWindow::ClickChatBtn()
{
    //@NormalChatting_Window Main::m_NormalChatting_Window->OpenWindow();
}

void MainMenuWindow::ClickbeginnerBtn()
{
    //@SpecialItemWindow Main::m_SpecialItemWindow->OpenWindow(Tables().Find_SHT_Table(kBeginnerSet));
}

void MainMenuWindow::ClickTurretShopBtn()
{
    if (User().m_TurretLevel >= kHighestTurretLevel)
        ShowToast(Msg::AlreadyMaxLevel);
    //@TurretWindow else Main::m_TurretWindow->OpenWindow();
}

void MainMenuWindow::ClickHomeShopBtn()
{
    if (User().m_HomeLevel >= kHighestHomeLevel)
        ShowToast(Msg::AlreadyMaxLevel);
}
} // namespace cobalt
