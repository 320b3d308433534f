/*
 * Spends summon tickets and draws characters, gear, runes, special weapons and relics. DrawUpTo
 * takes the tickets and picks the method of the selected kind; that method hands its drawing
 * function to Summon, which counts the draws, collects the prizes, pays the jewels and opens the
 * result window. Each draw changes the table row it hits, so the tables hold what the player owns.
 * The pools have to be filled by InitGotchaData and the odds by InitDropPercent before anything is
 * drawn.
 */
#include "economy/summons/GotchaWindow.h"

#include "battle/base/MyCharManager.h"
#include "core/Guidance.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/QuestWindow.h"
#include "economy/summons/GotchaResultWindow.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/gear/GearWindows.h"
#include "ui/framework/PlainWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
constexpr int kTutorialStep = 15;
constexpr int kLargestDraw = 1000;
/// The best rows of the weapon and armour tables are made by merging, never drawn.
constexpr int kUndrawnGearRows = 3;
/// Given in place of a relic of which the player has the most there can be.
constexpr int kOverflowRelic = 5;

/// By SummonType.
constexpr std::array kMissionOfKind{45, 53, 57, 49, 39, 105};

// The most cards one character can hold; at this number it leaves the pool.
int MostCards()
{
    return Main::m_MyCharManager->m_AllyMaxCardCnt;
}
} // namespace

void GotchaWindow::OpenWindow()
{
    ClickCharBtn();
    InitGotchaData();
    Main::m_TutorialManager->Open(kTutorialStep);
    OpenPlainly(*this);
}

void GotchaWindow::CloseWindow()
{
    // Saves only on a real close. While summoning goes on, the result window does the saving.
    if (ClosePlainly(*this))
        User().SaveUserData();
}

void GotchaWindow::UpdateSummonTicketCntLabel()
{
    for (int kind = 0; kind < kKinds; ++kind)
        m_SummonTicketCntLabel[kind]->SetText(std::to_string(User().m_SummonTicket[kind]));
}

// Each list is indexed by grade. DropPercentRuby holds no odds but the jewels paid for a character
// of that grade that cannot be given: grade 3 pays 16.
void GotchaWindow::InitDropPercent()
{
    DropPercentChar = {0, 2, 4, 8, 16, 32, 64, 128, 256, 2560};
    DropPercentRuby = {20, 4, 8, 16, 32, 64, 128, 256, 512, 5120};
    DropPercentRune = {0, 10, 25, 50, 500, 2000};
    DropPercentSpecialWeapon = {0, 100, 500, 5000, 7000, 10000};
    DropPercentRelic = {0, 10, 100, 1000, 10000};
}

void GotchaWindow::InitGotchaData()
{
    // The pools are filled once. A second run would add each row again and distort the draw.
    if (!std::exchange(m_FirstOpen, false))
        return;

    const GameTableManager& tables = Tables();
    for (const CHTTable& character : tables.m_CHT)
    {
        // Characters out of use or with all their cards stay out, so the pool holds only those
        // that can still take one.
        if (character.m_Use != 0 && character.m_HaveCardCnt < MostCards())
            m_CHTPools.Add(character.m_DefaultGrade, character.m_Index);
    }
    for (const RuneTable& rune : tables.m_RNT)
        m_RNTPools.Add(rune.m_GradeIndex, rune.m_Index);
    for (const SpecialWeaponTable& weapon : tables.m_SWT)
        m_SWTPools.Add(weapon.m_GradeIndex, weapon.m_Index);
    // For relics, m_DropPercent serves as the grade.
    for (const RelicTable& relic : tables.m_RLT)
        m_RLTPools.Add(relic.m_DropPercent, relic.m_Index);
}

void GotchaWindow::Select(SummonType kind, std::string_view picture)
{
    m_SummonType = kind;
    m_KindTabs[size_t(kind)]->SetOn(true);
    m_SummonTypeSprite->SetSprite(picture);
    UpdateSummonTicketCntLabel();
}

