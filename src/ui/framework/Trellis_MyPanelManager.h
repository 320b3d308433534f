#pragma once

#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"

namespace cobalt
{
class Panel;

/// How a panel appears.
enum class enum_Actions
{
    DisableAlpha,
    Alpha,
    Left,
    Right,
    Top,
    Bottom,
    X,
    Y,
    XY,
    XYInverse,
    XYExplo,
    LeftToRightCenterSlow,
    RightToLeftCenterSlow
};

enum class enum_InBring_Actions
{
    None,
    Up,
    Down
};

/// Makes the panel on its node appear with style, and may keep it moving afterwards. All of it runs in scaled time.
class Trellis_MyPanelManager final : public Component
{
public:
    void BringIn();
    void Dismiss();

    // An extra motion on top of the appearance, and its undoing.
    void BringInAction();
    void DismissInAction();

    void ScaleEnd();
    void Disable();
    void UpdateAlpha() {}
    void UpdateAlphaList() {}

    // The appearance. Times are in seconds.
    enum_Actions m_CurAction = enum_Actions::DisableAlpha;
    bool m_PlayOnStart = false;
    float m_StartDelay = 0;
    float m_LeftRightTopBottomMoveSpeed = 0.25f; ///< The length of the Left and Right styles.
    float m_ExploTime = 0.75f;
    float m_ExploSize = 3;
    Ref<Node> m_TransformRoot; ///< If set, a panel that grows flies out of this node.
    bool m_AutoDismiss = false;

    enum_InBring_Actions m_InBringAction = enum_InBring_Actions::None;
    float m_InBring_MoveLength = 2;
    float m_BringInActionStartDelay = 0;

    // What it does once it is in place.
    bool m_Rotation = false;
    float m_RotationSpeed = 2; ///< Seconds a turn.
    float m_RotationDir = -360;

    bool m_PingPong = false;
    float m_PingPongMoveRange = 2;
    float m_PingPongMoveTime = 2;

    bool m_HeartBeat = false;
    float m_HeartBeatMaxScale = 1.2f;
    float m_HeartBeatTime = 0.15f;
    int m_HeartBeatCount = 2;
    float m_HeartBeatDelay = 1;

    bool m_Dalang = false;        ///< The wobble.
    float m_DalangMaxScale = -10; ///< Degrees.
    float m_DalangTime = 0.05f;
    int m_DalangCount = 3;
    float m_DalangDelay = 1;

    bool m_Blink = false;
    bool m_BlickScaleExplo = false; ///< The blink bursts in size too.
    float m_BlinkingMinAlpha = 0;
    float m_BlinkingTime = 0.25f;
    float m_BlinkingDelayTime = 0.25f;

    // State.
    float alpha = 1;
    bool m_init = false;
    bool m_isOpen = false;
    bool m_DismissComplete = false;
    int m_HeartBeatCnt = 0;
    int m_DalangCnt = 0;
    Ref<Panel> m_UIPanel;
    Vec2 m_SaveLocalPos{0}; ///< The home of every slide.
    Vec2 m_StartLocalScale{1};
    Vec2 m_TransformRootStartPos{0};
    float m_TargetPos = 0; ///< Where a slide starts.
    float m_EndPos = 0;    ///< Where a slow pass leaves.

private:
    using Step = void (Trellis_MyPanelManager::*)(float);

    void Start() override;
    void Update() override;

    /// Takes the panel's home and hides it, the first time only.
    void init();
    void ResetToStart();
    Task Appear();
    void StartTweens();
    void PassAcross(float direction);
    void BringEnd();
    void HeartBeat(bool swells);
    void Dalang(bool leans);

    void changeAlpha(float value);
    void MoveAction(float value);
    void ScaleAction(float value);
    void MoveActionInBring(float value);
    void ScaleActionInBring(float value);

    void Run(Step step, TableTween tween);

    /// The same for the tween whose end is the end of the appearance.
    void RunLast(Step step, TableTween tween);
};
} // namespace cobalt
