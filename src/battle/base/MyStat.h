#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
/// The hero skins (`UserData::m_SelectedCharIndex`) that change a rule of the battle.
namespace Skin
{
enum : int
{
    DeepMP = 5,
    Swift = 6,
    Swifter = 14
};
} // namespace Skin

/// The base's attack, HP, MP and critical values.
class MyStat final : public Component
{
public:
    /// Recomputes everything but the current HP and MP.
    void CalcuateCharStat();
    void ResetStatValue();

    /// A destroyed base is not healed.
    void AddHP(double _HPValue);
    void AddMP(float _MPValue);

    double GetRealAttackStr() const { return m_CurATK; }

    /// The attack with the selected skin's bonus.
    double GetRealAttackStrDefault() const;
    bool isCritical() const;
    float GetAddMPValue() const;

    /// The MP that a kill on a tower floor, or a small pick-up, is worth.
    static float MPPerKill();

    double m_CurATK = 0;
    double m_CurHP = 0;
    double m_MaxHP = 0;
    float m_CurMP = 100;
    float m_MaxMP = 100;
    double m_LastAttackTime = 0;
    float m_LeftAttackInterval = 0;
    float m_CurAttackInterval = 1;
    float m_CurMoveSpeed = 0;
    int m_UseSkillIndex = 0;
    float m_AttackRange = 100;
    float m_CriPer = 0; ///< Percent.
    float m_CriDam = 0; ///< Percent of the attack that a critical hit adds.
    float m_fUpdateTime = 1;

    // What the hero window shows. No battle value reads them: the equipment percentages stay 0, and the hero's MP,
    // move speed and critical values come from level 1.
    float m_VizBonusDamagePer = 0;      ///< Percent, of the main weapon.
    float m_VizBonusDamagePerBonus = 0; ///< Percent, of the weapons held.
    float m_VizBonusHPPer = 0;          ///< Percent, of the main armour.
    float m_VizBonusHPPerBonus = 0;     ///< Percent, of the armour held.
    int m_MP_Lv = 1;
    int m_Mov_Lv = 1;
    int m_CriPer_Lv = 1;
    int m_CriDam_Lv = 1;
    float m_MPRecSec = 0; ///< MP regained a second.

private:
    void Update() override;
};
} // namespace cobalt
