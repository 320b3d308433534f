#include "ui/messages/Toasts.h"

#include "core/CommonFuctions.h"
#include "engine/render/Panel.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "ui/framework/SlotPool.h"

#include <algorithm>
#include <cmath>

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
constexpr float kToastWidth = 600;
constexpr float kToastHeight = 42;
/// How far from its own place the stack may stand, in lines.
constexpr int kSearchSteps = 24;

bool IsPage(const Rect& area)
{
    const Vec2 size = area.max - area.min;
    return size.x * size.y > kScreenSize.x * kScreenSize.y / 2;
}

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

void MessageTextManager::StandClearOfButtons()
{
    const float height = m_Height.value_or(m_ShowRoot->Position().y);
    m_Height = height;
    std::vector<Rect> buttons;
    for (const ControlInSight& sighted : Input::ControlsInSight())
    {
        // Named controls are those that a tap does something with; a backdrop only catches taps. A page that is tapped
        // anywhere, as the intro's, cannot be kept clear of and stays tappable beside the toast.
        if (sighted.control->Name().empty() || sighted.seen.IsEmpty() || IsPage(sighted.seen))
            continue;
        for (const Node* node = &sighted.control->GetNode(); node; node = node->Parent())
        {
            if (std::ranges::any_of(m_KeepClearOf, [node](const Ref<Node>& root) { return root.Get() == node; }))
            {
                buttons.push_back(sighted.seen);
                break;
            }
        }
    }

    // The new line and those that it pushes up, at most a few of which are still in view.
    constexpr int kMostLines = 4;
    const int lines = std::min(
        1 + int(std::ranges::count_if(m_MessageTextList, [](const Ref<RewardText>& line) { return line->m_Enable; })),
        kMostLines);
    const Vec2 stack{kToastWidth, kToastHeight + float(lines - 1) * kToastSpacing};
    const float parent = m_ShowRoot->WorldPosition().y - m_ShowRoot->Position().y;
    // Lines pushed off the top of the screen cover nothing.
    const Rect screen = Rect::Around({0, 0}, kScreenSize);
    const auto isClear = [&](float y) {
        const Rect area = Rect::Around({0, parent + y + (stack.y - kToastHeight) / 2}, stack).Intersection(screen);
        return std::ranges::none_of(buttons, [&](const Rect& button) { return !button.Intersection(area).IsEmpty(); });
    };
    // Nearest to its own place first, upward before downward; the newest line is always whole on the screen.
    for (int step = 0; step < kSearchSteps; ++step)
    {
        for (const float y : {height + float(step) * kToastSpacing, height - float(step) * kToastSpacing})
        {
            if (std::abs(parent + y) <= (kScreenSize.y - kToastHeight) / 2 && isClear(y))
            {
                m_ShowRoot->SetY(y);
                return;
            }
        }
    }
    // The top edge, over the currencies, when every other place has a button.
    const float top = (kScreenSize.y - kToastHeight) / 2 - parent;
    if (isClear(top))
        return m_ShowRoot->SetY(top);
    m_ShowRoot->SetY(height);
}

void MessageTextManager::AddMessage(std::string_view text)
{
    StandClearOfButtons();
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
