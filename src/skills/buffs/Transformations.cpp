#include "skills/buffs/Transformations.h"

#include "battle/base/MyCharManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "skills/model/ByLevel.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{
namespace
{
constexpr ByLevel kChangeSeconds{.levels = {5, 6, 7, 8, 10}, .otherwise = 5};
/// The fourth row of the table gives no more time than the first: only levels 2 and 3 last longer.
constexpr ByLevel kComboSeconds{.levels = {5, 10, 15, 5, 5}, .otherwise = 5};
constexpr float kChangedPace = 2;
constexpr float kChangedPower = 10;

/// The overlay that the press of each of the four asks the HUD for.
namespace Overlay
{
enum : int
{
    First,
    Second,
    Third,
    Combo
};
} // namespace Overlay

template <class Skill>
void PressAndShow(Skill& skill, int overlay)
{
    PressWithAura(skill);
    if (ShowSkinChange* show = Main::m_StageWindow->m_ShowSkinChange)
        show->Show(overlay);
}

/// Changes the hero into that skin, with the pace and the power that come with it, for the time of the level.
void ChangeHero(const SkillCast& cast, int skin)
{
    const float seconds = kChangeSeconds.At(cast.Level());
    cast.ShowAsRunning(seconds, true);
    MyCharManager& hero = *Main::m_MyCharManager;
    hero.ChangeSkinBuff(seconds, skin);
    hero.NormalAttackSpeedBuff(seconds, kChangedPace);
    hero.NormalAttackBuff(seconds, kChangedPower);
}
} // namespace

void Skill70::UseSkill()
{
    PressAndShow(*this, Overlay::First);
}

void Skill70::SkillAttack1()
{
    ChangeHero(m_Cast, 0);
}

void Skill71::UseSkill()
{
    PressAndShow(*this, Overlay::Second);
}

void Skill71::SkillAttack1()
{
    ChangeHero(m_Cast, 1);
}

void Skill72::UseSkill()
{
    PressAndShow(*this, Overlay::Third);
}

void Skill72::SkillAttack1()
{
    ChangeHero(m_Cast, 2);
}

void Skill73::UseSkill()
{
    PressAndShow(*this, Overlay::Combo);
}

void Skill73::SkillAttack1()
{
    const float seconds = kComboSeconds.At(m_Cast.Level());
    m_Cast.ShowAsRunning(seconds);
    MyCharManager& hero = *Main::m_MyCharManager;
    hero.NormalAttackSpeedBuff(seconds, 1.5f);
    hero.NormalAttackBuff(seconds, 1.5f);
    hero.MoveBuff(seconds, 1);
}
} // namespace cobalt
