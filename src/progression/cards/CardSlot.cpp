/*
 * Fills one card's labels and sprites and passes a tap on an offer to the card window. SetType
 * stores the card and the mode first, since the level and the description are worked out from
 * them. The same cell serves the pick and the list: the mode decides whether attack and HP texts
 * give the gain of the next level or the present total, and whether a tap does anything.
 */
#include "progression/cards/CardSlot.h"

#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/cards/CardWindow.h"

namespace cobalt
{
namespace
{

// Looks for the unit that has this row among its cards; the first unit also owns the bonus count
// cards. Returns an empty name for a card that belongs to no unit.
std::string FaceOf(int row)
{
    for (size_t kind = 0; kind < Card::kUnits.size(); ++kind)
    {
        const Card::UnitCards& unit = Card::kUnits[kind];
        const std::array rows{unit.attack,    unit.hp,       unit.coolTime, unit.attackSpeed, unit.range,
                              unit.moveSpeed, unit.critical, unit.count,    unit.extraCount};
        if (std::ranges::count(rows, row) > 0 ||
            (kind == 0 && std::ranges::count(Card::kFirstUnitBonusCounts, row) > 0))
            return "face_unit_" + std::to_string(kind);
    }
    return {};
}

} // namespace

void CardSlot::SetType(const CardListMix& card, bool forCardList)
{
    m_pCardListMix = card;
    m_ForCardListWindow = forCardList;

    const CardTable& row = *card.pCAD;
    if (m_TitleLabel)
        m_TitleLabel->SetText(row.m_Title.Current());
    if (m_BgFrame)
        m_BgFrame->SetSprite(row.m_FrameFileName);
    if (m_GradeSprite)
        m_GradeSprite->SetActive(row.m_Index == Card::MPPerKill);
    if (m_FaceSprite)
        m_FaceSprite->SetSprite(FaceOf(row.m_Index));

    // A skill card takes its icon and text from the skill, since the card row is the same for
    // every skill.
    m_IconSprite->SetSprite(card.pSKT ? card.pSKT->m_IconFileName : row.m_IconFileName);
    m_IconSprite->UseNaturalSize();
    m_LvLabel->SetText(Card::IsJewel(row.m_Index) ? "" : Format(ErrorList::GetErrorText(Msg::CardLevel), ShownLevel()));
    if (card.pSKT)
        m_TextLabel->SetText(card.pSKT->m_Name.Current());
    else if (row.m_Index != Card::Skill && row.m_Index != Card::SkillDrop)
        m_TextLabel->SetText(Description());
}

int CardSlot::ShownLevel() const
{
    // The list has one line for all the cards that enlarge a squad.
    int level = m_pCardListMix.pCAD->m_CurLevel;
    // A squad card at level 4 whose unit has an extra-count card at level 2 shows 6. The first
    // unit's line adds its bonus cards as well. An offer leaves m_FixCADIndex at -1 and so shows
    // its own level.
    for (const Card::UnitCards& unit : Card::kUnits)
        level += m_FixCADIndex == unit.count ? Tables().m_CAD[unit.extraCount]->m_CurLevel : 0;
    for (const int bonus : Card::kFirstUnitBonusCounts)
        level += m_FixCADIndex == Card::kUnits[0].count ? Tables().m_CAD[bonus]->m_CurLevel : 0;
    return level;
}

std::string CardSlot::Description() const
{
    const CardTable& card = *m_pCardListMix.pCAD;
    const bool isAttack = Card::IsAttack(card.m_Index);
    if (Card::IsJewel(card.m_Index))
        return Format(card.m_Name.Current(), card.m_iGetDiaCnt);
    if (!isAttack && !Card::IsHP(card.m_Index))
        return card.m_Name.Current();

    const auto valueAt = [isAttack](int level) {
        const LevelTable& curves = *Tables().Find_LVT_Table(level);
        return isAttack ? curves.m_ATK : curves.m_HP;
    };
    const StageManager& stage = *Main::m_StageManager;
    const float multiple = isAttack ? stage.GetUnitATKMultiple(card.m_Index) : stage.GetUnitHPMultiple(card.m_Index);
    const double now = valueAt(card.m_CurLevel);
    // If the curve gives 100 at the present level and 112 at the next, an offer shows 12 and the
    // list 100, each times the stage's multiple. Reading one level up is within range for drawn
    // upgrade cards, as those at their highest level are left out of the draw.
    const double value = m_ForCardListWindow ? now : valueAt(card.m_CurLevel + 1) - now;
    return Format(card.m_Name.Current(), CommonFuctions::GetMoneyStringDamage(value * multiple));
}

void CardSlot::ClickCard()
{
    CardWindow& window = *Main::m_CardWindow;
    if (m_ForCardListWindow || !window.m_isVisible)
        return;

    // The pick must be finished before the draw goes on: ContinueDraw may open the window again at
    // once and fill this very slot with another card.
    window.ClickCardSlot(m_pCardListMix, m_TextLabel->Text());
    window.ContinueDraw();
}

} // namespace cobalt
