/*
 * Plays a panel's entrance as tweens that feed a changing value into the step methods, then starts
 * the loops that keep it moving. BringIn activates the node and starts Appear, which waits out the
 * delay, makes sure the home is known, puts the panel in its starting pose and starts the tweens
 * of the chosen style. The tween started through RunLast leads to BringEnd, which starts the turn,
 * swing, beat, wobble or blink. Positions and sizes are reckoned from what init saved, so init
 * must run before anything else moves the node.
 */
#include "ui/framework/Trellis_MyPanelManager.h"

#include "engine/platform/Log.h"
#include "engine/render/Panel.h"

namespace cobalt
{
namespace
{
using enum enum_Actions;
using Self = Trellis_MyPanelManager;

constexpr float kUsualSeconds = 0.25f;
/// How far from home a slide and a slow pass start, in screens.
constexpr float kSlideDistance = 1.55f;
constexpr float kPassDistance = 2.4f;
constexpr float kInverseScale = 1.5f;
constexpr float kExtraScale = 1.2f;

/// The delay before a beat's first half: a pause after every `count` beats.
float PauseBefore(int& done, int count, float pause)
{
    // With a count of 2, the first two beats find done at 0 and 1 and start at once. The third
    // finds 2, sets it back to 0 and waits, and so does every second beat after it.
    if (done < count)
        return 0;
    done = 0;
    return pause;
}
} // namespace

void Trellis_MyPanelManager::Start()
{
    // Read before init sets the flag. If Appear has already run, the panel is not brought in a
    // second time.
    const bool isFirst = !m_init;
    init();
    if (isFirst && m_PlayOnStart)
        BringIn();
}

void Trellis_MyPanelManager::Update()
{
    // An ease such as OutBack can carry alpha past 1. The field is pulled back into range because
    // the next fade starts from it.
    alpha = std::clamp(alpha, 0.f, 1.f);
}

void Trellis_MyPanelManager::init()
{
    if (std::exchange(m_init, true))
        return;

    const Node& node = GetNode();
    m_TransformRootStartPos = node.WorldPosition();
    m_UIPanel = node.Get<Panel>();
    // Comes after m_UIPanel is taken, for without it changeAlpha would set the field and leave the
    // panel visible.
    changeAlpha(0);
    m_SaveLocalPos = node.Position();
    m_StartLocalScale = node.Scale();
    ResetToStart();
}

void Trellis_MyPanelManager::ResetToStart()
{
    const Vec2 home = m_SaveLocalPos;
    // Plus one starts the panel right of or above its home, minus one left of or below it. With a
    // home x of 100 and a screen 1000 wide, Left starts at 100 - 1550 = -1450, while
    // LeftToRightCenterSlow starts at -2300 and leaves at 2500.
    const float side = m_CurAction == Right || m_CurAction == Top || m_CurAction == RightToLeftCenterSlow ? 1 : -1;
    switch (m_CurAction)
    {
    case DisableAlpha:
    case Alpha:
        break;
    case Left:
    case Right:
        MoveAction(m_TargetPos = home.x + side * kSlideDistance * kScreenSize.x);
        break;
    case Top:
    case Bottom:
        MoveAction(m_TargetPos = home.y + side * kSlideDistance * kScreenSize.y);
        break;
    case X:
    case Y:
    case XY:
        ScaleAction(0.001f);
        break;
    case XYInverse:
        ScaleAction(kInverseScale);
        break;
    case XYExplo:
        ScaleAction(1);
        break;
    case LeftToRightCenterSlow:
    case RightToLeftCenterSlow:
        MoveAction(m_TargetPos = home.x + side * kPassDistance * kScreenSize.x);
        m_EndPos = home.x - side * kPassDistance * kScreenSize.x;
        break;
    }
}

void Trellis_MyPanelManager::BringIn()
{
    // Ends the endless loops of an earlier appearance before the new delay begins.
    TableTween::Stop(GetNode());
    SetActive(true);
    m_DismissComplete = false;
    StartTask(Appear());
}

void Trellis_MyPanelManager::Dismiss()
{
    SetActive(false);
}

Task Trellis_MyPanelManager::Appear()
{
    co_await WaitSeconds(m_StartDelay);
    // Does nothing if Start came first. Either way the home is saved before ResetToStart moves the
    // panel away from it.
    init();
    m_isOpen = true;
    ResetToStart();
    // Stops once more, because a tween started during the delay, say by BringInAction, would pull
    // against the entrance.
    TableTween::Stop(GetNode());
    StartTweens();
}

void Trellis_MyPanelManager::StartTweens()
{
    const bool isSideways = m_CurAction == Left || m_CurAction == Right;
    switch (m_CurAction)
    {
    case DisableAlpha:
    case Alpha:
        // DisableAlpha is the same fade in a tenth of a second. Starting at the current alpha
        // keeps a panel that is already opaque from blinking out when it is brought in again.
        RunLast(&Self::changeAlpha, {alpha, 1, m_CurAction == Alpha ? 1.25f : 0.1f, 0, Ease::InOutQuart});
        break;
    case Left:
    case Right:
    case Top:
    case Bottom:
    {
        const float seconds = isSideways ? m_LeftRightTopBottomMoveSpeed : kUsualSeconds;
        const float home = isSideways ? m_SaveLocalPos.x : m_SaveLocalPos.y;
        Run(&Self::MoveAction, {m_TargetPos, home, seconds, 0, Ease::InOutQuart});
        RunLast(&Self::changeAlpha, {alpha, 1, seconds, 0, Ease::InOutQuart});
        break;
    }
    case X:
    case Y:
    case XY:
        Run(&Self::ScaleAction, {0.01f, 1, kUsualSeconds, 0, Ease::InOutQuart});
        RunLast(&Self::changeAlpha, {alpha, 1, kUsualSeconds, 0, Ease::OutBack});
        break;
    case XYInverse:
        Run(&Self::ScaleAction, {kInverseScale, 1, kUsualSeconds, 0, Ease::InCirc});
        RunLast(&Self::changeAlpha, {0, 1, kUsualSeconds});
        break;
    case XYExplo:
        // The fade below waits 0.1 seconds, so the panel has to be made opaque by hand for the
        // start of the burst.
        changeAlpha(1);
        Run(&Self::changeAlpha, {1, 0, m_ExploTime, 0.1f, Ease::OutExpo});
        RunLast(&Self::ScaleAction, {1, m_ExploSize, m_ExploTime, 0, Ease::InOutQuart});
        break;
    case LeftToRightCenterSlow:
    case RightToLeftCenterSlow:
        PassAcross(m_CurAction == LeftToRightCenterSlow ? 1 : -1);
        break;
    }
}

void Trellis_MyPanelManager::PassAcross(float direction)
{
    constexpr float kDrift = 50, kRushSeconds = 0.6f, kDriftSeconds = 2;
    const float before = m_SaveLocalPos.x - direction * kDrift, after = m_SaveLocalPos.x + direction * kDrift;
    changeAlpha(1);
    // The three tweens start together and are put in sequence by their delays. With a home x of 0
    // and direction 1, the panel reaches -50 at 0.6 seconds, drifts to 50 by 2.6 and is at
    // m_EndPos by 3.2. A changed length must be carried into the later delays.
    Run(&Self::MoveAction, {m_TargetPos, before, kRushSeconds, 0, Ease::InCirc});
    Run(&Self::MoveAction, {before, after, kDriftSeconds, kRushSeconds});
    RunLast(&Self::MoveAction, {after, m_EndPos, kRushSeconds, kRushSeconds + kDriftSeconds, Ease::OutCirc});
}

void Trellis_MyPanelManager::BringEnd()
{
    Node& node = GetNode();
    if (m_AutoDismiss)
        Dismiss();
    // Each round of the loop starts again from the first angle, so only whole turns, like the
    // default -360, join without a jump.
    if (m_Rotation)
        TableTween{.time = m_RotationSpeed, .loop = LoopMode::Loop}.RotateTo(node, node.Rotation() + m_RotationDir);
    if (m_PingPong)
    {
        node.SetPosition(m_SaveLocalPos);
        TableTween{.time = m_PingPongMoveTime, .loop = LoopMode::PingPong}.MoveTo(
            node, m_SaveLocalPos + Vec2(0, m_PingPongMoveRange));
    }
    if (m_HeartBeat)
        HeartBeat(true);
    if (m_Dalang)
        Dalang(true);

    // The bursting blink restarts each round at full alpha and normal size; the plain one fades
    // out and back.
    if (m_Blink && m_BlickScaleExplo)
    {
        Run(&Self::changeAlpha,
            {1, m_BlinkingMinAlpha, m_BlinkingTime, m_BlinkingDelayTime, Ease::InCirc, LoopMode::Loop});
        Run(&Self::ScaleAction, {1, m_ExploSize, m_BlinkingTime, m_BlinkingDelayTime, Ease::InCirc, LoopMode::Loop});
    }
    else if (m_Blink)
        Run(&Self::changeAlpha,
            {1, m_BlinkingMinAlpha, m_BlinkingTime, m_BlinkingDelayTime, Ease::InOutQuart, LoopMode::PingPong});

    // These styles finish with the panel faded or off the screen, so the node is put away instead
    // of staying active.
    if (m_CurAction == XYExplo || m_CurAction == LeftToRightCenterSlow || m_CurAction == RightToLeftCenterSlow)
        Dismiss();
}

void Trellis_MyPanelManager::HeartBeat(bool swells)
{
    // Each half starts the other when it completes, until the node's tweens are stopped. Only a
    // swell can wait, so the pause falls at normal size. By default two beats take 4 * 0.15 = 0.6
    // seconds, then comes a rest of one second.
    const float delay = swells ? PauseBefore(m_HeartBeatCnt, m_HeartBeatCount, m_HeartBeatDelay) : 0;
    m_HeartBeatCnt += !swells;
    TableTween{.time = m_HeartBeatTime, .delay = delay, .onComplete = [this, swells] { HeartBeat(!swells); }}.ScaleTo(
        GetNode(), Vec2(swells ? m_HeartBeatMaxScale : 1));
}

void Trellis_MyPanelManager::Dalang(bool leans)
{
    const float delay = leans ? PauseBefore(m_DalangCnt, m_DalangCount, m_DalangDelay) : 0;
    m_DalangCnt += !leans;
    TableTween{.time = m_DalangTime, .delay = delay, .onComplete = [this, leans] { Dalang(!leans); }}.RotateTo(
        GetNode(), leans ? m_DalangMaxScale : 0);
}

void Trellis_MyPanelManager::BringInAction()
{
    if (m_InBringAction == enum_InBring_Actions::None)
        return;
    constexpr float kRisesFrom = -79, kSeconds = 0.5f;
    const bool rises = m_InBringAction == enum_InBring_Actions::Up;
    const float home = m_SaveLocalPos.y, to = home + (rises ? m_InBring_MoveLength : -m_InBring_MoveLength);
    // Up starts at a fixed height, Down at home. With a home y of 10 and a length of 2, Up goes
    // from -79 to 12 and Down from 10 to 8.
    Run(&Self::MoveActionInBring,
        {rises ? kRisesFrom : home, to, kSeconds, m_BringInActionStartDelay, Ease::OutElastic});
    Run(&Self::ScaleActionInBring, {1, kExtraScale, kSeconds, m_BringInActionStartDelay, Ease::InOutQuart});
}

void Trellis_MyPanelManager::DismissInAction()
{
    if (m_InBringAction == enum_InBring_Actions::None)
        return;
    const float offset = m_InBringAction == enum_InBring_Actions::Up ? m_InBring_MoveLength : -m_InBring_MoveLength;
    // Starts where BringInAction ends, not where the panel is now, so a call before that motion is
    // over makes the panel jump.
    Run(&Self::MoveActionInBring, {m_SaveLocalPos.y + offset, m_SaveLocalPos.y, kUsualSeconds, 0, Ease::InOutQuart});
    Run(&Self::ScaleActionInBring, {kExtraScale, 1, kUsualSeconds, 0, Ease::InOutQuart});
}

void Trellis_MyPanelManager::ScaleEnd()
{
    GetNode().SetScale(1);
    Log::Line("ScaleEnd 2");
}

void Trellis_MyPanelManager::Disable()
{
    TableTween::Stop(GetNode());
    m_DismissComplete = true;
}

void Trellis_MyPanelManager::changeAlpha(float value)
{
    alpha = value;
    if (m_UIPanel)
        m_UIPanel->SetAlpha(value);
}

void Trellis_MyPanelManager::MoveAction(float value)
{
    if (m_CurAction == Top || m_CurAction == Bottom)
        GetNode().SetY(value);
    else
        GetNode().SetX(value);
}

void Trellis_MyPanelManager::ScaleAction(float value)
{
    Vec2 scale = m_StartLocalScale * value;
    // The single-axis styles leave the other axis at its present scale, but a bursting blink grows
    // on both.
    if (m_CurAction == X && !m_BlickScaleExplo)
        scale.y = GetNode().Scale().y;
    else if (m_CurAction == Y && !m_BlickScaleExplo)
        scale.x = GetNode().Scale().x;
    GetNode().SetScale(scale);

    if (m_TransformRoot)
    {
        // The scale doubles as the share of the way flown: at 0.25 the panel is a quarter of the
        // way from m_TransformRoot to its own saved place. Capping it at 1 keeps a burst to 3 from
        // flying past.
        const float share = value > 0.999f ? 1 : std::max(value, 0.f);
        GetNode().SetWorldPosition(glm::mix(m_TransformRoot->WorldPosition(), m_TransformRootStartPos, share));
    }
}

void Trellis_MyPanelManager::MoveActionInBring(float value)
{
    GetNode().SetY(value);
}

void Trellis_MyPanelManager::ScaleActionInBring(float value)
{
    GetNode().SetScale(m_StartLocalScale * value);
}

void Trellis_MyPanelManager::Run(Step step, TableTween tween)
{
    tween.onUpdate = [this, step](float value) { (this->*step)(value); };
    tween.ValueTo(GetNode());
}

void Trellis_MyPanelManager::RunLast(Step step, TableTween tween)
{
    // Each style sends exactly one tween through here; a second would run BringEnd twice and
    // double the beat and wobble chains.
    tween.onComplete = [this] { BringEnd(); };
    Run(step, std::move(tween));
}
} // namespace cobalt
