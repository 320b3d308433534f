#include "ui/framework/PanelShowManager.h"

#include "engine/render/Panel.h"

namespace cobalt
{
namespace
{
constexpr float kSlideInSeconds = 0.3f;
constexpr float kDropSeconds = 1;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kSlideHiddenAfter = 0.3f;
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopOutSeconds = 0.2f;
constexpr float kPopInScale = 1.5f;
constexpr float kPopOutScale = 0.8f;

struct VerticalSlide
{
    float offScreenY;
    float inSeconds;
    bool unscaled;
};

constexpr VerticalSlide kSlideUp{-kScreenSize.y, kSlideInSeconds, true};
constexpr VerticalSlide kDrop{kScreenSize.y, kDropSeconds, false};

Tween& DeactivateAfter(Node& node, float seconds)
{
    return Tween::DelayedCall(node, seconds, [&node] { node.SetActive(false); });
}

void SlideIn(Node& node, const VerticalSlide& slide, float& homeY, bool& hasHome)
{
    if (!std::exchange(hasHome, true))
    {
        homeY = node.Position().y;
        node.SetPosition({0, slide.offScreenY});
    }
    Tween::Cancel(node);
    Tween::MoveY(node, homeY, slide.inSeconds).Eased(Ease::OutQuart).Unscaled(slide.unscaled);
    node.SetActive(true);
}

void SlideOut(Node& node, const VerticalSlide& slide, bool hasHome)
{
    // A panel that was never shown stays where it is: that place is still to be taken as its home.
    if (hasHome)
        Tween::MoveY(node, slide.offScreenY, kSlideOutSeconds).Eased(Ease::OutQuart).Unscaled(slide.unscaled);
    DeactivateAfter(node, kSlideHiddenAfter).Unscaled(slide.unscaled);
}

/// The window's node owns the fade, so that the next Show cancels it.
void FadeBackdrop(Node& window, Ref<Panel> backdrop, float from, float to, float seconds)
{
    backdrop->SetAlpha(from);
    Tween::Value(window, from, to, seconds, [backdrop](float alpha) { backdrop->SetAlpha(alpha); });
}
} // namespace

void PanelShowManager::Show()
{
    SlideIn(GetNode(), kSlideUp, m_fOffsetY, isInit);
}

void PanelShowManager::Hide()
{
    SlideOut(GetNode(), kSlideUp, isInit);
}

void PanelShowManager_Up::Show()
{
    SlideIn(GetNode(), kDrop, m_fOffsetY, isInit);
}

void PanelShowManager_Up::Hide()
{
    SlideOut(GetNode(), kDrop, isInit);
}

float PanelShowManager_Side::OffScreenX() const
{
    return m_isLeftShow ? -kScreenSize.x : kScreenSize.x;
}

void PanelShowManager_Side::Show()
{
    Node& node = GetNode();
    if (!std::exchange(isInit, true))
        m_fOffsetX = node.Position().x;
    node.SetX(OffScreenX());
    Tween::Cancel(node);
    Tween::MoveX(node, m_fOffsetX, kSlideInSeconds).Eased(Ease::OutQuart);
    m_BlackBGPanel->SetAlpha(1);
    node.SetActive(true);
}

void PanelShowManager_Side::Hide()
{
    if (isInit)
        Tween::MoveX(GetNode(), OffScreenX(), kSlideOutSeconds).Eased(Ease::OutQuart);
    FadeBackdrop(GetNode(), m_BlackBGPanel, 1, 0, kSlideHiddenAfter);
    DeactivateAfter(GetNode(), kSlideHiddenAfter);
}

void PanelShowManager_Scale::Show()
{
    Node& node = GetNode();
    Tween::Cancel(node);
    node.SetScale(kPopInScale);
    Tween::Scale(node, Vec2(1), kPopInSeconds).Eased(Ease::OutQuart);
    FadeBackdrop(node, m_BlackBGPanel, 0, 1, kPopInSeconds);
    node.SetActive(true);
}

void PanelShowManager_Scale::Hide()
{
    Node& node = GetNode();
    node.SetScale(1);
    Tween::Scale(node, Vec2(kPopOutScale), kPopOutSeconds).Eased(Ease::OutQuart);
    FadeBackdrop(node, m_BlackBGPanel, 1, 0, kPopOutSeconds);
    DeactivateAfter(node, kPopOutSeconds);
}
} // namespace cobalt
