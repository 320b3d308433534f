/*
 * Springs a node up to full size each time it is enabled, turns another a little on every update,
 * and builds the sunburst and the ribbon that use these two motions.
 */
#include "scene/theme/Flourishes.h"

#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{

constexpr float kPopStartScale = 0.6f;
constexpr float kPopSeconds = 0.24f;
constexpr float kRayDegreesPerSecond = -14;

class Turning final : public Component
{
    void Update() override
    {
        // Wraps the angle to within one turn: -355 less 14 is -369, which becomes -9.
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + kRayDegreesPerSecond * Time::UnscaledDelta(), 360.f));
    }
};

} // namespace

void PopIn::OnEnable()
{
    // Drops a tween still running from an earlier showing, which would compete for the scale. The
    // small scale is set at once, so it also holds during the delay.
    Tween::Cancel(GetNode());
    GetNode().SetScale(kPopStartScale);
    Tween::Scale(GetNode(), Vec2(1), kPopSeconds).Delay(m_Delay).Eased(Ease::OutBack).Unscaled();
}

void AddSunburst(const Box& place, Color color)
{
    place.AddSprite("ui_sunburst", color).GetNode().Add<Turning>();
}

Label& AddRibbon(const Box& place, const Words& words)
{
    const Box ribbon = place.Centred({600, 120}).Group("Ribbon");
    ribbon.GetNode().Add<PopIn>();
    ribbon.AddSprite("ui_ribbon");
    return ribbon.Centred({420, 64}).Moved({0, 12}).AddLabel(theme::Title.Sized(42), words);
}

} // namespace cobalt
