/*
 * Runs the options panel. The two sound switches live in m_OptionState, which OpenWindow copies
 * into the toggles and each switch click writes back, passes to the sound manager and saves as one
 * line of text. LoadOptionStateFile therefore has to run before the panel opens, or the toggles
 * show the defaults. While the panel is visible, Update counts down to the next ticket
 * advertisement from the same figure that ClickAdsBtn checks. The remaining clicks hand over to
 * other windows or to the platform.
 */
#include "ui/options/OptionWindow.h"

#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/FileIO.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/StateString.h"
#include "core/UserData.h"
#include "economy/ads/AdmobRewardAds.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/shops/ShopWindows.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "modes/rankings/StageRankingWindow.h"
#include "ui/account/AccountWindows.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/Notices.h"
#include "ui/options/LanguageSelectWindow.h"
#include "ui/title/IntroWindow.h"

namespace cobalt
{
namespace
{
constexpr std::string_view kStateFile = "OptionState";
constexpr double kSecondsBetweenAds = 60;

double SecondsUntilNextAd()
{
    // Zero or less means that an advertisement may be shown. With the last one at 1000 and the
    // server's time at 1045 it returns 15.
    return User().m_LastGetAdsTime + kSecondsBetweenAds - Main::m_ServerTime;
}
} // namespace

void OptionWindow::OpenWindow()
{
    if (m_isVisible)
        return;
    ShowMessage(*m_IDLabel, Msg::TransferId, User().m_RecomCode);
    ShowMessage(*m_CodeLabel, Msg::TransferCode, User().m_Code);
    m_SoundToggle->SetOn(GetOptionOnOffState(OptionTypeIndex::SoundFx));
    m_BGMToggle->SetOn(GetOptionOnOffState(OptionTypeIndex::BGM));
    m_PanelShowManager->Show();
    m_isVisible = true;
}

void OptionWindow::CloseWindow()
{
    // The exchange lowers the flag and tells its old value, so closing a closed panel does not
    // hide it a second time.
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager->Hide();
}

void OptionWindow::Update()
{
    // The visibility test comes first, so the refresh timer stands still while the panel is
    // closed.
    if (!m_isVisible || (m_AdsLeftUIUpdateTime -= Time::Delta()) > 0)
        return;
    m_AdsLeftUIUpdateTime = 1;

    // The cast cuts towards zero: 59.4 seconds read 0:0:59, and the label stays at 0:0:0 until the
    // wait is a full second over. From then on the value is -1 and the text is blank.
    const auto left = static_cast<int64_t>(std::max(SecondsUntilNextAd(), -1.0));
    m_ShowAdsLeftTimeLabel->SetText(left < 0 ? "" : Format("{0}:{1}:{2}", left / 3600, left % 3600 / 60, left % 60));
}

void OptionWindow::LoadOptionStateFile()
{
    try
    {
        if (const std::optional<std::string> line = Main::m_FileIO->readStringFromFile(kStateFile))
        {
            const std::vector<std::string_view> items = Split(*line, ',');
            // With fewer than two items at() throws before anything is assigned, so a short line
            // cannot leave one switch changed and the other not. A stored number other than 1
            // reads as off.
            m_OptionState = {ParseNumber<int>(items.at(0)), ParseNumber<int>(items.at(1))};
        }
    }
    catch (const std::exception&)
    {
        Log::Line("the file OptionState is damaged; the sound switches keep their defaults");
    }
}

void OptionWindow::SaveOptionState()
{
    Main::m_FileIO->writeStringToFile(GetOptionStateString(), kStateFile);
}

std::string OptionWindow::GetOptionStateString() const
{
    return StateString::Write(m_OptionState);
}

void OptionWindow::ClickBgm()
{
    // The bool is stored as 1 or 0, the form that GetOptionOnOffState compares with.
    m_OptionState[size_t(OptionTypeIndex::BGM)] = m_BGMToggle->IsOn();
    Main::m_SFXManager->ActiveBGM(m_BGMToggle->IsOn());
    SaveOptionState();
}

void OptionWindow::ClickSound()
{
    m_OptionState[size_t(OptionTypeIndex::SoundFx)] = m_SoundToggle->IsOn();
    Main::m_SFXManager->ActiveAmbi(m_SoundToggle->IsOn());
    SaveOptionState();
}

void OptionWindow::ClickAdsBtn()
{
    if (SecondsUntilNextAd() > 0)
    {
        ShowMessageBox(Msg::AdCoolingDown);
        return;
    }
    Main::m_AdmobRewardAds->ShowRewardAds(AdsType::Ticket);
}

void OptionWindow::ClickMailBox()
{
    Main::m_MailBoxWindow->OpenWindow();
}

void OptionWindow::ClickDayReward()
{
    Main::m_DayRewardWindow->OpenWindow();
    CloseWindow();
}

void OptionWindow::ClickStageRankingBtn()
{
    Main::m_StageRankingWindow->OpenWindow();
}

void OptionWindow::ClickRubyShopBtn()
{
    Main::m_RubyShopWindow->OpenWindow();
}

void OptionWindow::ClickRecom()
{
    Main::m_FriendCodeWindow->OpenWindow();
}

void OptionWindow::ClickShowIntro()
{
    CloseWindow();
    Main::m_IntroWindow->OpenWindow();
}

void OptionWindow::ClickChangeNickNameBtn()
{
    Main::m_CreateNickNameWindow->OpenWindow();
}

void OptionWindow::ClickEmailBtn()
{
    User().m_LastGetAdsTime = Main::m_ServerTime;
    Main::m_SendMessageWindow->OpenWindow();
}

void OptionWindow::ClickSelectLanguageBtn()
{
    Main::m_LanguageSelectWindow->OpenWindow();
}

void OptionWindow::ClickReset()
{
    Main::m_AccountResetWindow->OpenWindow();
}

void OptionWindow::ClickCafeBtn()
{
    const Platform& platform = Application::Current().platform;
    platform.open(platform.settings.fanSite);
}
} // namespace cobalt
