/*
 * Answers one press of the back key by listing, in a fixed order, what each window would do with
 * it, and running the action of the first that is showing. The list is built afresh on each press
 * from the windows' flags at that moment, so nothing is remembered between presses. Named windows
 * come first, then the frontmost closable one, then the pause panel and the menu's sub-panels, and
 * last the lobby's question about quitting.
 */
#include "core/BackKey.h"

#include "battle/hud/StageWindow.h"
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/QuestWindow.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/shops/OfferWindows.h"
#include "economy/shops/ShopWindows.h"
#include "economy/summons/GotchaResultWindow.h"
#include "economy/summons/GotchaWindow.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "progression/cards/CardWindow.h"
#include "progression/stats/StatWindow.h"
#include "ui/account/AccountWindows.h"
#include "ui/extras/GameOverWindow.h"
#include "ui/framework/WindowCloser.h"
#include "ui/menu/MainMenuWindow.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/options/LanguageSelectWindow.h"
#include "ui/options/OptionWindow.h"
#include "ui/story/StoryListWindow.h"
#include "ui/title/IntroWindow.h"
#include "ui/title/LoadingWindow.h"
#include "ui/title/LobbyWindow.h"

namespace cobalt
{
namespace
{
/// What the back key does while a window is the first visible one.
struct Claim
{
    // Read when the claim is built, so the choice rests on the state before any action has run.
    bool isVisible;
    std::function<void()> act;
};

// The closure keeps its own copy of the Ref, since the parameter is gone by the time the action
// runs.
template <class Window>
Claim Closes(Ref<Window> window)
{
    return {window->m_isVisible, [window] { window->CloseWindow(); }};
}

// An empty action still wins the search. The press is used up here, and nothing lower in the list,
// the quit question included, is reached.
template <class Window>
Claim Blocks(Ref<Window> window)
{
    return {window->m_isVisible, [] {}};
}

// Only raises the question. If the box is showing at the next press, the first claim answers it
// with No.
void AskToQuit()
{
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitGame, ErrorList::GetErrorText(Msg::QuitQuestion));
}
} // namespace

void AnswerBackKey()
{
    // Any other window that the player can close, the frontmost first, before the game ever asks to quit.
    const WindowCloser* topmost = WindowCloser::Topmost();
    MainMenuWindow& menu = *Main::m_MainMenuWindow;
    StageWindow& hud = *Main::m_StageWindow;
    // Position is priority: with the loading window and the option window both visible the press
    // does nothing, but with the mail box and the loading window both visible the mail box closes.
    // Every window named here is dereferenced while the list is built, not just the winning one,
    // so Main::Awake must have published them all before the first press.
    const Claim claims[] = {
        {Main::m_MessageBoxManager->isShow, [] { Main::m_MessageBoxManager->ClickNo(); }},
        // A run's result leads on as its button does, and a card must be picked.
        {Main::m_StageManager->m_ModeResultWindow->m_isVisible,
         [] { Main::m_StageManager->m_ModeResultWindow->ClickEnd(); }},
        Blocks(Main::m_CardWindow),
        Closes(Main::m_EventWindow),
        Closes(Main::m_RewardPointWindow),
        Closes(Main::m_InfinityDungeonRankingWindow),
        Closes(Main::m_InfinityDungeon2RankingWindow),
        Closes(Main::m_PvPRankingWindow),
        Closes(Main::m_MailBoxWindow),
        Closes(Main::m_QuestWindow),
        Closes(Main::m_StoryListWindow),
        Blocks(Main::m_NormalStageClearWindow),
        Blocks(Main::m_GameOverWindow),
        Blocks(Main::m_LoadingWindow),
        Blocks(Main::m_SpecialBossGameOverWindow),
        Closes(Main::m_LanguageSelectWindow),
        Closes(Main::m_CreateNickNameWindow),
        Closes(Main::m_SendMessageWindow),
        Closes(Main::m_FriendCodeWindow),
        Closes(Main::m_FaceBookEventWindow),
        Closes(Main::m_GotchaResultWindow),
        Closes(Main::m_GotchaWindow),
        Closes(Main::m_GotchaShopWindow),
        Closes(Main::m_EventShopResultWindow),
        Closes(Main::m_EventShopWindow),
        Closes(Main::m_RubyShopWindow),
        Closes(Main::m_StatWindow),
        Closes(Main::m_IntroWindow),
        Closes(Main::m_OptionWindow),
        {topmost != nullptr, [topmost] { topmost->Close(); }},
        // Under no window, the pause panel resumes and a raised sub-panel of the menu comes down.
        {hud.m_isVisible && hud.m_isPause, [&hud] { hud.ClickPauseBtn(); }},
        {menu.m_isShowSubBattlePanel || menu.m_isShowSubMenuPanel, [&menu] { menu.HideAllWindow(); }},
        {Main::m_LobbyWindow->m_isVisible, AskToQuit},
    };
    // At most one action runs per press. When no claim is visible the search yields the end of the
    // array and the press has no effect.
    if (const Claim* first = std::ranges::find_if(claims, &Claim::isVisible); first != std::end(claims))
        first->act();
}
} // namespace cobalt
