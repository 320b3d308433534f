#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class PanelShowManager;
class ScrollView;
class Sprite;
struct StageTable;

/// One floor in the story list.
class StoryListSlot final : public Component
{
public:
    void SetData(const StageTable& floor);
    void ClickBtn() {}

    bool m_isUse = false;
    const StageTable* m_pSST = nullptr;
    Ref<Label> m_StageNameLabel;
    Ref<Sprite> m_StageBg;
};

/// Lists every floor of the tower by name. A screenful of cells is moved along as the list scrolls.
class StoryListWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickAreaBoss();
    void ClickBossKing();
    void UpdateBossStageList();

    bool m_isVisible = false;
    /// The chosen tab. Both show the same list.
    int m_BossStageType = 0;

    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    Ref<ScrollView> m_UIScrollView;
    /// Enough to fill the view at any position.
    std::vector<Ref<StoryListSlot>> m_SlotList;
    float m_RowHeight = 0;

private:
    void LateUpdate() override;
    void BindVisibleRows();
};
} // namespace cobalt
