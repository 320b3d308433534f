// The buttons of the menu that lead to other windows.

#include "ui/menu/MainMenuWindow.h"

#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/exchange/Exchanges.h"
#include "economy/items/Inventory.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/QuestWindow.h"
#include "economy/shops/OfferWindows.h"
#include "economy/shops/ShopWindows.h"
#include "economy/summons/GotchaWindow.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "modes/rankings/StageRankingWindow.h"
#include "progression/AddonSettingWindow.h"
#include "progression/cards/CardWindow.h"
#include "progression/gear/GearWindows.h"
#include "progression/hero/MyCharStatWindow.h"
#include "progression/learning/PassiveWindows.h"
#include "progression/learning/PetWindows.h"
#include "progression/learning/SkillWindows.h"
#include "progression/learning/TowerWindows.h"
#include "progression/relics/RelicWindows.h"
#include "progression/stats/StatWindow.h"
#include "ui/chat/NormalChatting_Window.h"
#include "ui/messages/Notices.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
namespace
{
constexpr int kHighestHomeLevel = 23;
} // namespace

// Makes a menu button work as a switch: a press closes the window if it is open, and otherwise
// clears the others away and opens it. Window may be any type that has m_isVisible, CloseWindow
// and an OpenWindow that needs no arguments; no common base is required. The body is in this
// source file, so new callers belong here too.
template <class Window>
void MainMenuWindow::ToggleWindow(Window& window)
{
    // Tested before HideAllWindow. If that call closed this window first, the flag would read
    // false and the press would open it again instead of closing it.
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
    // The pointer in Main is dereferenced at once, here and in the handlers below, so the windows
    // must be in place before a button can be pressed.
    ToggleWindow(*Main::m_MyCharStatWindow);
}

void MainMenuWindow::ClickMyCharBtn()
{
    //@MyCharWindow ToggleWindow(*Main::m_MyCharWindow);
}

void MainMenuWindow::ClickMyPetBtn()
{
    ToggleWindow(*Main::m_MyPetSettingWindow);
}

void MainMenuWindow::ClickSummonBtn()
{
    ToggleWindow(*Main::m_GotchaWindow);
}

void MainMenuWindow::ClickStatBtn()
{
    ToggleWindow(*Main::m_StatWindow);
}

void MainMenuWindow::ClickPassiveBtn()
{
    ToggleWindow(*Main::m_MyPassiveSkillWindow);
}

void MainMenuWindow::ClickMakingBtn()
{
    ToggleWindow(*Main::m_MakingWindow);
}

void MainMenuWindow::ClickTicketBtn()
{
    ToggleWindow(*Main::m_ChangeTicketWindow);
}

void MainMenuWindow::ClickRelicBtn()
{
    ToggleWindow(*Main::m_RelicListWindow);
}

void MainMenuWindow::ClickGoldBtn()
{
    ToggleWindow(*Main::m_ChangeGoldWindow);
}

void MainMenuWindow::ClickTowerBtn()
{
    ToggleWindow(*Main::m_TowerWindow);
}

void MainMenuWindow::ClickPvPBtn()
{
    ToggleWindow(*Main::m_PvPRankingWindow);
}

void MainMenuWindow::ClickSpecialBossDungeonBtn()
{
    ToggleWindow(*Main::m_SpecialBossStageListWindow);
}

void MainMenuWindow::ClickTotalPvPBtn()
{
    ToggleWindow(*Main::m_TotalPvPRankingWindow);
}

void MainMenuWindow::ClickStageRankingBtn()
{
    ToggleWindow(*Main::m_StageRankingWindow);
}

void MainMenuWindow::ClickInfinityDungeonBtn()
{
    ToggleWindow(*Main::m_InfinityDungeonRankingWindow);
}

void MainMenuWindow::ClickDPSDungeonBtn()
{
    ToggleWindow(*Main::m_DPSDungeonRankingWindow);
}

