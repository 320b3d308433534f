#pragma once

#include "core/GameSpeed.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cobalt
{

class Camera;

/// Marks the layers of one map.
class BattleMap final : public Component
{
public:
    void UpdateMapSize() {}

    bool TestMode = false;
    Ref<Node> m_CameraRoot;
    Ref<Node> m_Sky;
    Ref<Node> m_middle;
    Ref<Node> m_ground;
    int m_iCurSize = 0;
};

/// Holds the camera's rig, and gives each load its weather and ambience.
class BattleMapManager final : public Component
{
public:
    static constexpr int kNoWeather = 0;
    static constexpr int kRain = 4;
    static constexpr int kLastWeather = 6;

    void CreateDayWeather();
    /// Shows that weather's effect alone.
    void SetWeather(int type);

    void InitGUI() { m_InitGUI = true; }
    void ResetMapSize() {}
    void UpdateMapSize() {}
    void SetBattleMap(Node& /*map*/) {}

    void BattleTimeStop(float /*_DelayTime*/) { StopTime(); }
    void StopTime();
    void BattleTimeRelease();
    /// Jolts the rig to that height and back.
    void ShockCamera(float _Value);
    void HitMoveEndEvent();

    bool m_InitGUI = false;
    Ref<Node> m_BattleMovingCamera;
    Ref<Camera> m_BattleCamera;
    int m_StageWeatherType = kNoWeather;
    /// By weather type.
    std::vector<Ref<Node>> m_StageWeatherEffect;
    /// The time scale at the last stop.
    float fSaveTimeScale = 0;
    /// Seconds of fighting until the rain is next heard.
    float fWeatherUpdateTime = 30;

private:
    void Update() override;

    TimeHold m_Hold;
};

} // namespace cobalt