void GotchaWindow::DrawUpTo(int most)
{
    // Set ahead of the draw, because the result window reads it to choose its view. It follows the
    // request: 40 tickets spent on a draw of 1000 still show only the rare finds.
    m_is1000Summon = most == kLargestDraw;
    int& tickets = User().SummonTickets(m_SummonType);
    if (tickets <= 0)
    {
        ShowToast(most == 1 ? Msg::NotEnoughSummonTickets : Msg::NoSummonTickets);
        return;
    }

    // In the order of SummonType, like kMissionOfKind; a new kind needs its entry at the same
    // place in both.
    constexpr std::array kSummonOfKind{&GotchaWindow::SummonChar,          &GotchaWindow::SummonWeapon,
                                       &GotchaWindow::SummonEquip,         &GotchaWindow::SummonRune,
                                       &GotchaWindow::SummonSpecialWeapon, &GotchaWindow::SummonRelic};
    // With 7 tickets a draw of 10 becomes a draw of 7 and leaves none.
    const int count = std::min(tickets, most);
    // Taken before the draws, so that Summon can hand back the ticket of a draw that brought
    // nothing. The label is written afterwards for the same reason.
    tickets -= count;
    (this->*kSummonOfKind[size_t(m_SummonType)])(count);
    UpdateSummonTicketCntLabel();
}

// The part that all kinds share. `draw` changes the table itself and returns what to show, or
// nothing if the draw brought no prize.
template <class Draw>
void GotchaWindow::Summon(SummonType kind, int count, int& counter, Draw draw)
{
    Main::m_MissionManager->AddMissionCnt(kMissionOfKind[size_t(kind)], count);
    // Only the first four kinds, up to runes, also count toward quests.
    if (kind <= SummonType::Rune)
        Main::m_QuestWindow->AddQuestCnt(kMissionOfKind[size_t(kind)], count);
    // All the draws count, even those whose ticket is returned below.
    counter += count;

    std::vector<int> results;
    int jewels = 0;
    for (int i = 0; i < count; ++i)
    {
        if (const std::optional<Prize> prize = draw())
        {
            results.push_back(prize->result);
            jewels += prize->jewels;
        }
        else
            ++User().SummonTickets(kind);
    }
    // Paid as one sum for all draws, before the results are shown.
    if (jewels > 0)
        User().m_Jewel->AddValue(jewels);
    Main::m_GotchaResultWindow->OpenWindow(kind, count, results);
}

GotchaWindow::Prize GotchaWindow::DrawCharacter()
{
    const int grade = RollGrade(DropPercentChar, m_CHTPools.HighestGrade());
    // The prize if no card can be given: the grade goes into the result number, so the result
    // window can find the amount again.
    const Prize converted{kJewelResult + grade, DropPercentRuby[grade]};
    const std::optional<int> row = m_CHTPools.Pick(grade);
    if (!row)
        return converted;

    CHTTable& character = *Tables().m_CHT[*row];
    // A character at level 0 is not owned yet; its first card brings it to level 1.
    if (character.m_CurLevel == 0)
    {
        character.m_CurLevel = character.m_HaveCardCnt = 1;
        return {*row};
    }

    // Noted before the card is added. The card that fills the character still counts as a card:
    // with a limit of 10, the step from 9 to 10 shows the character and takes it out of the pool.
    // Jewels come only if it was full already, which can happen when its cards grew elsewhere
    // after the pools were filled.
    const bool wasFull = character.m_HaveCardCnt >= MostCards();
    character.m_HaveCardCnt = std::min(character.m_HaveCardCnt + 1, MostCards());
    if (character.m_HaveCardCnt == MostCards())
        m_CHTPools.Remove(grade, *row);
    return wasFull ? converted : Prize{*row};
}

