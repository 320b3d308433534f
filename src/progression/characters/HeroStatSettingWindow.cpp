/*
 * Spends a character's stat points in one of eight presets. Choosing a preset, adding a point,
 * resetting and stepping to another character each change the state first, then have the user data
 * work out the preset's rune and added levels, and then redraw the stat rows. Held level-up
 * buttons repeat through Update, which goes through the same click handler as a single tap.
 */
#include "progression/characters/HeroStatSettingWindow.h"

#include "core/Main.h"
#include "core/PlayerTypes.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/characters/MyCharWindow.h"

#include <numeric>

namespace cobalt
{
void HeroStatSettingWindow::OpenWindow(CHTTable& character)
{
    if (m_isVisible)
        return;
    // The updates below read the character through this pointer, so it is set before them.
    m_pCHT = &character;
    // Preset 0 is chosen on the first opening only; later openings keep the last one.
    if (std::exchange(m_FirstOpenWindow, false))
    {
        m_SelectDeckIndex = 0;
        m_DeckSlotToggle[0]->SetOn(true);
    }
    UpdateStat();
    UpdateLeftStatPoint();
    UpdateCharInfo();
    Main::m_MyCharWindow->m_MainPanel->SetActive(false);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void HeroStatSettingWindow::ClickDeck(int preset)
{
    m_SelectDeckIndex = preset;
    UpdateStat();
    UpdateLeftStatPoint();
}

int HeroStatSettingWindow::GetLeftStatPoint() const
{
    // The presets lie one after another in a flat list, six entries each, so preset 2 starts at
    // entry 12. At level 30 with 12 points spent there, 18 are left. Points spent in other presets
    // do not count.
    const auto preset = m_pCHT->m_ORiStatAddLv.begin() + m_SelectDeckIndex * kStats;
    return m_pCHT->m_CurLevel - std::accumulate(preset, preset + kStats, 0);
}

void HeroStatSettingWindow::UpdateLeftStatPoint()
{
    m_LeftStatPointLabel->SetText(Format("{0}", GetLeftStatPoint()));
}

void HeroStatSettingWindow::UpdateStat()
{
    // The rows read levels stored on the character, so both updates for the shown preset come
    // before ShowStats.
    const auto preset = static_cast<RuneDeckType>(m_SelectDeckIndex);
    User().UpdateMyCharRuneStat(preset);
    User().UpdateMyCharAddLvStat(preset);
    m_CharView.ShowStats(*m_pCHT);
}

void HeroStatSettingWindow::UpdateCharInfo()
{
    m_CharView.ShowName(*m_pCHT);
    m_CharView.ShowModel(*m_pCHT, true);
}

void HeroStatSettingWindow::ClickStatLevelUpBtn(int stat)
{
    if (!m_AutoLevelUp.at(stat).TakesClick())
        return;
    if (GetLeftStatPoint() <= 0)
    {
        // Releasing the button ends its repeat once the points run out.
        m_AutoLevelUp.at(stat).Release();
        return;
    }
    // The point goes into the preset's own entry, and the new total is copied to the levels that
    // the stat rows read. Stat 3 of preset 2 is entry 15.
    const int points = ++m_pCHT->m_ORiStatAddLv.at(m_SelectDeckIndex * kStats + stat);
    m_pCHT->m_StatAddLv.at(stat) = points;
    UpdateStat();
    UpdateLeftStatPoint();
}

void HeroStatSettingWindow::ClickResetStatBtn()
{
    m_pCHT->m_StatAddLv.fill(0);
    // Only the shown preset's six entries are cleared. All its points become free again.
    std::fill_n(m_pCHT->m_ORiStatAddLv.begin() + m_SelectDeckIndex * kStats, kStats, 0);
    UpdateLeftStatPoint();
    UpdateStat();
}

void HeroStatSettingWindow::StepCharacter(int step)
{
    // At either end of the owned characters there is no next one, and the selection stays.
    if (CHTTable* next = NextOwnedCharacter(*m_pCHT, step))
    {
        m_pCHT = next;
        UpdateCharInfo();
        UpdateStat();
    }
    UpdateLeftStatPoint();
}

void HeroStatSettingWindow::Update()
{
    if (!m_isVisible)
        return;
    for (int stat = 0; stat < kStats; ++stat)
    {
        if (m_AutoLevelUp[stat].Repeats())
            ClickStatLevelUpBtn(stat);
    }
}

void HeroStatSettingWindow::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    // A button still held at closing would otherwise keep its state into the next opening.
    for (HeldButton& button : m_AutoLevelUp)
        button.Release();
    ReturnToCharactersWindow();
    m_MainPanel->SetActive(false);
}
} // namespace cobalt
