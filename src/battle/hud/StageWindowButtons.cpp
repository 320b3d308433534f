// The buttons of the HUD that steer the stage, its time and its camera.

#include "battle/hud/StageWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/HudTiming.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/Storefront.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "ui/messages/MessageBoxManager.h"

#include <algorithm>

namespace cobalt
{
namespace
{
/// The battle camera's size at each step of the zoom.
constexpr std::array kZoomSizes{4.f, 3.f, 2.f, 1.5f};

constexpr float kHighSpeed = 2;
constexpr float kSpeedTimeRefreshSeconds = 0.5f;
constexpr float kSecondsAnHour = 3600;
constexpr float kRecoveryCheckSeconds = 0.25f;
constexpr float kRecoveryBelowShare = 0.5f;
} // namespace

void StageWindow::ClickBossSpawnBtn()
{
    Main::m_StageManager->SetStageType(StageType::Normal_Boss);
    m_NormalBossBtnObj->SetActive(false);
    Main::m_StageManager->SetState(STAGESTATE::SPAWN_NBOSS);
}

void StageWindow::ClickLobbyBtn()
{
    SetPaused(false);
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}

void StageWindow::ClickRetry()
{
    SetPaused(false);
    // A floor starts with its waves, also when its boss had been called.
    StageManager& stage = *Main::m_StageManager;
    stage.Load(stage.IsTowerFloor() ? StageType::Normal : stage.m_StageType);
}

void StageWindow::ClickTimeOverNormalStageBtn()
{
    Main::m_StageManager->Load(StageType::Normal);
}

void StageWindow::ClickResetBtn()
{
    StageManager& stage = *Main::m_StageManager;
    // A fallen base stays fallen while its run's result is on its way.
    if (!stage.IsRunEnding())
        Main::m_MyCharManager->m_Stat->ResetStatValue();
    // A mode's run that is left half-way by this button is given up and told, as by the menu's.
    stage.LeaveForTower();
}

void StageWindow::ClickZoomBtn()
{
    m_iZoom = (m_iZoom + 1) % int(kZoomSizes.size());
    Main::m_StageManager->m_BattleCamera->SetSize(kZoomSizes[m_iZoom]);
}

void StageWindow::ClickPauseBtn()
{
    SetPaused(!m_isPause);
    if (!m_isPause)
        GameSpeed::Set(1);
}

void StageWindow::SetPaused(bool paused)
{
    m_isPause = paused;
    m_PausePanel->SetActive(paused);
    if (paused)
        m_PauseHold.Hold();
    else
        m_PauseHold.Release();
}

void StageWindow::ClickVizMoveToggleBtn()
{
    bool& autoMove = Main::m_MyCharManager->m_VIzAutoMove;
    autoMove = !autoMove;
}

void StageWindow::ClickCharDPSUI()
{
    m_CharDPSUIRoot2->SetActive(!m_CharDPSUIRoot2->IsActive());
}

void StageWindow::Click3SpeedBtn()
{
    // A new player has none of the time yet, and is asked for the advertisement rather than given a frame of it.
    if (User().m_fSppedAdsTime <= 0)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::SpeedAds,
                                               ErrorList::GetErrorText(Msg::SpeedAdQuestion));
    else
        Click3SpeedBtnPay();
}

void StageWindow::Click3SpeedBtnPay()
{
    GameSpeed::Set(GameSpeed::Get() == 1 && !m_isPause ? kHighSpeed : 1);
    SetPaused(false);
}

void StageWindow::UpdateSpeedBtnShow()
{
    const bool hasPaid = std::ranges::any_of(Tables().m_SHT, [](const ShopTable& row) { return row.m_BuyCnt > 0; });
    User().m_isPayOnce = hasPaid;
    m_SpedBtnNor->SetActive(!hasPaid);
    m_SpedBtnPay->SetActive(hasPaid);
}

void StageWindow::UpdateAutoBuff()
{
    if (!RefreshIsDue(m_UpdateAutoBuffUpdatTime, kSpeedTimeRefreshSeconds))
        return;
    const float left = User().m_fSppedAdsTime;
    const int seconds = int(std::fmod(left, kSecondsAnHour));
    m_LeftAdsSpeedBuffTimeLabel->SetText(left > 0 ? Format("{0}:{1:00}", seconds / 60, seconds % 60) : "");
}

void StageWindow::ClickAdsHPRecvBtn()
{
    // A second tap, before the box covers the button, must not queue a second box.
    if (m_RecoveryHold.IsHeld())
        return;
    m_fSaveTimeScale2 = GameSpeed::Get();
    m_RecoveryHold.Hold();
    Main::m_MessageBoxManager->Add_Message(GameMessageType::AdsHPRecv,
                                           ErrorList::GetErrorText(Msg::RecoveryAdQuestion));
}

void StageWindow::ResumeAfterRecoveryBox()
{
    GameSpeed::Set(m_fSaveTimeScale2);
    m_RecoveryHold.Release();
}

void StageWindow::UpdateHPRecvBtn()
{
    // A fallen base is past repair.
    if (Main::m_MyCharManager->m_isDie)
        m_HPRecvBtnObj->SetActive(false);
    const Advertising& advertising = *Application::Current().platform.advertising;
    if (!Main::m_StageManager->IsPlaying() || !advertising.IsLoaded(Advertising::Kind::Rewarded) ||
        !RefreshIsDue(mHPRecvBtnUpdateTime, kRecoveryCheckSeconds))
        return;

    const MyStat& stat = *Main::m_MyCharManager->m_Stat;
    const auto share = float(stat.m_CurHP / stat.m_MaxHP);
    const bool isHurt = share < kRecoveryBelowShare && share != 0;
    if (!isHurt)
        m_HPRecvBtnObj->SetActive(false);
    else if (std::exchange(m_HpRecvObjShowOnce, false))
        m_HPRecvBtnObj->SetActive(true);
}
} // namespace cobalt
