/*
 * Works out the base's attack, HP, MP and critical values. CalcuateCharStat sets the maxima from
 * the level 1 row, the cards and the stage, and ResetStatValue then fills the current values from
 * them, so a fresh start needs the two in that order. AddHP and AddMP change the current values
 * and at once refresh the displays that depend on them.
 */
#include "battle/base/MyStat.h"

#include "battle/base/CardLevel.h"
#include "battle/base/MainTurretManager.h"
#include "battle/base/MyCharManager.h"
#include "battle/effects/Countdown.h"
#include "battle/hud/MyHPBar.h"
#include "battle/stage/Playing.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Random.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
namespace
{
constexpr float kMPPerCardLevel = 10;
constexpr float kDeepMPBonus = 300;
constexpr int kMPRelic = 6;
constexpr float kKillMPPerCardLevel = 0.1f;

// A skin without a case leaves the attack as it is. With an attack of 500, skin 13 gives 600.
double SkinAttackFactor(int skin)
{
    switch (skin)
    {
    case 8:
        return 1.1;
    case 13:
        return 1.2;
    case 17:
        return 1.3;
    case 18:
        return 2;
    case 19:
        return 3;
    default:
        return 1;
    }
}
} // namespace

void MyStat::CalcuateCharStat()
{
    const LevelTable& first = *Tables().Find_LVT_Table(1);
    m_MaxMP = first.m_MP + kMPPerCardLevel * CardLevel(Card::MaxMP);
    m_CriPer = first.m_CriPer;
    m_CriDam = first.m_CriDam;
    m_CurMoveSpeed = first.m_Mov;
    m_CurATK = Main::m_StageManager->GetBaseATK();
    m_MaxHP = Main::m_StageManager->GetBaseHP();
    m_VizBonusDamagePer = m_VizBonusDamagePerBonus = m_VizBonusHPPer = m_VizBonusHPPerBonus = 0;
}

void MyStat::ResetStatValue()
{
    m_CurHP = m_MaxHP;
    m_CurMP = Main::m_StageManager->m_StageType == StageType::DPSDungeon ? m_MaxMP : 0;
}

void MyStat::AddHP(double _HPValue)
{
    // The clamp below stops at exactly 0, so this equality test reliably recognises a destroyed
    // base. A negative value takes HP away.
    if (m_CurHP == 0)
        return;
    m_CurHP = std::clamp(m_CurHP + _HPValue, 0.0, m_MaxHP);

    Main::m_MyHPBar->UpdateHPBar();
    ProgressBar& bar = *Main::m_MyCharManager->m_HPBar;
    bar.SetValue(m_CurHP / m_MaxHP);
    Main::m_MainTurretManager->UpdateBuildingSprite(bar.Value());
}

void MyStat::AddMP(float _MPValue)
{
    // The skin's bonus raises the ceiling here and not m_MaxMP itself: with m_MaxMP at 120, DeepMP
    // can fill up to 420.
    const float ceiling = m_MaxMP + (User().m_SelectedCharIndex == Skin::DeepMP ? kDeepMPBonus : 0);
    m_CurMP = std::min(m_CurMP + _MPValue, ceiling);
    Main::m_MyHPBar->UpdateMPGauge();
}

double MyStat::GetRealAttackStrDefault() const
{
    return m_CurATK * SkinAttackFactor(User().m_SelectedCharIndex);
}

bool MyStat::isCritical() const
{
    return static_cast<float>(Random::Range(0, 100)) <= m_CriPer;
}

float MyStat::GetAddMPValue() const
{
    constexpr int kSkill = 3;
    constexpr int kDoublingRune = 3;
    return Tables().Find_SKT_Table(kSkill)->m_UseRuneArrayIndex == kDoublingRune ? 2 : 1;
}

float MyStat::MPPerKill()
{
    const int relics = Tables().Find_RLT_Table(kMPRelic)->m_HaveCnt;
    // Two relics and card level 5 give 2 + 1 + 0.5 = 3.5 MP.
    return static_cast<float>(relics) + 1 + CardLevel(Card::MPPerKill) * kKillMPPerCardLevel;
}

void MyStat::Update()
{
    if (IsPlaying())
        IsDue(m_fUpdateTime, 1);
}
} // namespace cobalt