void MainMenuWindow::ClickDefenceTowerBtn()
{
    ToggleWindow(*Main::m_DefenceTowerRankingWindow);
}

void MainMenuWindow::ClickQuestBtn()
{
    ToggleWindow(*Main::m_QuestWindow);
}

void MainMenuWindow::ClickOptionBtn()
{
    ToggleWindow(*Main::m_OptionWindow);
}

void MainMenuWindow::ClickRubyShopBtn()
{
    // This window also belongs to the group that ClickShopBtn closes, so once open it can be shut
    // from either button.
    ToggleWindow(*Main::m_RubyShopWindow);
}

void MainMenuWindow::ClickMailBox()
{
    ToggleWindow(*Main::m_MailBoxWindow);
}

void MainMenuWindow::ClickShopBtn()
{
    // One button stands for three windows, so ToggleWindow does not fit. With only
    // m_RubyShopWindow open, for example, the press closes it and stops there; m_GotchaShopWindow
    // comes up only when none of the three is open.
    if (Main::m_GotchaShopWindow->m_isVisible || Main::m_EventShopWindow->m_isVisible ||
        Main::m_RubyShopWindow->m_isVisible)
    {
        // All three are closed whichever of them was open, so CloseWindow has to put up with a
        // window that is already closed.
        Main::m_GotchaShopWindow->CloseWindow();
        Main::m_EventShopWindow->CloseWindow();
        Main::m_RubyShopWindow->CloseWindow();
        return;
    }
    HideAllWindow();
    Main::m_GotchaShopWindow->OpenWindow();
}

void MainMenuWindow::ClickMyEquipBtn()
{
    // From here to ClickChatBtn the windows are opened directly. Nothing else is hidden first, and
    // a second press calls OpenWindow again instead of closing the window.
    Main::m_MyEquipWindow->OpenWindow();
}

void MainMenuWindow::ClickMyWeaponBtn()
{
    Main::m_MyWeaponWindow->OpenWindow();
}

void MainMenuWindow::ClickSkillBtn()
{
    Main::m_MySkillSettingWindow->OpenWindow();
}

void MainMenuWindow::ClickCardListBtn()
{
    Main::m_CardListWindow->OpenWindow();
}

void MainMenuWindow::ClickAddonBtn()
{
    Main::m_AddonSettingWindow->OpenWindow();
}

void MainMenuWindow::ClickItemShopBtn()
{
    // Opened this way, the window still counts for ClickShopBtn, whose next press closes it
    // instead of opening m_GotchaShopWindow.
    Main::m_EventShopWindow->OpenWindow();
}

void MainMenuWindow::ClickDayMission()
{
    Main::m_DayMissionRewardWindow->OpenWindow();
}

void MainMenuWindow::ClickStageClearReward()
{
    Main::m_FloorRewardWindow->OpenWindow();
}

void MainMenuWindow::ClickItemInvenBtn()
{
    Main::m_ItemInvenWindow->OpenWindow();
}

void MainMenuWindow::ClickChatBtn()
{
    Main::m_NormalChatting_Window->OpenWindow();
}

void MainMenuWindow::ClickbeginnerBtn()
{
    // The table must have an entry for kBeginnerSet, because the result of the search is
    // dereferenced without a test.
    Main::m_SpecialItemWindow->OpenWindow(*Tables().Find_SHT_Table(kBeginnerSet));
}

void MainMenuWindow::ClickTurretShopBtn()
{
    // At the top level the player gets a toast in place of the window. The comparison also covers
    // a level above the limit.
    if (User().m_TurretLevel >= TurretWindow::kMaxLevel)
        ShowToast(Msg::AlreadyMaxLevel);
    else
        Main::m_TurretWindow->OpenWindow();
}

void MainMenuWindow::ClickHomeShopBtn()
{
    if (User().m_HomeLevel >= kHighestHomeLevel)
        ShowToast(Msg::AlreadyMaxLevel);
}
} // namespace cobalt
