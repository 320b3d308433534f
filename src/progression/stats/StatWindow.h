#pragma once

// The stat pages: sheets of up to eleven hero stats, each bought up with gold from level 0 to 30. A page opens the
// next once its levels add up to its mastery count.

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class MyCharStatText;
class PanelShowManager;
class Sprite;
struct StatListTable;
struct StatTable;

/// One stat of the page shown. Its button levels it up on the press.
class StatSlot final : public Component
{
public:
    void SetData(StatListTable& page, int slot);
    void ClickUpgradeBtn();
    void ClickUpgradeBtnRelease();
    void Click() {}

    static constexpr int kHighestLevel = 30;

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_NameLabel;
    StatListTable* m_pSLT = nullptr;
    StatTable* m_pSTA = nullptr;
    int m_iSlotIndex = 0;
    Ref<Label> m_StatLabel;
    Ref<Node> m_Effect; ///< Shown at a level-up.
};

class StatWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    void NextSTLBtn();
    void PreSTLBtn();

    /// The value of a slot at level 30, 0 for a slot past the eleven.
    static float MaxValue(const StatListTable& page, int slot);

    bool m_isVisible = false;
    Ref<PanelShowManager> m_PanelShowManager;
    std::vector<Ref<StatSlot>> m_StatSlot;
    Ref<Label> m_MasterStatCntLabel;
    Ref<Label> m_StatNameLabel;
    Ref<Label> m_BonusStatLabel;
    Ref<Node> m_PreSTLBtn;
    Ref<Node> m_NextSTLBtn;
    Ref<Label> m_LevelUpPriceLabel;
    StatListTable* m_pCurSLT = nullptr;
    std::vector<Ref<MyCharStatText>> m_StatText;
    int m_iClearStatCnt = 0;
    bool m_FirstOpenWindow = true;

private:
    void ShowPage(int index);
};
} // namespace cobalt
