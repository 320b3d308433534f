#pragma once

#include "economy/summons/GotchaListSlot.h"
#include "economy/summons/Odds.h"

namespace cobalt
{
/// Opens gift boxes: each gives an add-on, or else jewels by the box's grade.
class GiftBoxGotchaManager final : public Component
{
public:
    /// By the grade of a jewel result.
    static constexpr std::array kJewels{10, 50, 300};

    void InitGotcha();

    /// Draws, credits and shows that many boxes. It takes no boxes; it returns how many it could fill.
    int SummonAddon(int boxGrade, int count);

    GradePools m_ADOGotchaGradeList{1, 10};
};

/// Shows what the boxes held, and offers to open as many again.
class GiftBoxResultWindow final : public Component
{
public:
    void OpenWindow(std::span<const int> results);
    void CloseWindow();
    void UpdateReSummonBtn(std::string_view icon, int count, int held);
    void ClickGotcha();

    bool m_isVisible = false;
    /// Counts the results shown toward the next save.
    int m_iSaveCnt = 0;

    Ref<Node> m_MainPanel;
    std::array<Ref<GotchaListSlotLine>, kResultCells / GotchaListSlotLine::kCells> m_GotchaListSlotLine;
    /// The same cells in one list.
    std::array<Ref<GotchaListSlot>, kResultCells> m_GotchaListSlot;
    Ref<Sprite> m_SummonBoxTypeIcon;
    Ref<Label> m_ReSummonBoxCntLabel;

private:
    void Awake() override;
};
} // namespace cobalt
