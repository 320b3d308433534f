/*
 * Lays the results of a summon out in up to 30 cells and repeats the summon on request.
 * GotchaWindow draws, pays and then calls OpenWindow, which shows every result or, for a draw of
 * up to 1000, just the rare ones. ClickGotcha sends the same count back to GotchaWindow, whose
 * results arrive here again. With the toggle on, a delayed call on this window's node keeps that
 * circle going.
 */
#include "economy/summons/GotchaResultWindow.h"

#include "core/Main.h"
#include "core/Msg.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PlainWindow.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
// The first cell appears after 0.15 seconds and the thirtieth after 0.15 + 29 * 0.0025 = 0.2225.
constexpr float kFirstCellDelay = 0.15f;
constexpr float kDelayPerCell = 0.0025f;
constexpr int kResultsPerSave = 10;
constexpr float kAutoInterval = 1;
constexpr int kRareConversionGrade = 7;
} // namespace

void GotchaResultWindow::OpenWindow(SummonType kind, int count, std::span<const int> results)
{
    // DrawUpTo sets this flag before it draws, from the size that was asked for and not from the
    // number drawn.
    if (Main::m_GotchaWindow->m_is1000Summon)
    {
        OpenWindow1000(kind, count, results);
        return;
    }
    ShowResults(kind, count, results, View::All);
    // The counter starts at 5, so the fifth result saves first (6, 7, 8, 9, 0) and every tenth
    // after that.
    m_ServerUpdateCnt = (m_ServerUpdateCnt + 1) % kResultsPerSave;
    if (m_ServerUpdateCnt == 0)
        User().SaveUserData();
}

void GotchaResultWindow::OpenWindow1000(SummonType kind, int count, std::span<const int> results)
{
    ShowResults(kind, count, results, View::RareOnly);
    // A large draw changes much at once, so it is saved each time and leaves the counter alone.
    User().SaveUserData();
}

void GotchaResultWindow::ShowResults(SummonType kind, int count, std::span<const int> results, View view)
{
    // Set before the cells are filled, because Fill and ShowPrice read the kind from here.
    m_SummonType = kind;
    m_LastSummonCnt = count;
    for (GotchaListSlot* cell : m_GotchaListSlot)
        cell->Disable();

    // Counts the cells in use, while i counts results. In the rare view a common result does not
    // advance it, so the next result overwrites the same cell, which is still hidden.
    size_t shown = 0;
    for (size_t i = 0; i < results.size() && shown < m_GotchaListSlot.size(); ++i)
    {
        GotchaListSlot& cell = *m_GotchaListSlot[shown];
        cell.m_ShowEffect = Fill(cell, results[i], view);
        // The delay depends on the cell's position and not on the result's, so rare finds follow
        // one another without gaps.
        if (cell.m_ShowEffect || view == View::All)
            cell.OpenShowAfter(kFirstCellDelay + kDelayPerCell * float(shown++));
    }

    m_EmptyHint->SetActive(shown == 0 && view == View::RareOnly);
    ShowPrice();
    Main::m_SFXManager->PlaySound("ui_reward");
    OpenPlainly(*this);
}

