/*
 * Turns one drawn table row, or an amount of jewels, into the picture, texts, frame and stars of a
 * result cell. Each SetData method packs its row into a Look, and Show alone writes the widgets.
 * Filling does not make the cell visible: that is left to OpenShow or OpenShowAfter, and Disable
 * takes back both.
 */
#include "economy/summons/GotchaListSlot.h"

#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
namespace
{
/// The frame for one of at most five grades: each step up takes the next colour.
int FrameOfStep(int step)
{
    // Step 2 gives frame 8. Steps outside 0 to 4 are clamped, so -1 gives 1 and 7 gives 11.
    constexpr std::array kFirstGradeOfColour{1, 5, 8, 10, 11};
    return kFirstGradeOfColour[std::clamp(step, 0, 4)];
}
} // namespace

void GotchaListSlot::Show(const Look& look)
{
    m_CharFaceSprite->SetSprite(look.picture);
    m_NameLabel->SetText(look.name);
    m_EnchantLabel->SetText(look.gradeText);
    m_CharElementSprite->SetSprite(CommonFuctions::GetGradeBG(look.frameGrade));
    // Cells are reused, so the stars of an earlier result have to be hidden when this one has
    // none.
    m_CharGradeSprite->SetActive(look.stars.has_value());
    if (look.stars)
        m_CharGradeSprite->SetSprite(CommonFuctions::GetGradeStar(*look.stars));
}

void GotchaListSlot::SetDataChar(const CHTTable& character)
{
    const SkillTable& skill = *Tables().Find_SKT_Table(character.m_SkillIndex);
    const int grade = character.m_DefaultGrade;
    Show({skill.m_IconFileName, skill.m_Name.Current(), CommonFuctions::GetGradeText(grade), grade, grade});
}

void GotchaListSlot::SetDataWeapon(const WeaponTable& weapon)
{
    Show({weapon.m_IconFileName, "", weapon.m_strstrgrade, weapon.m_inumgrade, weapon.m_istar});
}

void GotchaListSlot::SetDataEquip(const EQPTable& armour)
{
    Show({armour.m_IconFileName, "", armour.m_strstrgrade, armour.m_inumgrade, armour.m_istar});
}

void GotchaListSlot::SetDataRune(const RuneTable& rune)
{
    // A rune's grade counts from 1, so grade 1 is step 0.
    Show({rune.m_IconFileName, rune.m_Name.Current(), rune.m_strGrade, FrameOfStep(rune.m_GradeIndex - 1)});
}

void GotchaListSlot::SetDataSpecialWeapon(const SpecialWeaponTable& weapon)
{
    Show({weapon.m_IconFileName, weapon.m_Name.Current(), weapon.m_strGrade, FrameOfStep(weapon.m_GradeIndex)});
}

void GotchaListSlot::SetDataRelic(const RelicTable& relic)
{
    Show({relic.m_IconFileName, relic.m_Name.Current(), "", FrameOfStep(relic.m_DropPercent)});
}

void GotchaListSlot::SetDataAddon(const AddonTable& addon)
{
    Show({addon.m_IconFileName, addon.m_Name.Current(), addon.m_strGrade, addon.m_GradeIndex});
}

void GotchaListSlot::SetDataRuby(int grade, int amount)
{
    // Grades 0 to 2 have pictures of their own, diashop_dia1 to diashop_dia3; any other grade
    // shares daily_dia. The frame stays at its default of 1.
    const std::string picture = grade >= 0 && grade <= 2 ? "diashop_dia" + std::to_string(grade + 1) : "daily_dia";
    Show({.picture = picture, .name = std::to_string(amount), .stars = grade});
}

void GotchaListSlot::Disable()
{
    // Without this, a showing scheduled for the previous results would bring the cell back with
    // old content.
    Tween::Cancel(GetNode());
    SetActive(false);
}

void GotchaListSlot::OpenShow()
{
    // Switched off first, so that a highlight left on from the last showing is activated anew.
    m_Effect->SetActive(false);
    m_Effect->SetActive(m_ShowEffect);
    SetActive(true);
}

void GotchaListSlot::OpenShowAfter(float seconds)
{
    // The call is tied to the cell's node, which is how Disable finds it. m_ShowEffect is read
    // when the delay ends, not now.
    Tween::DelayedCall(GetNode(), seconds, [this] { OpenShow(); });
}
} // namespace cobalt
