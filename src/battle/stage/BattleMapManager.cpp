/*
 * Rolls the weather and picks the ambience for a load, repeats the rain sound during play, and
 * holds or releases battle time. It also jolts the camera's rig, which comes to rest at height 0.
 */
#include "battle/stage/BattleMapManager.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
namespace
{

constexpr int kWeatherPercent = 20;
constexpr float kShockSeconds = 0.25f;

} // namespace

void BattleMapManager::CreateDayWeather()
{
    // One load in five gets weather, picked from types 1 to 6.
    const int weather = Random::Range(0, 100) < kWeatherPercent ? Random::Range(1, kLastWeather + 1) : kNoWeather;

    SFXManager& sounds = *Main::m_SFXManager;
    if (weather == kRain)
    {
        sounds.PlaySound("rainday");
        sounds.PlayAmbiSound("ambi_rain2", 0.1f);
    }
    else if (User().m_CurMapIndex == 1)
        sounds.PlayAmbiSound("ambi_dark", 0.02f);
    else
        sounds.PlayAmbiSound("ambi_hall", 0.1f);

    SetWeather(Main::m_StageManager->m_StageType == StageType::Normal ? weather : kNoWeather);
}

void BattleMapManager::SetWeather(int type)
{
    m_StageWeatherType = type;
    // The index is the weather type, so showing one effect hides the one before; slot 0 stands for
    // no weather.
    for (int i = 0; i < std::ssize(m_StageWeatherEffect); ++i)
        m_StageWeatherEffect[i]->SetActive(i == type);
}

void BattleMapManager::Update()
{
    // The subtraction sits behind the playing test, so the wait stands still outside play.
    if (!Main::m_StageManager->IsPlaying() || (fWeatherUpdateTime -= Time::Delta()) > 0)
        return;

    fWeatherUpdateTime = float(Random::Range(10, 30));
    if (m_StageWeatherType == kRain)
        Main::m_SFXManager->PlaySound("rainday");
}

void BattleMapManager::StopTime()
{
    // Read before the hold is taken, as the hold may change the scale.
    fSaveTimeScale = Time::Scale();
    m_Hold.Hold();
}

void BattleMapManager::BattleTimeRelease()
{
    Tween::Cancel(GetNode());
    m_Hold.Release();
}

void BattleMapManager::ShockCamera(float _Value)
{
    // The tween ends at _Value, not at rest, so its completion must set the height back to 0.
    Tween::MoveY(*m_BattleMovingCamera, _Value, kShockSeconds).Eased(Ease::InElastic).OnComplete([this] {
        HitMoveEndEvent();
    });
}

void BattleMapManager::HitMoveEndEvent()
{
    m_BattleMovingCamera->SetY(0);
}

} // namespace cobalt
