/*
 * Shows currency changes as pooled texts that rise, shrink and fade. The manager takes a text from
 * the pool, marks it as used, gives it the next drawing order and starts it; a delayed call later
 * clears the mark.
 */
#include "ui/messages/GoldText.h"

#include "engine/render/Panel.h"
#include "engine/widgets/Label.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
namespace
{
constexpr float kPopScale = 1.5f;
constexpr float kRise = 25;
constexpr float kRiseSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLifeSeconds = 2;
constexpr int kHighestOrder = 32000;
constexpr int kOrderAfterWrap = 101;
} // namespace

void GoldText::initialize(std::string_view text, Color color)
{
    Node& node = GetNode();
    m_GoldText->SetText(text);
    m_GoldText->SetColor(color);
    // A reused text still has the height, alpha and scale its last run ended with, so each is set
    // anew.
    m_GoldText->GetNode().SetPosition({0, 0});
    m_Panel->SetAlpha(1);
    node.SetScale(kPopScale);
    node.SetActive(true);

    // The rise ends at 0.25 s, the shrinking and fading run from there to 0.75 s, and the text is
    // disabled at 2 s.
    Tween::MoveY(m_GoldText->GetNode(), kRise, kRiseSeconds).Unscaled();
    Tween::Scale(node, Vec2(1), kFadeSeconds).Delay(kRiseSeconds).Unscaled();
    m_Panel->Fade(1, 0, kFadeSeconds).Delay(kRiseSeconds).Unscaled();
    Tween::DelayedCall(node, kLifeSeconds, [this] { Disable(); }).Unscaled();
}

void GoldText::Disable()
{
    m_Enable = false;
    SetActive(false);
    // Without this, a delayed call left from a text disabled early could switch it off during its
    // next use.
    Tween::Cancel(GetNode());
}

void GoldTextManager::AddGoldText(std::string_view text, Color color)
{
    GoldText& floating = TakeFromPool(m_GoldTextList, m_GoldTextPrefab, *m_ShowRoot);
    floating.Enable();
    // Order 32000 is still given out; the text after it gets 101.
    if (++m_PanelSortCnt > kHighestOrder)
        m_PanelSortCnt = kOrderAfterWrap;
    floating.m_Panel->SetOrder(m_PanelSortCnt);
    floating.initialize(text, color);
}

void GoldTextManager::Disable()
{
    m_PanelSortCnt = kOrderAfterWrap;
    for (GoldText* floating : m_GoldTextList)
        floating->Disable();
}
} // namespace cobalt
