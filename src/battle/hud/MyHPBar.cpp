/*
 * Shows the base's HP and MP in two ways. UpdateHPBar and UpdateMPGauge set the front bars and
 * texts at once when called, while Update eases the trailing bars every frame the HUD is visible.
 * m_LastHP links one HP update to the next: the difference from it is the number that floats up.
 */
#include "battle/hud/MyHPBar.h"

#include "battle/base/MyCharManager.h"
#include "battle/base/MyStat.h"
#include "battle/hud/HudTiming.h"
#include "battle/hud/StageWindow.h"
#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "engine/platform/Format.h"
#include "engine/render/Panel.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
namespace
{
constexpr float kNumberRise = 21;
constexpr float kNumberRiseSeconds = 0.25f;
// Counted from the change of HP, so the number has risen by 0.25 s, starts to fade at 1 s and is
// gone at 1.15 s.
constexpr float kNumberShownSeconds = 1;
constexpr float kNumberFadeSeconds = 0.15f;

const MyStat& Stat()
{
    return *Main::m_MyCharManager->m_Stat;
}

/// The trail jumps up with a gain, and eases down after a loss.
void Trail(ProgressBar& bar, float& value, double current, double most)
{
    const float share = most > 0 ? float(current / most) : 0;
    // With HP down from 0.8 to 0.5, the trail goes to 0.77 in the first frame. With HP up from 0.5
    // to 0.8, max lifts it to 0.8 at once.
    value = EasedToward(std::max(value, share), share);
    bar.SetValue(value);
}
} // namespace

void MyHPBar::UpdateHPBar()
{
    const MyStat& stat = Stat();
    m_HPLabel->SetText(Format("{0} / {1}", CommonFuctions::GetMoneyStringDamage(stat.m_CurHP),
                              CommonFuctions::GetMoneyStringDamage(stat.m_MaxHP)));
    m_HPBar->SetValue(stat.m_CurHP / stat.m_MaxHP);

    // Stores the new HP while reading the old: 100 falling to 70 gives -30, and a second call
    // without a change gives 0 and floats nothing.
    const double change = stat.m_CurHP - std::exchange(m_LastHP, stat.m_CurHP);
    if (change == 0)
        return;
    const bool isGain = change > 0;
    Label& number = isGain ? *m_AddHPLabel : *m_MinHPLabel;
    number.SetText(Format(isGain ? "+{0}" : "-{0}", CommonFuctions::GetMoneyStringDamage(std::abs(change))));
    Tween::DelayedCall(GetNode(), kNumberShownSeconds, [this, isGain] { isGain ? HideAddHP() : HideMinHP(); });
    // An earlier rise leaves the label at kNumberRise, so it goes back to 0 first.
    number.GetNode().SetY(0);
    Tween::MoveY(number.GetNode(), kNumberRise, kNumberRiseSeconds);
    (isGain ? m_AddHPPanel : m_MinHPPanel)->Fade(0, 1, kNumberRiseSeconds);
}

void MyHPBar::UpdateMPGauge()
{
    const MyStat& stat = Stat();
    m_MPBar->SetValue(stat.m_CurMP / stat.m_MaxMP);
    m_MPLabel->SetText(Format("{0:N0}/{1:N0}", stat.m_CurMP, stat.m_MaxMP));
}

void MyHPBar::Reset()
{
    m_AddHPLabel->SetText("");
    m_MinHPLabel->SetText("");
    // Must come before UpdateHPBar, which then finds no change and returns before it floats a
    // number.
    m_LastHP = Stat().m_CurHP;
    UpdateHPBar();
}

void MyHPBar::HideAddHP()
{
    m_AddHPPanel->Fade(1, 0, kNumberFadeSeconds);
}

void MyHPBar::HideMinHP()
{
    m_MinHPPanel->Fade(1, 0, kNumberFadeSeconds);
}

void MyHPBar::Update()
{
    if (!Main::m_StageWindow->m_isVisible)
        return;
    const MyStat& stat = Stat();
    Trail(*m_HPBarLerp, m_fLerpHPValue, stat.m_CurHP, stat.m_MaxHP);
    Trail(*m_MPBarLerp, m_fLerpMPValue, stat.m_CurMP, stat.m_MaxMP);
}
} // namespace cobalt
