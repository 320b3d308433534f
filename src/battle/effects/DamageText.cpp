/*
 * Shows floating damage, heal and word texts over a fighter, drawn from a pool. The manager's Take
 * fetches a text, gives it a place and a drawing order, and ShowNumber or ShowWord then fills the
 * label and ends in Float, which starts the animation. Float also schedules Disable, which hides
 * the text and clears m_Enable.
 */
#include "battle/effects/DamageText.h"

#include "battle/effects/Pool.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "engine/render/Panel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Label.h"

#include <array>

namespace cobalt
{
namespace
{
struct Colors
{
    Color bottom;
    Color outline;
};
constexpr Colors kDamageColors{{255, 124, 109}, {89, 33, 33}};
constexpr Colors kHealColors{{0, 224, 255}, {33, 46, 89}};

constexpr float kFirstScale = 60;
constexpr float kLastScale = 40;
constexpr float kRiseSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLifeSeconds = 2;

/// Texts take these places in turn, so that a quick run of hits can be read.
constexpr std::array<Vec2, 4> kPlaces{{{15, 135}, {-40, 70}, {40, 5}, {-25, -60}}};

// Formatted numbers are kept in the stage manager, so a damage value seen before is not formatted
// again. An empty string means that the value is not stored yet.
std::string TextOf(double damage)
{
    StageManager& stage = *Main::m_StageManager;
    std::string text(stage.FindDamageNumText(damage));
    if (text.empty())
    {
        text = CommonFuctions::GetMoneyStringDamage(damage);
        stage.AddDamgeText(damage, text);
    }
    return text;
}
} // namespace

void DamageText::Enable()
{
    m_Enable = true;
    m_Heal = false;
}

void DamageText::Disable()
{
    m_Enable = false;
    SetActive(false);
    // The pending hide call from Float hangs on this node too. If it outlived an early Disable, it
    // could cut off the text's next showing.
    Tween::Cancel(GetNode());
    Tween::Cancel(m_Panel->GetNode());
    Tween::Cancel(m_DamageText->GetNode());
}

void DamageText::ShowNumber(double damage, bool isCritical)
{
    m_CriImgObj->SetActive(isCritical);
    if (isCritical)
    {
        m_CriImgObj->SetPosition({Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)});
        m_CriSprite->SetOrder(m_Panel->Order() - 1);
    }
    // An empty m_LastDamage differs from every number, so the label is then set. A repeat of the
    // same number keeps the label as it stands.
    if (std::exchange(m_LastDamage, damage) != damage)
        m_DamageText->SetText(TextOf(damage));
    Float();
}

void DamageText::ShowWord(std::string_view text)
{
    m_CriImgObj->SetActive(false);
    m_DamageText->SetText(text);
    // Without this, showing 50, then a word, then 50 again would leave the word on the label.
    m_LastDamage.reset();
    Float();
}

void DamageText::Float()
{
    // A reused text still has the end state of its last run: transparent, raised and shrunk.
    Node& label = m_DamageText->GetNode();
    m_Panel->SetAlpha(1);
    label.SetPosition({0, 0});
    GetNode().SetScale(kFirstScale);
    SetActive(true);

    const Colors& colors = m_Heal ? kHealColors : kDamageColors;
    m_DamageText->SetGradientBottom(colors.bottom);
    m_DamageText->SetOutlineColor(colors.outline);

    Tween::MoveY(label, 1, kRiseSeconds);
    // Shrinking and fading start when the rise ends, at 0.25 s, and finish at 0.75 s. The object
    // stays active, though invisible, until 2 s.
    Tween::Scale(GetNode(), Vec2(kLastScale), kFadeSeconds).Delay(kRiseSeconds);
    m_Panel->Fade(1, 0, kFadeSeconds).Delay(kRiseSeconds);
    Tween::DelayedCall(GetNode(), kLifeSeconds, [this] { Disable(); });
}

void DamageTextManager::Start()
{
    if (m_SampleObj)
        m_SampleObj->SetActive(false);
}

DamageText& DamageTextManager::Take()
{
    DamageText& text = TakeFromPool(m_DamageTextList, m_DamageTextPrefab, *m_ShowRoot);
    text.m_DamageText->SetGradient(!m_Ally);
    // The place is chosen before the counter goes up: the first text, at 10, takes place 10 % 4 =
    // 2 and gets order 11.
    text.GetNode().SetPosition(kPlaces[m_PanelSortCnt % kPlaces.size()]);
    text.m_Panel->SetOrder(++m_PanelSortCnt);
    return text;
}

void DamageTextManager::AddDamageText(double damage, bool isCritical)
{
    Take().ShowNumber(damage, isCritical);
}

void DamageTextManager::AddDamageText(std::string_view text)
{
    Take().ShowWord(text);
}

void DamageTextManager::AddHPText(std::string_view text)
{
    DamageText& heal = Take();
    // Must come before ShowWord, because Float reads the flag to pick the colours.
    heal.m_Heal = true;
    heal.ShowWord(text);
}

void DamageTextManager::Disable()
{
    for (DamageText* text : m_DamageTextList)
        text->Disable();
    m_PanelSortCnt = kFirstOrder;
}
} // namespace cobalt
