/*
 * Rolls the contents of gift boxes, credits them and shows them in a grid of cells. InitGotcha has
 * to fill the pools before SummonAddon draws from them. Each result is one number, either an
 * add-on's row or kJewelResult plus a jewel grade, and GiftBoxResultWindow decodes it. Its repeat
 * button goes back to ItemInfoWindow, which takes the boxes.
 */
#include "economy/items/GiftBoxes.h"

#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/items/Inventory.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/PlainWindow.h"

namespace cobalt
{
namespace
{
constexpr float kFirstCellDelay = 0.15f;
constexpr float kDelayPerCell = 0.005f;
constexpr int kResultsPerSave = 30;
} // namespace

void GiftBoxGotchaManager::InitGotcha()
{
    // Only the first four tables are set here; the other six are left as they are.
    DropPercentChar1 = DropPercentChar2 = DropPercentChar3 = DropPercentChar4 = kPlainBoxOdds;
    // Without this, a second call would enter each add-on twice.
    m_ADOPools.Clear();
    for (const AddonTable& addon : Tables().m_ADO)
    {
        if (addon.m_isUse != 0)
            m_ADOPools.Add(addon.m_GradeIndex, addon.m_Index);
    }
}

const std::array<int, GiftBoxGotchaManager::kAddonGrades>& GiftBoxGotchaManager::OddsOfBox(int boxGrade) const
{
    // A grade outside the boxes' rolls as the nearest box.
    const std::array tables{&DropPercentChar1, &DropPercentChar2, &DropPercentChar3, &DropPercentChar4,
                            &DropPercentChar5, &DropPercentChar6, &DropPercentChar7, &DropPercentChar8,
                            &DropPercentChar9, &DropPercentChar10};
    // Box grade 0 is clamped to 1 and uses entry 0; box grade 12 is clamped to 10 and uses entry
    // 9.
    return *tables[std::clamp(boxGrade, 1, int(tables.size())) - 1];
}

int GiftBoxGotchaManager::SummonAddon(int boxGrade, int count)
{
    const auto& odds = OddsOfBox(boxGrade);
    // Box grades 1, 2 and 3 pay 10, 50 and 300 jewels. Any other box grade uses entry 0, so a box
    // of grade 7 pays 10.
    const int jewelGrade = boxGrade >= 1 && boxGrade <= std::ssize(kJewels) ? boxGrade - 1 : 0;

    std::vector<int> results;
    int jewels = 0;
    for (int box = 0; box < count; ++box)
    {
        const int grade = RollGrade(odds, m_ADOPools.HighestGrade());
        if (grade == 0)
        {
            results.push_back(kJewelResult + jewelGrade);
            jewels += kJewels[jewelGrade];
        }
        else if (const std::optional<int> row = m_ADOPools.Pick(grade))
        {
            ++Tables().m_ADO[*row]->m_HaveCnt;
            results.push_back(*row);
        }
    }
    // Credited before the window opens, as OpenWindow may save the player's state.
    User().m_Jewel->AddValue(jewels);
    Main::m_GiftBoxResultWindow->OpenWindow(results);
    // A box whose grade had no add-on to pick adds no result: ten boxes with one such return 9,
    // and the caller gives one back.
    return int(results.size());
}

void GiftBoxResultWindow::Awake()
{
    auto next = m_GotchaListSlot.begin();
    for (const GotchaListSlotLine* line : m_GotchaListSlotLine)
        next = std::ranges::copy(line->m_GotchaListSlot, next).out;
}

void GiftBoxResultWindow::OpenWindow(std::span<const int> results)
{
    for (size_t i = 0; i < m_GotchaListSlot.size(); ++i)
    {
        GotchaListSlot& cell = *m_GotchaListSlot[i];
        cell.Disable();
        if (i >= results.size())
            continue;

        // This split holds only while each add-on row number is below kJewelResult.
        const int jewelGrade = results[i] - kJewelResult;
        if (jewelGrade >= 0)
            cell.SetDataRuby(jewelGrade, GiftBoxGotchaManager::kJewels.at(jewelGrade));
        else
            cell.SetDataAddon(*Tables().m_ADO[results[i]]);
        // The cells appear one after another: cell 0 after 0.15, cell 10 after 0.2.
        cell.OpenShowAfter(kFirstCellDelay + kDelayPerCell * float(i));
    }

    // Runs from 0 to 29, so each thirtieth opening of the window wraps to 0 and saves.
    m_iSaveCnt = (m_iSaveCnt + 1) % kResultsPerSave;
    if (m_iSaveCnt == 0)
        User().SaveUserData();
    Main::m_SFXManager->PlaySound("ui_reward");
    OpenPlainly(*this);
}

void GiftBoxResultWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void GiftBoxResultWindow::UpdateReSummonBtn(std::string_view icon, int count, int held)
{
    m_SummonBoxTypeIcon->SetSprite(icon);
    m_ReSummonBoxCntLabel->SetText(Format("{0} / {1}", count, held));
}

void GiftBoxResultWindow::ClickGotcha()
{
    Main::m_ItemInfoWindow->ClickGiftBoxOpenBtn();
}
} // namespace cobalt
