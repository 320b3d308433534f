/*
 * Fills the cells that show a character or one grade of its skill, and sends clicks on a character
 * cell to the characters window. A character cell takes its name and face from the row of the
 * character's skill and its frame from the character's grade. A skill line is lit when its grade
 * equals the one that SkillGradeAt gives for the character's level.
 */
#include "progression/characters/CharListSlot.h"

#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/MyCharWindow.h"

namespace cobalt
{
namespace
{
/// The first level of grades 2 to 5.
constexpr std::array kGradeStarts{20, 40, 80, 100};
constexpr Color kCurrentExplain = Color::Hex(0x52B8FF);
constexpr Color kCurrentName = Color::Hex(0xFFFFFF);
constexpr Color kOtherGrade = Color::Hex(0x7B7B7B);
} // namespace

// Grade 1 plus one for each start that the level has reached: level 45 has passed 20 and 40, which
// gives 3. Level 0 gives 1, and 100 or more gives 5.
int SkillGradeAt(int level)
{
    return 1 + int(std::ranges::count_if(kGradeStarts, [level](int start) { return level >= start; }));
}

const char* ElementSprite(int element)
{
    return element != 0 ? "rune_dark" : "rune_light";
}

void CharListSlot::SetData(CHTTable* character)
{
    m_pChar = character;
    // A null is remembered, so that ClickBtn does nothing, but the widgets keep their last
    // content.
    if (!character)
        return;
    const SkillTable& skill = *Tables().Find_SKT_Table(character->m_SkillIndex);
    const int grade = character->m_DefaultGrade;
    NameLabel->SetText(skill.m_Name.Current());
    m_CharFaceSprite->SetSprite(skill.m_IconFileName);
    m_CharElementSprite->SetSprite(CommonFuctions::GetGradeBG(grade));
    m_CharGradeSprite->SetSprite(CommonFuctions::GetGradeStar(grade));
    m_strGradeLabel->SetText(std::to_string(grade));
    m_ElementSprite->SetSprite(ElementSprite(character->m_ElementType));
    if (m_LockObj)
        m_LockObj->SetActive(character->m_CurLevel <= 0);
}

void CharListSlot::ClickBtn()
{
    if (!m_pChar)
        return;
    if (m_isInven)
        Main::m_MyCharWindow->ClickCharSlot(*this);
    else
        Main::m_MyCharWindow->ClickCharDeckSlot(*this);
}

void CharSkillSlot::SetData(int skill, int grade, int characterLevel)
{
    // The slot may be used again after a hidden line, so the other path has to switch it back on.
    if (skill == -1)
    {
        SetActive(false);
        return;
    }
    SetActive(true);
    m_pSKT = Tables().Find_SKT_Table(skill);
    m_SkillLevel = grade;
    m_SkillIcon->SetSprite(m_pSKT->m_IconFileName);
    m_SkillName->SetText(Format("{0} {1}", m_pSKT->m_Name.Current(), CommonFuctions::GetSkillGradeText(grade)));
    // Grades count from 1 and the descriptions from 0, so grade 3 reads entry 2.
    m_Explain->SetText(m_pSKT->m_Description3.Current().at(grade - 1));

    const bool current = SkillGradeAt(characterLevel) == grade;
    m_Explain->SetColor(current ? kCurrentExplain : kOtherGrade);
    m_SkillName->SetColor(current ? kCurrentName : kOtherGrade);
}
} // namespace cobalt
