#include "skills/fields/FieldSkills.h"

#include "core/SFXManager.h"
#include "skills/effects/AreaFields.h"
#include "skills/model/ByLevel.h"
#include "skills/model/Laying.h"

namespace cobalt
{
namespace
{
/// What the running time on the bar shows; the field itself lives as long as its template says.
constexpr float kShownSeconds = 10;
constexpr OnlyAtLevels kElectricShare{.levels = {0.2f, 0.5f, 0.6f, 0.8f, 1}};

void PlayCastSound()
{
    Main::m_SFXManager->PlaySound("SFX_FireMagic_02");
}
} // namespace

void Skill7::UseSkill()
{
    m_Cast.Begin();
    StartTask(MainSkill());
}

void Skill7::SkillAttack1()
{
    PlayCastSound();
    ElectricDamage_Field& field = LayAtHero(m_ElecDamagePrefab);
    if (const auto share = kElectricShare.At(m_Cast.Level()))
        field.SetData(SkillCast::Damage(*share));
    m_Cast.ShowAsRunning(kShownSeconds, true);
}
} // namespace cobalt
