#include "battle/field/Mine.h"

#include "battle/base/MyCharManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{

constexpr int kStockAboveFloor = 10;
/// The share of a turn that the drone makes in a second, were it not capped at the whole.
constexpr float kTurnRate = 50;

} // namespace

void Mine::Reset()
{
    const int floor = User().m_CurStageIndex;
    if (std::exchange(m_LastFloor, floor) != floor)
        m_LeftDiaCnt = floor + kStockAboveFloor;
    ShowStock();
}

void Mine::GetDia()
{
    --m_LeftDiaCnt;
    ShowStock();
}

void Mine::ShowStock()
{
    m_DiaLeftCntLabel->SetText(std::to_string(m_LeftDiaCnt));
}

void MineDron::Start()
{
    m_MineObj->SetActive(false);
}

void MineDron::Update()
{
    if (!m_Mine->m_Enable)
        return;

    Vec2 origin = Main::m_MyCharManager->Position();
    Vec2 destination = m_Mine->GetNode().Position();
    if (m_ToBase)
        std::swap(origin, destination);

    m_fCurDistance += m_fMoveSpeed * Time::Delta();
    if (const float length = Distance(origin, destination); length > m_fCurDistance)
        FlyTo(origin + (destination - origin) * (m_fCurDistance / length));
    else
        Arrive();
}

void MineDron::FlyTo(Vec2 position)
{
    Node& drone = GetNode();
    m_vLastPos = drone.Position();
    drone.SetPosition(position);

    const Vec2 heading = Normalized(position - m_vLastPos);
    if (heading == Vec2(0))
        return;
    // It is mirrored when it flies to the right, so it always turns as if it flew to the left.
    drone.SetMirrored(heading.x > 0);
    drone.SetRotation(
        BlendRotation(drone.Rotation(), RotationFacing({-std::abs(heading.x), heading.y}), kTurnRate * Time::Delta()));
}

void MineDron::Arrive()
{
    m_fCurDistance = 0;
    m_ToBase = !m_ToBase;

    const bool takesDiamond = m_ToBase && m_Mine->m_LeftDiaCnt > 0;
    m_MineObj->SetActive(takesDiamond);
    if (takesDiamond)
    {
        User().m_Jewel->AddValue(1);
        m_Mine->GetDia();
    }
}

} // namespace cobalt
