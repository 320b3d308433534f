#include "core/BackKey.h"

#include "battle/stage/StageEndWindows.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "economy/rewards/ReInWindow.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/options/LanguageSelectWindow.h"
#include "ui/options/OptionWindow.h"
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
    bool isVisible;
    std::function<void()> act;
};

template <class Window>
Claim Closes(Ref<Window> window)
{
    return {window->m_isVisible, [window] { window->CloseWindow(); }};
}

template <class Window>
Claim Blocks(Ref<Window> window)
{
    return {window->m_isVisible, [] {}};
}

void AskToQuit()
{
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitGame, ErrorList::GetErrorText(Msg::QuitQuestion));
}
} // namespace

void AnswerBackKey()
{
    const Claim claims[] = {
        {Main::m_MessageBoxManager->isShow, [] { Main::m_MessageBoxManager->ClickNo(); }},
        //@EventWindow Closes(Main::m_EventWindow),
        Closes(Main::m_RewardPointWindow),
        //@InfinityDungeonRankingWindow Closes(Main::m_InfinityDungeonRankingWindow),
        //@InfinityDungeon2RankingWindow Closes(Main::m_InfinityDungeon2RankingWindow),
        //@PvPRankingWindow Closes(Main::m_PvPRankingWindow),
        //@MailBoxWindow Closes(Main::m_MailBoxWindow),
        //@QuestWindow Closes(Main::m_QuestWindow),
        //@StoryListWindow Closes(Main::m_StoryListWindow),
        Blocks(Main::m_NormalStageClearWindow),
        //@GameOverWindow Blocks(Main::m_GameOverWindow),
        Blocks(Main::m_LoadingWindow),
        //@SpecialBossGameOverWindow Blocks(Main::m_SpecialBossGameOverWindow),
        Closes(Main::m_LanguageSelectWindow),
        //@CreateNickNameWindow Closes(Main::m_CreateNickNameWindow),
        //@SendMessageWindow Closes(Main::m_SendMessageWindow),
        //@FriendCodeWindow Closes(Main::m_FriendCodeWindow),
        //@FaceBookEventWindow Closes(Main::m_FaceBookEventWindow),
        //@GotchaResultWindow Closes(Main::m_GotchaResultWindow),
        //@GotchaWindow Closes(Main::m_GotchaWindow),
        //@GotchaShopWindow Closes(Main::m_GotchaShopWindow),
        //@EventShopResultWindow Closes(Main::m_EventShopResultWindow),
        //@EventShopWindow Closes(Main::m_EventShopWindow),
        //@RubyShopWindow Closes(Main::m_RubyShopWindow),
        //@StatWindow Closes(Main::m_StatWindow),
        Closes(Main::m_IntroWindow),
        Closes(Main::m_OptionWindow),
        {Main::m_LobbyWindow->m_isVisible, AskToQuit},
    };
    if (const Claim* first = std::ranges::find_if(claims, &Claim::isVisible); first != std::end(claims))
        first->act();
}
} // namespace cobalt
