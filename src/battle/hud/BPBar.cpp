/*
 * Works out from the server time how many battle points have fallen due, grants them, and fills
 * the gauge towards the next one.
 */
#include "battle/hud/BPBar.h"

#include "battle/hud/HudTiming.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/widgets/ProgressBar.h"

#include <cmath>

namespace cobalt
{
namespace
{
constexpr double kSecondsAPoint = 300;
/// At exactly this many points the gauge is full, and no more come by themselves.
constexpr int kRestingPoints = 5;
} // namespace

void BPBar::Update()
{
    if (!RefreshIsDue(m_fUpdateTime, 1))
        return;
    UserData& user = User();
    if (Main::m_ServerTime == 0 || user.m_CurBP == kRestingPoints)
    {
        m_BPGauge->SetValue(1);
        return;
    }

    const double waited = std::trunc(Main::m_ServerTime - user.m_LastGetBPTime);
    const double towardNext = std::fmod(waited, kSecondsAPoint);
    m_BPGauge->SetValue(towardNext / kSecondsAPoint);
    if (waited > kSecondsAPoint)
    {
        // The remainder is carried over: 750 seconds grant 2 points and leave 150, half a gauge.
        user.m_LastGetBPTime = Main::m_ServerTime - towardNext;
        // The cap comes before the cast, so a very long wait cannot overflow the int.
        user.AddBattlePoint(int(std::min<double>(waited / kSecondsAPoint, UserData::kMostBattlePoints)));
    }
}
} // namespace cobalt
