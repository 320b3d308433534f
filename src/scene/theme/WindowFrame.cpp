/*
 * Builds the common shell of a window: a hidden panel over the whole screen, a backdrop in it,
 * then the frame, title and optional close button. FramelessWindow makes the panel and backdrop,
 * and the WindowFrame constructor starts from its result and finds the backdrop again by its Panel
 * component. What is left of `body` after the header is cut off is the caller's to fill.
 */
#include "scene/theme/WindowFrame.h"

#include "scene/SceneParts.h"
#include "ui/framework/WindowCloser.h"

namespace cobalt
{
namespace
{
constexpr float kTitleHeight = 76;
constexpr float kDimAlpha = 0.74f;
constexpr float kDimSeconds = 0.15f;

/// Dims the screen gently, and puts its window before the others.
class Backdrop final : public Component
{
public:
    Backdrop(Node& window, Fill& dim) : m_Window(window), m_Dim(dim) {}

private:
    void OnEnable() override
    {
        m_Window->SetAsLastSibling();
        const auto dim = [this](float alpha) { m_Dim->SetColor(theme::Ink.Faded(alpha)); };
        // Clears the colour before the tween starts, or a window shown again would flash at the
        // darkness it last reached.
        dim(0);
        Tween::Value(GetNode(), 0, kDimAlpha, kDimSeconds, dim).Unscaled();
    }

    Ref<Node> m_Window;
    Ref<Fill> m_Dim;
};
} // namespace

Box FramelessWindow(Component& window)
{
    const Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    // Large enough to cover the screen wherever the panel slides to.
    const Box backdrop = panel.Centred(kScreenSize * 3.2f).Group("Backdrop");
    backdrop.GetNode()
        .Add<Backdrop>(window.GetNode(), backdrop.Add<Fill>(theme::Ink))
        .GetNode()
        .Add<Control>(backdrop.Size());
    // The WindowFrame constructor looks for this Panel among the children to fill its `backdrop`.
    backdrop.GetNode().Add<Panel>();
    return panel;
}

TapGuard& AddTapGuard(const Box& panel)
{
    auto& guard = panel.GetNode().Add<TapGuard>();
    // Made under the panel after the window's controls, so it lies over them once shown. It starts
    // hidden, and the guard holds its node.
    const Box shield = panel.Centred(kScreenSize * 3.2f).HiddenGroup("TapShield");
    shield.GetNode().Add<Control>(shield.Size());
    guard.m_Shield = shield.GetNode();
    return guard;
}

WindowFrame::WindowFrame(Component& window, const Words& titleWords, Binding onClose, float height, float width)
    : panel(FramelessWindow(window).GetNode()), backdrop(panel.GetInChildren<Panel>()),
      body(Box(panel, {width, height}).Moved({0, -theme::CurrencyBarHeight / 4}))
{
    body.AddSprite("ui_window");
    Box header = body.CutTop(kTitleHeight, 0);
    header.AddSprite("ui_header");
    header = header.Inset(theme::Gap, 0).Moved({0, 1});
    // Keeps 60 free at both sides: the close button's 56 and 4 more. The title therefore stays
    // centred and clear of the button.
    title = header.Inset(theme::SmallestControl + 4, 8).AddLabel(theme::Title, titleWords);
    if (onClose)
    {
        // A copy for the WindowCloser, taken before `onClose` is moved into the button.
        Binding closes = onClose;
        const ButtonParts close =
            header.Anchored({1, 0}, Vec2(theme::SmallestControl)).AddBareButton(std::move(onClose));
        close.face.AddSprite("ui_close");
        closeButton = close.button;
        // Looked up once, so a tag must be on the window's node before the frame is built. Without
        // one the closer's condition is always true. The lambda keeps the bare pointer, so the tag
        // must outlive the closer.
        const WindowTag* tag = window.GetNode().Get<WindowTag>();
        close.button.GetNode().Add<WindowCloser>(std::move(closes), [tag] { return !tag || tag->IsVisible(); });
    }
    body = body.Inset(theme::Margin + 4, theme::Margin).Moved({0, 2});
}

PanelShowManager_Scale& WindowFrame::Pops() const
{
    auto& show = panel.Add<PanelShowManager_Scale>();
    // SlidesUp and Drops add their component without this step; only this one is handed the
    // backdrop.
    show.m_BlackBGPanel = backdrop;
    return show;
}
} // namespace cobalt