template <class Table>
std::optional<GotchaWindow::Prize> GotchaWindow::DrawGear(const Table& table)
{
    // Goes from the last drawable row down and stops at the first hit, so a row gets its chance
    // only after all those above it have missed. In a table of 20 rows it starts at 16.
    for (int slot = table.size() - 1 - kUndrawnGearRows; slot >= 0; --slot)
    {
        auto& gear = *table[slot];
        if (!RollOneIn(gear.m_iDropPercent))
            continue;
        // The first copy unlocks the piece; later ones add to its cards.
        if (gear.m_CurLevel == 0)
            gear.m_CurLevel = 1;
        else
            ++gear.m_HaveCardCnt;
        return Prize{gear.m_Index};
    }
    // Every row missed. Summon then returns the ticket.
    return std::nullopt;
}

template <class Table>
std::optional<GotchaWindow::Prize> GotchaWindow::DrawGraded(const Table& table, const GradePools& pools,
                                                            std::span<const int> odds)
{
    const int grade = RollGrade(odds, pools.HighestGrade());
    // Grade 0 is the consolation, so it must be handled before a pool is asked.
    if (grade == 0)
        return Prize{kJewelResult, kConsolationJewels};

    const std::optional<int> row = pools.Pick(grade);
    // An empty grade gives no prize, and the ticket goes back.
    if (!row)
        return std::nullopt;
    ++table[*row]->m_HaveCnt;
    return Prize{*row};
}

std::optional<GotchaWindow::Prize> GotchaWindow::DrawRelic() const
{
    const std::optional<int> picked = m_RLTPools.Pick(RollGrade(DropPercentRelic, m_RLTPools.HighestGrade()));
    if (!picked)
        return std::nullopt;

    const RelicTable& relic = *Tables().m_RLT[*picked];
    // A full relic is replaced by row 5, and the result names the row that was really raised.
    const int row = relic.m_HaveCnt < relic.m_MaxCnt ? *picked : kOverflowRelic;
    ++Tables().m_RLT[row]->m_HaveCnt;
    return Prize{row};
}

void GotchaWindow::SummonChar(int count)
{
    Summon(SummonType::Char, count, User().m_iCharGotchaCnt, [this] { return DrawCharacter(); });
    // Refreshed after the whole batch, once the levels and cards are final.
    Main::m_MyCharWindow->UpdateCharList();
}

void GotchaWindow::SummonWeapon(int count)
{
    Summon(SummonType::Weapon, count, User().m_iWeaponGotchaCnt, [] { return DrawGear(Tables().m_WPT); });
    Main::m_MyWeaponWindow->UpdateWeaponList();
}

void GotchaWindow::SummonEquip(int count)
{
    Summon(SummonType::Equip, count, User().m_iEquipGotchaCnt, [] { return DrawGear(Tables().m_EQP); });
    Main::m_MyEquipWindow->UpdateEquipList();
}

void GotchaWindow::SummonRune(int count)
{
    // Captures `this` for the pools and odds; the gear draws above need neither and read only
    // their table.
    Summon(SummonType::Rune, count, User().m_iRuneGotchaCnt,
           [this] { return DrawGraded(Tables().m_RNT, m_RNTPools, DropPercentRune); });
}

void GotchaWindow::SummonSpecialWeapon(int count)
{
    Summon(SummonType::SpecialWeapon, count, User().m_iSpecialWeaponGotchaCnt,
           [this] { return DrawGraded(Tables().m_SWT, m_SWTPools, DropPercentSpecialWeapon); });
}

void GotchaWindow::SummonRelic(int count)
{
    Summon(SummonType::Relic, count, User().m_iRelicGotchaCnt, [this] { return DrawRelic(); });
}

// The rows must be in rising order of m_iMinExp, as the search stops at the first one out of
// reach. With levels 1, 2 and 3 starting at 0, 100 and 300, 150 draws give level 2. Fewer draws
// than the first row asks for give level 1.
int GotchaWindow::GetLevel(int draws)
{
    int level = 1;
    for (const SummonLevelTable& row : Tables().m_SLV)
    {
        if (row.m_iMinExp > draws)
            break;
        level = row.m_iLevel;
    }
    return level;
}
} // namespace cobalt