// In the rare view the returned value decides whether the cell is shown at all; in the full view
// it only lights the highlight. The two limits differ: a weapon of 3 stars appears among the rare
// finds but is not highlighted in the full view.
bool GotchaResultWindow::Fill(GotchaListSlot& cell, int result, View view) const
{
    const GameTableManager& tables = Tables();
    const bool rareOnly = view == View::RareOnly;
    // Results from kJewelResult upward are not table rows but jewels, with the grade added on. A
    // character of grade 7 turned into jewels arrives as kJewelResult + 7 and shows
    // DropPercentRuby[7], which is 256.
    if (result >= kJewelResult)
    {
        const int grade = result - kJewelResult;
        const bool isCharacter = m_SummonType == SummonType::Char;
        cell.SetDataRuby(grade, isCharacter ? Main::m_GotchaWindow->DropPercentRuby.at(grade)
                                            : GotchaWindow::kConsolationJewels);
        return rareOnly && isCharacter && grade >= kRareConversionGrade;
    }

    switch (m_SummonType)
    {
    case SummonType::Char:
        cell.SetDataChar(*tables.m_CHT[result]);
        return tables.m_CHT[result]->m_DefaultGrade > (rareOnly ? 6 : 5);
    case SummonType::Weapon:
        cell.SetDataWeapon(*tables.m_WPT[result]);
        return tables.m_WPT[result]->m_istar > (rareOnly ? 2 : 3);
    case SummonType::Equip:
        cell.SetDataEquip(*tables.m_EQP[result]);
        return tables.m_EQP[result]->m_istar > (rareOnly ? 2 : 3);
    case SummonType::Rune:
        cell.SetDataRune(*tables.m_RNT[result]);
        return tables.m_RNT[result]->m_Index > (rareOnly ? 17 : 23);
    case SummonType::SpecialWeapon:
        cell.SetDataSpecialWeapon(*tables.m_SWT[result]);
        return !rareOnly || tables.m_SWT[result]->m_GradeIndex > 1;
    case SummonType::Relic:
        cell.SetDataRelic(*tables.m_RLT[result]);
        return tables.m_RLT[result]->m_DropPercent > (rareOnly ? 1 : 2);
    }
    return false;
}

void GotchaResultWindow::ShowPrice()
{
    const UserData& user = User();
    // In the order of SummonType. Relics have a fixed 0, so their price is that of the level for
    // no draws.
    const std::array drawsOfKind{user.m_iCharGotchaCnt, user.m_iWeaponGotchaCnt,        user.m_iEquipGotchaCnt,
                                 user.m_iRuneGotchaCnt, user.m_iSpecialWeaponGotchaCnt, 0};
    m_pSLV = Tables().Find_SLV_Table(GotchaWindow::GetLevel(drawsOfKind[size_t(m_SummonType)]));

    // The column names do not match the counts: 30 draws take m_100SummonPrice, 10 take
    // m_30SummonPrice and 1 takes m_10SummonPrice.
    const std::pair<int, int> priceOfCount[] = {
        {30, m_pSLV->m_100SummonPrice}, {10, m_pSLV->m_30SummonPrice}, {1, m_pSLV->m_10SummonPrice}};
    for (const auto& [count, price] : priceOfCount)
    {
        if (count == m_LastSummonCnt)
            m_ReSummonRubyLabel->SetText(std::to_string(price));
    }
    m_ReSummonTypeIcon->SetSprite(m_SummonType == SummonType::Rune ? "item_1" : "ui_ruby");
}

void GotchaResultWindow::ClickGotcha()
{
    // One chain at a time, however often the button is pressed.
    Tween::Cancel(GetNode());
    // Returning here also ends an automatic chain, since the next call is scheduled only further
    // down.
    if (User().SummonTickets(m_SummonType) <= 0)
    {
        ShowToast(Msg::NotEnoughSummonTickets);
        return;
    }

    GotchaWindow& screen = *Main::m_GotchaWindow;
    if (m_LastSummonCnt == 1)
        screen.ClickGotcha1();
    else if (m_LastSummonCnt == 10)
        screen.ClickGotcha10();
    else if (m_LastSummonCnt == 30)
        screen.ClickGotcha30();
    else if (m_LastSummonCnt == 1000)
        screen.ClickGotcha1000();

    if (m_AutoToggle->IsOn())
    {
        Tween::DelayedCall(GetNode(), kAutoInterval, [this] {
            // The toggle is asked again when the second is over, so switching it off in the
            // meantime stops the chain.
            if (m_AutoToggle->IsOn())
                ClickGotcha();
        });
    }
}

void GotchaResultWindow::CloseWindow()
{
    // The rest runs only when ClosePlainly reports a close, so a repeated call changes nothing.
    if (!ClosePlainly(*this))
        return;
    m_AutoToggle->SetOn(false);
    // Stops the next automatic summon, which would otherwise open the window again after it was
    // closed.
    Tween::Cancel(GetNode());
    Tween::Cancel(Main::m_GotchaWindow->GetNode());
}
} // namespace cobalt
