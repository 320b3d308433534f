/*
 * Scrolls the content by an offset from its top. Input reports presses, drags and wheel turns,
 * which change only the offset and the velocity; LateUpdate then glides or measures the speed, and
 * Apply limits the offset and places content and thumb.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
/// A fling loses all but 1/e of its speed in this many seconds.
constexpr float kGlideSeconds = 0.25f;
constexpr float kStopSpeed = 8;
constexpr float kWheelNotch = 130;
constexpr float kShortestThumb = 40;
} // namespace

void ScrollView::ScrollTo(float offset)
{
    m_Velocity = 0;
    m_Offset = offset;
    Apply();
}

void ScrollView::Reveal(const Node& node)
{
    // Called for its effect: it lays out the grid, so that the node's position below is up to
    // date.
    Range();
    const float depth = -m_Content->WorldTransform().Inverse().Apply(node.WorldPosition()).y;
    ScrollTo(depth - Size().y / 2);
}

void ScrollView::OnPress(bool pressed)
{
    m_IsHeld = pressed;
    if (pressed)
        m_Velocity = 0;
}

void ScrollView::OnDrag(Vec2 movement)
{
    m_Offset += movement.y;
    m_DraggedThisFrame += movement.y;
}

void ScrollView::OnWheel(float notches)
{
    // A glide covers about its speed times kGlideSeconds: one notch adds 520 units a second, and
    // so about 130 units.
    m_Velocity -= notches * kWheelNotch / kGlideSeconds;
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(m_DraggedThisFrame, 0);
    // The drag has already moved the offset, so here its speed is only measured. Averaging with
    // the last value smooths the fling that follows the release.
    if (m_IsHeld && seconds > 0)
        m_Velocity = (m_Velocity + dragged / seconds) / 2;
    else
    {
        m_Offset += m_Velocity * seconds;
        m_Velocity = std::abs(m_Velocity) < kStopSpeed ? 0 : m_Velocity * std::exp(-seconds / kGlideSeconds);
    }
    Apply();
}

float ScrollView::Range()
{
    if (Grid* grid = m_Content->Get<Grid>())
    {
        grid->Reposition();
        m_ContentHeight = grid->Height();
    }
    return std::max(m_ContentHeight - Size().y, 0.f);
}

void ScrollView::Apply()
{
    const float range = Range(), height = Size().y;
    if (m_Offset < 0 || m_Offset > range)
    {
        // ScrollToEnd relies on this to turn infinity into the range.
        m_Offset = std::clamp(m_Offset, 0.f, range);
        m_Velocity = 0;
    }
    m_Content->SetY(height / 2 + m_Offset);

    if (!m_Thumb)
        return;
    m_Thumb->SetActive(range > 0);
    if (range > 0)
    {
        const float length = std::max(height * height / m_ContentHeight, kShortestThumb);
        m_Thumb->SetSize({m_Thumb->Size().x, length});
        // A view 400 high on content of 1600 has a thumb of 100, which runs from 150 down to -150.
        m_Thumb->GetNode().SetY((height - length) * (0.5f - m_Offset / range));
    }
}
} // namespace cobalt
