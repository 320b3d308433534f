/*
 * Holds one currency's amount and keeps its labels in step with it. A change runs from AddValue
 * through SetValue to UpdateText, which floats the difference since the last refresh, and then to
 * ShowAmount, which rewrites the main label and the mirrors. Code that writes m_Value directly
 * must call UpdateText afterwards for the display to follow.
 */
#include "core/ValueController.h"

#include "core/CommonFuctions.h"
#include "engine/platform/Format.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/GoldText.h"

#include <fmt/format.h>

#include <algorithm>

namespace cobalt
{
namespace
{
constexpr Color kGain{78, 243, 255};
constexpr Color kLoss{255, 118, 78};
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.2f;
} // namespace

void ValueController::Start()
{
    ShowAmount();
}

void ValueController::AddValue(double amount)
{
    SetValue(m_Value + amount);
    if (m_Value > 0)
    {
        // Ends a bounce still under way, so that quick gains do not leave two tweens setting the
        // same scale.
        Tween::Cancel(*m_Root);
        m_Root->SetScale(kBounceScale);
        Tween::Scale(*m_Root, Vec2(1), kBounceSeconds).Eased(Ease::OutQuart).Unscaled();
    }
}

void ValueController::SetValue(double amount)
{
    m_Value = amount;
    UpdateText();
}

void ValueController::UpdateText()
{
    // Takes the difference and moves the old amount forward in one step: from 100 to 70 gives -30,
    // and a second call gives 0.
    const double change = m_Value - std::exchange(m_iOldValue, m_Value);
    std::string text;
    if (change != 0)
        text = (change > 0 ? "+" : "") + (m_NormalNumber ? WithMarks(fmt::to_string(change), CurrentNumberMarks())
                                                         : CommonFuctions::GetMoneyString(change));
    m_GoldTextManager->AddGoldText(text, change > 0 ? kGain : kLoss);
    ShowAmount();
}

void ValueController::ShowAmount()
{
    // Composed, so that a change of language writes the amount again in that language's marks or units.
    const auto amount = [normal = m_NormalNumber, value = m_Value] {
        return normal ? Format("{0:N0}", value) : CommonFuctions::GetMoneyString(value);
    };
    // The lambda holds a copy of the amount, so every change has to compose the labels anew.
    m_Label->Compose(amount);
    for (const Ref<Label>& mirror : m_Mirrors)
    {
        if (mirror)
            mirror->Compose(amount);
    }
}

void ValueController::Mirror(Ref<Label> label)
{
    if (std::ranges::find(m_Mirrors, label) == m_Mirrors.end())
        m_Mirrors.push_back(label);
    ShowAmount();
}

void ValueController::OpenWindow()
{
    if (!std::exchange(m_isVisible, true))
        m_PanelShowManager_Side->Show();
}

void ValueController::CloseWindow()
{
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager_Side->Hide();
}

void ValueController::hidewindow()
{
    if (!m_isVisible)
        m_PanelShowManager_Side->Hide();
}
} // namespace cobalt
