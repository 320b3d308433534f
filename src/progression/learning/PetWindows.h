#pragma once

#include "engine/scene/Component.h"
#include "progression/learning/LearnLevel.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class PanelShowManager;
class Sprite;
class Toggle;
struct PetTable;

/// One pet, in a list or a deck.
class PetListSlot final : public Component
{
public:
    void SetData(PetTable& pet);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    Ref<Label> m_LevelLabel;
    Ref<Node> m_UseMarkObj;
    Ref<Label> NameLabel;
    Ref<Sprite> m_PetFaceSprite;
    Ref<Sprite> m_PetElementSprite;
    Ref<Sprite> m_PetGradeSprite;
    Ref<Label> m_strGradeLabel;
    PetTable* m_pPET = nullptr;
    /// A cell of the pet window's list: it shows its lock and is picked by a tap.
    bool m_isInven = false;
    Ref<Node> m_LockObj;
    Ref<Node> m_SelectFrameObj;
};

/// What a pet does at each of its three levels.
class PetInfoSlot final : public Component
{
public:
    void SetData(const PetTable& pet);

    Ref<Sprite> m_PetIconSprite;
    Ref<Label> m_PetNameLabel;
    std::array<Ref<Label>, 3> m_PetDescriptionLabel;
    Ref<Label> m_CurLevelLabel;
    Ref<Label> m_NeedPetLabel;
    const PetTable* m_pPET = nullptr;
};

/// Learns pets for jewels, levels them with silver and puts them into decks.
class MyPetSettingWindow final : public Component
{
public:
    static constexpr int kMaxLevel = 3;

    void OpenWindow();
    void CloseWindow();
    void UpdatePetList();
    void ClickPetSlot(PetListSlot& slot);
    void ClickPetDeck(int deck);
    void ClickPetSettingBtn(int entry);

    void ClickBuyBtn();
    void ClickLevelUpBtn();
    void ClickSlot0() { ClickPetDeck(0); }
    void ClickSlot1() { ClickPetDeck(1); }
    void ClickSlot2() { ClickPetDeck(2); }
    void ClickSlot3() { ClickPetDeck(3); }
    void ClickSlot4() { ClickPetDeck(4); }
    void ClickSlot5() { ClickPetDeck(5); }
    void ClickSlot6() { ClickPetDeck(6); }
    void ClickPetSetting0() { ClickPetSettingBtn(0); }
    void ClickPetSetting1() { ClickPetSettingBtn(1); }
    void ClickPetSetting2() { ClickPetSettingBtn(2); }
    void ClickPetSetting3() { ClickPetSettingBtn(3); }
    void ClickPetSetting4() { ClickPetSettingBtn(4); }
    void ClickPetSetting5() { ClickPetSettingBtn(5); }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    SlotPool<PetListSlot> m_SlotList;
    Ref<PetInfoSlot> m_PetInfoSlot;
    std::array<Ref<PetListSlot>, Decks::kShown> m_PetList;
    std::array<Ref<Toggle>, Decks::kDecks> m_DeckSlotToggle;
    int m_SelectDeckIndex = 0;
    PetTable* m_pCurPET = nullptr;
    Ref<Node> m_PetbuybtnObj;
    Ref<Node> m_PetlevelupbtnObj;
    Ref<Label> m_BuyNeedRubyLabel;
    Ref<Label> m_LevelUpNeedRubyLabel;
    Ref<PetListSlot> m_LastClickPetListSlot;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;

private:
    void UpdatePetInfo(PetTable& pet);
    void RefreshSelected();
};

/// Every pet, with a gift that a scene may switch on.
class PetListWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickSortGrade() {}
    void ClickSortLevel() {}
    void ClickGetGift() {}
    void ClickGetGiftBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    SlotPool<PetListSlot> m_SlotList;
    bool m_isGetGiftEnable = false;
};

/// The pets' part in the battle. Nothing in the battle reads pets yet.
class PetManager final : public Component
{
public:
    void UpdatePet() {}
};
} // namespace cobalt
