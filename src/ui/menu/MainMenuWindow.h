#pragma once

#include "core/Msg.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cobalt
{
class Label;

/// The menu that stays over the battle: the bar, its two sliding sub-panels and the shortcuts at the edges.
class MainMenuWindow final : public Component
{
public:
    // Prices, in jewels.
    static constexpr int kTenCardsPrice = 10000;
    static constexpr int kSkillCardPrice = 1000;
    static constexpr int kEnergyPrice = 300;

    // The heights of the sub-panels' roots.
    static constexpr float kLowered = -256;
    static constexpr float kBattlePanelRaised = 80;
    static constexpr float kMenuPanelRaised = 86;

    /// The row of the shop table that is the beginner set.
    static constexpr int kBeginnerSet = 11;

    void OpenWindow();
    void CloseWindow();
    void UpdateDungeonTicketCntLabel();
    /// Takes one ticket of that entry, for good, and refreshes the counts. With none, a toast says the refusal, a
    /// message of the message table.
    bool SpendTicketOrToast(int ticket, int refusal = Msg::NotEnoughEntryTickets);
    void UpdateMailCnt();
    void UpdatePetMark();
    void UpdateCharMark() {}

    void ClickSubBattleBtn();
    void ClickSubMenuBtn();
    void ClickMenuBtn() {}
    /// Lowers both sub-panels.
    void HideAllWindow();

    // Stages
    void ClickNormalDungeonBtn();
    void ClickRubyDungeonBtn();
    void ClickChestDungeonBtn();
    void ClicRevivalBtn();
    /// Spends a revival ticket, if there still is one, and goes back to floor 1.
    void Revive();

    // Purchases
    /// Ten upgrade cards. The first press only asks.
    void ClickRewardBtnETC();
    void BuyTenCards();
    /// Ten skill cards.
    void ClickRewardBtnx10();
    /// One skill card.
    void ClickRewardBtnSkillDrop();
    void ClickChargeEnergyBtn();

    // These close their window when it is open. They, and those below, are in MainMenuLinks.cpp.
    void ClickMyCharStatBtn();
    void ClickMyCharBtn();
    void ClickMyPetBtn();
    void ClickSummonBtn();
    void ClickStatBtn();
    void ClickPassiveBtn();
    void ClickMakingBtn();
    void ClickTicketBtn();
    void ClickRelicBtn();
    void ClickGoldBtn();
    void ClickTowerBtn();
    void ClickPvPBtn();
    void ClickSpecialBossDungeonBtn();
    void ClickTotalPvPBtn();
    void ClickStageRankingBtn();
    void ClickInfinityDungeonBtn();
    void ClickDPSDungeonBtn();
    void ClickDefenceTowerBtn();
    void ClickQuestBtn();
    void ClickOptionBtn();
    void ClickRubyShopBtn();
    void ClickMailBox();
    void ClickShopBtn();

    // These only open theirs.
    void ClickMyEquipBtn();
    void ClickMyWeaponBtn();
    void ClickSkillBtn();
    void ClickCardListBtn();
    void ClickAddonBtn();
    void ClickItemShopBtn();
    void ClickDayMission();
    void ClickStageClearReward();
    void ClickItemInvenBtn();
    void ClickChatBtn();
    void ClickbeginnerBtn();
    void ClickTurretShopBtn();
    /// The home has no shop, so this only tells when it is at its highest level.
    void ClickHomeShopBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Node> m_CharNewMark;
    Ref<Node> m_PetNewMark;
    Ref<Node> m_WeaponNewMark;
    Ref<Node> m_SubBattlePanelRoot;
    bool m_isShowSubBattlePanel = false;
    Ref<Node> m_SubMenuPanelRoot;
    bool m_isShowSubMenuPanel = false;
    std::vector<Ref<Label>> m_DungeonTicketLabel; ///< By Ticket.
    Ref<Label> m_RivivalTicketCntLabel;
    Ref<Node> m_LobbyNoticeCntLabelRoot;
    Ref<Label> m_LobbyNoticeCntLabel;
    bool m_FirstOpen = true; ///< The mail list has not been asked for yet.
    float m_fUpdateTime = 0; ///< Seconds until the pet mark is refreshed.
    bool m_isFirst = true;   ///< The ten-card button has not asked its question yet.

private:
    void Awake() override;
    void Update() override;

    template <class Window>
    void ToggleWindow(Window& window);
};
} // namespace cobalt
