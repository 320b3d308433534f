#pragma once

#include "engine/scene/Component.h"
#include "progression/learning/LearnLevel.h"
#include "ui/framework/SlotPool.h"

#include <array>

namespace cobalt
{
class Label;
class Sprite;
struct PassiveSkillTable;

enum class PassiveSkillListSlotType
{
    Default,
    PassiveSkillList ///< A cell of the window's list: only these are picked by a tap.
};

/// One passive skill, in the list or as the one picked.
class PassiveSkillListSlot final : public Component
{
public:
    void SetData(PassiveSkillTable& passive);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    Ref<Node> m_UseMarkObj;
    Ref<Label> m_LevelLabel;
    Ref<Sprite> m_CharElementSprite;
    Ref<Sprite> m_CharGradeSprite;
    Ref<Label> m_strGradeLabel;
    Ref<Sprite> m_CharFaceSprite;
    Ref<Label> m_SkillNameLabel;
    Ref<Node> m_SelectedFrameObj;
    PassiveSkillTable* m_pPST = nullptr;
    PassiveSkillListSlotType m_PassiveSkillListSlotType = PassiveSkillListSlotType::Default;
    Ref<Node> m_Lockobj;
    Ref<Label> m_UnlockLvLabel;
    Ref<Label> m_SkillIndexLabel;
};

/// What a passive skill does at each grade.
class PassiveSkillInfoSlot final : public Component
{
public:
    void SetData(const PassiveSkillTable& passive);

    Ref<Sprite> m_SkillIconSprite;
    Ref<Label> m_SkillNameLabel;
    std::array<Ref<Label>, 5> m_SkillDescriptionLabel;
    Ref<Label> m_CurLevelLabel;
    Ref<Label> m_NeedSkillLabel;
    const PassiveSkillTable* m_pPST = nullptr;
};

/// Learns and levels the passive skills for jewels. Their levels turn on and strengthen the potions and the trap that
/// the battle lays.
class MyPassiveSkillWindow final : public Component
{
public:
    static constexpr int kMaxLevel = 5;

    void OpenWindow();
    void CloseWindow();
    void UpdateSkillList();
    void ClickSkillSlot(PassiveSkillListSlot& slot);
    void ClickBuyBtn();
    void ClickLevelUpBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    SlotPool<PassiveSkillListSlot> m_SlotList;
    Ref<PassiveSkillInfoSlot> m_PassiveSkillInfoSlot;
    Ref<PassiveSkillListSlot> m_CurPassiveSkillSlot;
    PassiveSkillTable* m_pCurPST = nullptr;
    Ref<Node> m_SkillbuybtnObj;
    Ref<Node> m_SkilllevelupbtnObj;
    Ref<Label> m_BuyNeedRubyLabel;
    Ref<Label> m_LevelUpNeedRubyLabel;
    Ref<PassiveSkillListSlot> m_LastClickPassiveSkillListSlot;
    bool m_FirstOpenWindow = true;
    bool m_FirstUpdate = true;

private:
    void UpdateSkillInfo(PassiveSkillTable& passive);
};

/// Gives the description lines of a passive or a pet the colour of the level they tell of: the current one bright
/// and outlined, the others faint.
void ColourSteps(std::span<const Ref<Label>> labels, int level);
} // namespace cobalt
