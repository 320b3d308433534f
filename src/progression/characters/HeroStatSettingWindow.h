/*
 * Declares the window that divides a character's level-earned points among six stats, separately
 * in each of eight presets. The numbered handlers pass their index to one shared method, or to
 * that stat's held button, which lets a press repeat. The shown character and preset together
 * select the entries that are read and changed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "progression/characters/CharacterView.h"
#include "ui/framework/HeldButton.h"

#include <array>

namespace cobalt
{
class Label;
class Toggle;
struct CHTTable;

/// Where a character's stat points go: each level earns one, to spend on its six stats once for each kind of battle.
class HeroStatSettingWindow final : public Component
{
public:
    // The presets are numbered like RuneDeckType, to which the selected index is cast.
    static constexpr int kPresets = 8;
    static constexpr int kStats = MyCharBuffText::kStats;

    void OpenWindow(CHTTable& character);
    void CloseWindow();

    void ClickSlot0() { ClickDeck(0); }
    void ClickSlot1() { ClickDeck(1); }
    void ClickSlot2() { ClickDeck(2); }
    void ClickSlot3() { ClickDeck(3); }
    void ClickSlot4() { ClickDeck(4); }
    void ClickSlot5() { ClickDeck(5); }
    void ClickSlot6() { ClickDeck(6); }
    void ClickSlot7() { ClickDeck(7); }
    void ClickDeck(int preset);

    void ClickStatLevelUp0() { ClickStatLevelUpBtn(0); }
    void ClickStatLevelUp1() { ClickStatLevelUpBtn(1); }
    void ClickStatLevelUp2() { ClickStatLevelUpBtn(2); }
    void ClickStatLevelUp3() { ClickStatLevelUpBtn(3); }
    void ClickStatLevelUp4() { ClickStatLevelUpBtn(4); }
    void ClickStatLevelUp5() { ClickStatLevelUpBtn(5); }
    // Runs for a tap and for each repeat of a held button. It spends one point, or releases the
    // button when none is left.
    void ClickStatLevelUpBtn(int stat);
    void PressStatLevelUp0() { m_AutoLevelUp[0].Press(); }
    void PressStatLevelUp1() { m_AutoLevelUp[1].Press(); }
    void PressStatLevelUp2() { m_AutoLevelUp[2].Press(); }
    void PressStatLevelUp3() { m_AutoLevelUp[3].Press(); }
    void PressStatLevelUp4() { m_AutoLevelUp[4].Press(); }
    void PressStatLevelUp5() { m_AutoLevelUp[5].Press(); }
    void ReleaseStatLevelUp0() { m_AutoLevelUp[0].Lift(); }
    void ReleaseStatLevelUp1() { m_AutoLevelUp[1].Lift(); }
    void ReleaseStatLevelUp2() { m_AutoLevelUp[2].Lift(); }
    void ReleaseStatLevelUp3() { m_AutoLevelUp[3].Lift(); }
    void ReleaseStatLevelUp4() { m_AutoLevelUp[4].Lift(); }
    void ReleaseStatLevelUp5() { m_AutoLevelUp[5].Lift(); }

    void ClickResetStatBtn();
    void ClickLeftCharBtn() { StepCharacter(-1); }
    void ClickRightCharBtn() { StepCharacter(1); }

    /// The shown character's unspent points in the shown preset.
    int GetLeftStatPoint() const;
    // The left points are derived from the level and the preset on each call, so this has to
    // follow a change of either.
    void UpdateLeftStatPoint();
    void UpdateStat();
    void UpdateCharInfo();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    // The edited row, not owned here. Null until the first opening; the update methods need it
    // set.
    CHTTable* m_pCHT = nullptr;
    Ref<Label> m_LeftStatPointLabel;
    CharacterView m_CharView;
    std::array<Ref<Toggle>, kPresets> m_DeckSlotToggle;
    int m_SelectDeckIndex = 0;
    bool m_FirstOpenWindow = true;

private:
    void Update() override;
    void StepCharacter(int step);

    // One per stat, so that each button holds and repeats on its own.
    std::array<HeldButton, kStats> m_AutoLevelUp;
};
} // namespace cobalt
