#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widget.h"

namespace cobalt
{
/// Scrolls a content node up and down by drag, fling and wheel. The content hangs from the view's top edge, and is as
/// high as the Grid on it, if it has one. A Panel on the same node does the clipping.
class ScrollView final : public Control
{
public:
    ScrollView(Vec2 size, Node& content) : Control(size), m_Content(content) { Apply(); }

    Node& Content() const { return *m_Content; }
    void SetContentHeight(float height) { m_ContentHeight = height; }

    /// A widget at the view's edge that is sized and moved to show where the view is.
    void SetThumb(Widget& thumb) { m_Thumb = thumb; }

    /// How far the view is from the top, in units.
    float Offset() const { return m_Offset; }
    void ScrollTo(float offset);
    void ResetPosition() { ScrollTo(0); }
    void ScrollToEnd() { ScrollTo(INFINITY); }

    /// Scrolls so that a node of the content is as near the middle as it can be.
    void Reveal(const Node& node);

private:
    friend class Input;

    bool KeepsDrags() const override { return true; }
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 movement) override;
    void LateUpdate() override;

    void OnWheel(float notches);
    float Range();
    void Apply();

    Ref<Node> m_Content;
    Ref<Widget> m_Thumb;
    float m_ContentHeight = 0;
    float m_Offset = 0;
    /// Units a second.
    float m_Velocity = 0;
    float m_DraggedThisFrame = 0;
    bool m_IsHeld = false;
};
} // namespace cobalt
