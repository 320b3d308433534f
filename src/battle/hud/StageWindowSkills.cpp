// The skill bar, the running skills, and the supply of chest skills.

#include "battle/hud/StageWindow.h"

#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/ChestSkillInfoPanel.h"
#include "battle/stage/SkillTableRandom.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/Parse.h"
#include "core/StateString.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "skills/bar/MyStageSkillManager.h"
#include "skills/bar/SkillSlot.h"
#include "skills/bar/SkillSlot_Chest.h"

#include <algorithm>

namespace cobalt
{
namespace
{
constexpr int kShuffleKeys = 10000;
/// A kill supplies a skill in this many of a thousand cases.
constexpr int kKillChance = 11;
} // namespace

void StageWindow::UpdateStageWindowSkillList()
{
    const bool isDuel = Main::m_StageManager->m_StageType == StageType::PvP;
    const auto& buttons = Main::m_MyStageSkillManager->m_SkillSlot;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        SkillSlot& button = *buttons[i];
        const bool hasSkill = button.m_SkillIndex != SkillSlot::kNone;
        button.SetActive(hasSkill && !isDuel);
        // In a duel the buttons are only hidden. Their skill indices and the portraits stay
        // untouched, so a later call outside a duel can show them again.
        if (isDuel)
            continue;
        if (hasSkill)
            button.SetData(Tables().Find_SKT_Table(button.m_SkillIndex));
        else
            m_SkillCharFace[i]->SetActive(false);
    }
}

// Writes a 1 or a 0 for each toggle, in the order of m_AutoSpwanUnit. LoadUnitMakeAutoToggleState
// matches entries by that position, so a new order of the toggles changes what a saved text means.
std::string StageWindow::CreateUnitMakeAutoToggleState() const
{
    return StateString::Write(m_AutoSpwanUnit, [](const Ref<Toggle>& toggle) { return int(toggle->IsOn()); });
}

void StageWindow::LoadUnitMakeAutoToggleState(std::string_view text)
{
    const std::vector<std::string_view> entries = Split(text, ',');
    // The shorter of the two lengths counts, so a text with too few entries leaves the remaining
    // toggles alone, and surplus entries are ignored.
    for (size_t i = 0; i < std::min(entries.size(), m_AutoSpwanUnit.size()); ++i)
    {
        // An entry that is no number leaves its toggle as it was: "1,0,x" switches the first on
        // and the second off and does not touch the third.
        if (const std::optional<int> entry = TryParseNumber<int>(entries[i]))
            m_AutoSpwanUnit[i]->SetOn(*entry != 0);
    }
}

void StageWindow::AddActiveSkill(SkillTable* skill)
{
    // A slot without a table row is free. When none is, the skill is simply not shown here, and no
    // running one is pushed out.
    const auto free = std::ranges::find_if(m_ActiveSkillSlot, [](const auto& slot) { return !slot->m_pSKT; });
    if (free != m_ActiveSkillSlot.end())
        (*free)->SetData(skill);
}

void StageWindow::ResetActiveSkill()
{
    for (const auto& slot : m_ActiveSkillSlot)
        slot->Clear();
}

void StageWindow::SetChestSkill()
{
    std::vector<SkillTableRandom> lots;
    for (SkillTable& skill : Tables().m_SKT)
    {
        // The loop includes the spawn level itself, so a usable skill has one lot at level 0 and
        // four at level 3, which makes it four times as likely. A skill out of use gets none.
        for (int i = 0; skill.m_isUse != 0 && i <= skill.m_CurSpawnLevel; ++i)
            lots.push_back({.m_pSKT = &skill, .m_SuffleIndex = Random::Range(0, kShuffleKeys)});
    }
    if (lots.empty())
        return;
    // The three-way result is turned into the "less than" that the sort needs. Equal keys keep the
    // table's order.
    std::ranges::stable_sort(lots, [](const auto& a, const auto& b) { return SortSuffleIndex(a, b) < 0; });
    SetChestSkillSlot(lots[Random::Index(lots.size())].m_pSKT);
}

int StageWindow::SortSuffleIndex(const SkillTableRandom& first, const SkillTableRandom& second)
{
    return (first.m_SuffleIndex > second.m_SuffleIndex) - (first.m_SuffleIndex < second.m_SuffleIndex);
}

void StageWindow::AddMonsterSkillAddRandomSkill()
{
    if (Random::Range(0, 1000) >= kKillChance)
        return;
    // The list is filled at the first success and then kept, so a skill that comes into use later
    // is not added. Each skill is in it once, which makes all equally likely whatever their spawn
    // level, unlike in SetChestSkill.
    if (m_RandomSkillTable.empty())
    {
        for (SkillTable& skill : Tables().m_SKT)
        {
            if (skill.m_isUse != 0)
                m_RandomSkillTable.push_back(&skill);
        }
    }
    if (!m_RandomSkillTable.empty())
        SetChestSkillSlot(m_RandomSkillTable[Random::Index(m_RandomSkillTable.size())]);
}

void StageWindow::SetChestSkillSlot(SkillTable* skill)
{
    // With every chest slot taken the new skill is lost, and the info panel stays as it is.
    if (SkillSlot_Chest* button = FreeChestSlot())
    {
        button->SetData(skill);
        m_ChestSkillInfoPanel->ShowPanel(skill);
    }
}

void StageWindow::DisableAllChestSkillSlot()
{
    for (const auto& button : m_SkillSlot_Chest)
        button->Disable();
}

SkillSlot_Chest* StageWindow::FreeChestSlot() const
{
    const auto free = std::ranges::find_if(m_SkillSlot_Chest, [](const auto& button) { return !button->m_isActive; });
    return free == m_SkillSlot_Chest.end() ? nullptr : free->Get();
}
} // namespace cobalt
