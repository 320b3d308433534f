#pragma once

#include "core/GameSpeed.h"
#include "engine/scene/Component.h"
#include "progression/cards/CardDraw.h"

#include <string>

namespace cobalt
{

class CardSlot;
class Label;
class ProgressBar;
class TapGuard;
class Toggle;

enum class CardWindowOpenType
{
    BattleEndNormal, ///< A floor was cleared.
    BattleEndSkill,
    PriceNormal, ///< One pick of a bought draw.
    PriceSkill   ///< A bought skill-drop card.
};

/// Offers three upgrade cards, of which the player takes one. Bought cards are picked over a battle that stands still.
class CardWindow final : public Component
{
public:
    void OpenWindow(CardWindowOpenType type);
    void CloseWindow();

    /// Takes the card. `text` is its description, for the toast.
    void ClickCardSlot(const CardListMix& card, const std::string& text);
    /// After a pick: opens the next one that a draw of ten still owes, or buys ten more if that is switched on.
    void ContinueDraw();
    void OpenRewardWindow();

    static bool SortCard(const CardListMix& a, const CardListMix& b) { return a.m_SuffleIndex > b.m_SuffleIndex; }

    bool m_isVisible = false;
    CardWindowOpenType m_OpenType = CardWindowOpenType::BattleEndNormal;
    /// The candidates of this opening, the offered ones first.
    std::vector<CardListMix> m_CardList;
    DropOdds DropPercent{0, 10, 20, 60, 110, 210, 500, 1000, 2000, 3000, 4000};
    /// Bought picks since the last save.
    int m_iSaveCnt = 0;

    /// The automatic pick's delay, and what is left of it. It loses a fixed step a frame, whatever the time scale.
    float fPassTime = 0;
    float m_AutoPassLeftTime = 0;
    bool m_AutoPassActiveOnce = false;

    Ref<Node> m_MainPanel;
    std::array<Ref<CardSlot>, 3> m_CardSlot;
    Ref<Label> m_LeftCntLabel;
    Ref<ProgressBar> m_AutoPassGauge;
    /// Pick by itself after a floor, pick by itself in a bought draw, and buy the next ten.
    Ref<Toggle> m_AutoPassToggle;
    Ref<Toggle> m_AutoPassTogglex10;
    Ref<Toggle> m_Auto10Enchant;
    /// Raised when a floor's pick comes up by itself.
    Ref<TapGuard> m_TapGuard;

private:
    void Update() override;
    bool IsBought() const;
    void DelayOpen();
    void MakeCardList_ETC();
    void UpdateCardList_SkillDrop() { m_CardList = DrawSkillDropCards(); }
    void UpdateAutoPass();
    void FinishPick();
    bool OpenOwedPick();

    TimeHold m_Hold;
};

/// Lists every upgrade card with its level and its whole effect.
class CardListWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateList();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    std::vector<Ref<CardSlot>> m_SlotList;
};

} // namespace cobalt
