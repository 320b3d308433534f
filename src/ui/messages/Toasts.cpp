#include "ui/messages/Toasts.h"

#include "core/CommonFuctions.h"
#include "engine/render/Panel.h"
#include "engine/widgets/Label.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
namespace
{
constexpr float kEntersAtX = 358;
constexpr float kSlideSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPushSeconds = 0.1f;
constexpr float kToastSpacing = 44;
constexpr float kRewardSpacing = 40;

template <class Line>
void SlideIn(Line& line, std::string_view text, float staySeconds, bool unscaled)
{
    Node& node = line.GetNode();
    line.m_MessageLabel->SetText(text);
    line.m_MainPanel->SetAlpha(1);
    line.m_UpCnt = 0;
    // A push that began as the line's last use ended must not carry it up again.
    Tween::Cancel(node);
    node.SetPosition({kEntersAtX, 0});
    Tween::MoveX(node, 0, kSlideSeconds).Eased(Ease::OutQuart).Unscaled(unscaled);
    Tween::DelayedCall(node, staySeconds, [&line] { line.disapear(); }).Unscaled(unscaled);
    node.SetActive(true);
}

template <class Line>
void FadeOut(Line& line, bool unscaled)
{
    line.m_MainPanel->Fade(1, 0, kFadeSeconds).Unscaled(unscaled).OnComplete([&line] { line.Disable(); });
}

void Stack(std::string_view text, std::vector<Ref<RewardText>>& pool, const Prefab<RewardText>& prefab, Node& root,
           float spacing, bool unscaled)
{
    for (RewardText* line : pool)
    {
        if (line->m_Enable)
            Tween::MoveY(line->GetNode(), float(++line->m_UpCnt) * spacing, kPushSeconds)
                .Eased(Ease::OutQuart)
                .Unscaled(unscaled);
    }
    RewardText& line = TakeFromPool(pool, prefab, root);
    line.Enable();
    line.initialize(text);
}
} // namespace

void RewardText::initialize(std::string_view text)
{
    SlideIn(*this, text, 2, true);
}

void RewardText::disapear()
{
    FadeOut(*this, true);
}

void RewardText::Disable()
{
    m_Enable = false;
    SetActive(false);
}

void MessageText::initialize(std::string_view text)
{
    SlideIn(*this, text, 1, false);
}

void MessageText::disapear()
{
    FadeOut(*this, false);
}

void MessageText::Disable()
{
    m_Enable = false;
    SetActive(false);
}

void MessageTextManager::AddMessage(std::string_view text)
{
    Stack(text, m_MessageTextList, m_RewardTextPrefab, *m_ShowRoot, kToastSpacing, true);
}

void RewardTextManager::AddRewardText(std::string_view text)
{
    Stack(text, m_RewardTextList, m_RewardTextPrefab, *m_ShowRoot, kRewardSpacing, false);
}

void RewardTextManager::AddGold(double amount)
{
    if (amount > 0)
        AddRewardText("+" + CommonFuctions::GetMoneyString(amount));
}
} // namespace cobalt
