#pragma once

#include "ui/framework/PlainWindow.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Label;
struct QuestTable;

/// One quest.
class QuestListSlot final : public Component
{
public:
    void UpdateWindow();
    void ClickGetRewardBtn();

    QuestTable* m_pQST = nullptr;
    Ref<Label> m_MissionLabel;
    Ref<Label> m_CurValueLabel;
    Ref<Label> m_RewardRubyCntLabel;
    Ref<Node> m_RubyIconObj;
    Ref<Node> m_GetRewardBtnObj;
    Ref<Label> m_btnRewardRubyCntLabel;
    Ref<Node> m_GetEffectObj;
    Ref<Node> m_CompleteObj;
};

/// Lists the quests. Nothing counts toward them, and they are not saved.
class QuestWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow() { ClosePlainly(*this); }
    void UpdateWindow();
    void AddQuestCnt(int /*kind*/, int /*count*/) {}

    bool m_isVisible = false;
    bool m_FirstOpen = true;
    Ref<Node> m_MainPanel;
    /// Those that can be claimed again and again.
    SlotPool<QuestListSlot> m_SlotListA;
    /// Those that can be claimed once.
    SlotPool<QuestListSlot> m_SlotListB;
    /// The grids and cell templates of the two lists, which the lists hold.
    Ref<Grid>& m_GridA = m_SlotListA.m_Grid;
    Ref<Grid>& m_GridB = m_SlotListB.m_Grid;
    Prefab<QuestListSlot>& m_SlotPrefabA = m_SlotListA.m_SlotPrefab;
    Prefab<QuestListSlot>& m_SlotPrefabB = m_SlotListB.m_SlotPrefab;
};
} // namespace cobalt
