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
struct SkillTable;

enum class SkillListSlotType
{
    Default,
    SkillDeck,
    SkillList ///< A cell of the window's list: only these are picked by a tap.
};

/// One active skill, in a list or a deck.
class SkillListSlot final : public Component
{
public:
    void SetData(SkillTable& skill);
    void UpdateWindow();
    void ClickBtn();
    void DoubleClickBtn() {}

    bool m_isUse = false;
    Ref<Node> m_UseMarkObj;
    Ref<Label> m_LevelLabel;
    Ref<Sprite> m_CharGradeSprite;
    Ref<Label> m_strGradeLabel;
    Ref<Sprite> m_CharFaceSprite;
    Ref<Label> m_SkillNameLabel;
    Ref<Node> m_SelectedFrameObj;
    SkillTable* m_pSKT = nullptr;
    SkillListSlotType m_SkillListSlotType = SkillListSlotType::Default;
    Ref<Node> m_Lockobj;
    Ref<Label> m_UnlockLvLabel;
    /// The drop level that battle chests favour it by.
    Ref<Label> m_SkillIndexLabel;
};

/// What a skill does at each level, what it costs to cast and what it needs to be learned.
class SkillInfoSlot final : public Component
{
public:
    void SetData(const SkillTable& skill);

    Ref<Sprite> m_SkillIconSprite;
    Ref<Label> m_SkillNameLabel;
    std::array<Ref<Label>, 5> m_SkillDescriptionLabel;
    Ref<Label> m_NeedMPLabel;
    Ref<Label> m_CurLevelLabel;
    Ref<Label> m_CoolTimeLabel;
    Ref<Label> m_NeedSkillLabel;
    const SkillTable* m_pSKT = nullptr;
    /// The skill costs jewels instead of MP, and its levels carry no prefix.
    bool m_isRubySkill = false;
};

/// Learns and levels the active skills for jewels, buys their drop rate from chests, and puts them into decks.
class MySkillSettingWindow final : public Component
{
public:
    static constexpr int kMaxLevel = 5;
    static constexpr int kDropStepPrice = 10000;

    void OpenWindow();
    void CloseWindow();
    void UpdateSkillList();
    void ClickSkillSlot(SkillListSlot& slot);
    void ClickSkillDeck(int deck);
    void ClickSkillSettingBtn(int entry);

    void ClickBuyBtn();
    void ClickLevelUpBtn();
    void ClickDropPerUpBtn();
    void ClickSlot0() { ClickSkillDeck(0); }
    void ClickSlot1() { ClickSkillDeck(1); }
    void ClickSlot2() { ClickSkillDeck(2); }
    void ClickSlot3() { ClickSkillDeck(3); }
    void ClickSlot4() { ClickSkillDeck(4); }
    void ClickSlot5() { ClickSkillDeck(5); }
    void ClickSlot6() { ClickSkillDeck(6); }
    void ClickSkillSetting0() { ClickSkillSettingBtn(0); }
    void ClickSkillSetting1() { ClickSkillSettingBtn(1); }
    void ClickSkillSetting2() { ClickSkillSettingBtn(2); }
    void ClickSkillSetting3() { ClickSkillSettingBtn(3); }
    void ClickSkillSetting4() { ClickSkillSettingBtn(4); }
    void ClickSkillSetting5() { ClickSkillSettingBtn(5); }

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    SlotPool<SkillListSlot> m_SlotList;
    Ref<SkillInfoSlot> m_SkillInfoSlot;
    std::array<Ref<SkillListSlot>, Decks::kShown> m_SkillList;
    std::array<Ref<Toggle>, Decks::kDecks> m_DeckSlotToggle;
    int m_SelectDeckIndex = 0;
    SkillTable* m_pCurSKT = nullptr;
    Ref<Node> m_SkillbuybtnObj;
    Ref<Node> m_SkilllevelupbtnObj;
    Ref<Label> m_BuyNeedRubyLabel;
    Ref<Label> m_LevelUpNeedRubyLabel;
    Ref<SkillListSlot> m_LastClickSkillListSlot;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;

private:
    void UpdateSkillInfo(SkillTable& skill);
    void RefreshSelected();
};

/// The first four skills, side by side.
class SkillInfoWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    std::array<Ref<SkillInfoSlot>, 4> m_SkillInfoSlot;
    Ref<PanelShowManager> m_PanelShowManager;
};

/// The hero's six default skills.
class DefaultSkillWindow final : public Component
{
public:
    static constexpr int kFirstSkill = 77;

    void OpenWindow();
    void UpdateWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    std::array<Ref<SkillInfoSlot>, 6> m_SkillInfoSlot;
};
} // namespace cobalt
