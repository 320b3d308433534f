/*
 * Covers the loading of a floor with a picture, and lets the texts outlast it. OpenWindow stops
 * both fades and shows everything at full strength. CloseWindow fades the picture and only marks
 * the texts as waiting; LateUpdate starts their own fade once the talk window is closed.
 */
#include "ui/title/LoadingWindow.h"

#include "battle/stage/BattleMapManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/render/Panel.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Label.h"
#include "ui/story/TalkWindowManager.h"

namespace cobalt
{
int LoadingWindow::NextTip()
{
    // Bad weather has its warning; clear weather one of the hints, never the one of the last load.
    const int weather = int(Main::m_BattleMapManager->m_StageWeatherType);
    if (weather != 0)
        return Msg::WeatherTip + weather;
    // The message at WeatherTip itself, with nothing added, belongs to clear weather and joins the
    // hints.
    std::vector<int> tips{Msg::WeatherTip};
    for (int tip = Msg::FirstClearWeatherTip; tip <= Msg::LastClearWeatherTip; ++tip)
        tips.push_back(tip);
    std::erase(tips, m_LastTip);
    return tips[Random::Index(tips.size())];
}

void LoadingWindow::OpenWindow()
{
    // The fade of the last load may still be running.
    Tween::Cancel(m_MainPanel->GetNode());
    m_MainPanel->SetAlpha(1);

    const int picture = Random::Index(m_LoadingImage.size());
    m_LoadingImage[picture]->SetActive(true);
    // With two pictures, 1 - picture is always the other one.
    m_LoadingImage[1 - picture]->SetActive(false);
    m_DayLabel->SetText(Format(ErrorList::GetErrorText(Msg::LoadingFloor), User().m_CurStageIndex));
    m_LastTip = NextTip();
    m_MessageLabel->SetText(ErrorList::GetErrorText(m_LastTip));

    Tween::Cancel(m_TextPanel->GetNode());
    m_TextPanel->SetAlpha(1);
    m_TextPanel->SetActive(true);
    m_TextsWait = false;
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void LoadingWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    m_MainPanel->Fade(1, 0, 1).OnComplete([this] { m_MainPanel->SetActive(false); });
    m_TextsWait = true;
}

void LoadingWindow::LateUpdate()
{
    // There is work only while the texts wait or can still be seen.
    if (!m_TextsWait && !m_TextPanel->GetNode().IsActive())
        return;
    // A story that opens while they fade sends them back to waiting.
    if (Main::m_TalkWindowManager->m_isVisible)
    {
        // While the loading picture is up, a story does not hide the texts.
        if (!m_isVisible)
        {
            Tween::Cancel(m_TextPanel->GetNode());
            m_TextPanel->SetActive(false);
            m_TextsWait = true;
        }
        return;
    }
    // The exchange lets the fade start once; without it every frame would begin a new one.
    if (!std::exchange(m_TextsWait, false))
        return;
    m_TextPanel->SetActive(true);
    m_TextPanel->Fade(1, 0, 1).OnComplete([this] { m_TextPanel->SetActive(false); });
}
} // namespace cobalt
