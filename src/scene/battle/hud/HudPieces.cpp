/*
 * Supplies the shared measures and small parts from which the HUD's layouts are put together.
 * Field turns the header's constants into a box, and EdgePlace stacks button places along that
 * box's sides. A button made in such a place is then dressed with icon and words, and its plate
 * can carry a mark. Looks that follow some state go through KeepFresh, which attaches a component
 * that calls back each frame.
 */
#include "scene/battle/hud/HudLayout.h"

namespace cobalt::hud
{
namespace
{
constexpr Vec2 kEdgeButton{84, 80};
constexpr float kEdgeGap = 6;

class Refresher final : public Component
{
public:
    explicit Refresher(std::function<void()> refresh) : m_Refresh(std::move(refresh)) {}

private:
    // Runs late in the frame, after the ordinary updates, so it sees the state that they have just
    // set. An inactive node gets no call, so a refresher must not sit on the node that it hides.
    void LateUpdate() override { m_Refresh(); }

    std::function<void()> m_Refresh;
};
} // namespace

Box Field(Node& node)
{
    return Box(node, {kScreenSize.x - 2 * kSideMargin, kFieldTop - kFieldBottom})
        .Inset(0, 6)
        .Moved({0, (kFieldTop + kFieldBottom) / 2});
}

Box EdgePlace(Node& node, Edge edge, int row)
{
    const auto side = static_cast<float>(edge);
    // The edge's value serves as a sign: it picks the side and pushes the button 4 units outward,
    // half of the side margin. Rows go down by 80 + 6, so row 2 lies 172 below the top.
    return Field(node).Anchored({side, 1}, kEdgeButton).Moved({side * 4, -float(row) * (kEdgeButton.y + kEdgeGap)});
}

Box DressEdgeButton(const Box& face, std::string_view icon, Caption words)
{
    const Box plate = face.Anchored({0, 1}, {64, 64});
    plate.AddSprite("ui_plate");
    plate.Inset(6).Moved({0, 1}).AddSprite(icon);
    face.Anchored({0, -1}, {face.Size().x, 24}).AddLabel(theme::Overlay.Sized(18), words);
    return plate;
}

Node& AddMark(const Box& box)
{
    const Box dot = box.Anchored({1, 1}, {22, 22}).Moved({4, 4}).HiddenGroup("Mark");
    dot.AddSprite("ui_badge");
    return dot.GetNode();
}

std::pair<Toggle&, Box> AddBareToggle(const Box& place, std::string name)
{
    const Box whole = place.Group("Toggle");
    const Box face = whole.Group("Face");
    auto& toggle = whole.GetNode().Add<Toggle>(place.Size());
    toggle.SetName(std::move(name));
    // The face is a node of its own within the toggle, so what callers draw on it stays apart from
    // the node that takes the touch.
    toggle.SetFace(face.GetNode());
    return {toggle, face};
}

void KeepFresh(Node& node, std::function<void()> refresh)
{
    node.Add<Refresher>(std::move(refresh));
}
} // namespace cobalt::hud
