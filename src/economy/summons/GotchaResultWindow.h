#pragma once

#include "core/PlayerTypes.h"
#include "economy/summons/GotchaListSlot.h"

#include <span>

namespace cobalt
{
class Toggle;
struct SummonLevelTable;

/// Shows what a summon brought, and offers the same summon again, once or every second.
class GotchaResultWindow final : public Component
{
public:
    void OpenWindow(SummonType kind, int count, std::span<const int> results);

    /// Shows the rare finds alone.
    void OpenWindow1000(SummonType kind, int count, std::span<const int> results);
    void CloseWindow();
    void ClickGotcha();

    bool m_isVisible = false;
    SummonType m_SummonType = SummonType::Char;
    int m_LastSummonCnt = 0;
    const SummonLevelTable* m_pSLV = nullptr;
    /// Counts the results shown toward the next save.
    int m_ServerUpdateCnt = 5;

    Ref<Node> m_MainPanel;
    std::array<Ref<GotchaListSlot>, kResultCells> m_GotchaListSlot;
    Ref<Label> m_ReSummonRubyLabel;
    Ref<Sprite> m_ReSummonTypeIcon;
    Ref<Toggle> m_AutoToggle;
    /// Says why the view of rare finds is empty.
    Ref<Node> m_EmptyHint;

private:
    enum class View
    {
        All,
        RareOnly
    };

    void ShowResults(SummonType kind, int count, std::span<const int> results, View view);

    /// Fills the cell, and returns whether the result stands out in that view.
    bool Fill(GotchaListSlot& cell, int result, View view) const;
    void ShowPrice();
};
} // namespace cobalt
