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
    /// The add-on grades, from 0 (none) to 10.
    static constexpr int kAddonGrades = 11;
    static constexpr std::array<int, kAddonGrades> kPlainBoxOdds{0,    100,  200,   300,   400,   1000,
                                                                 2000, 4000, 10000, 20000, 100000};
    static constexpr std::array<int, kAddonGrades> kFineBoxOdds{0,    100,  200,   300,   400,  1000,
                                                                2000, 4000, 10000, 10000, 10000};

    void InitGotcha();

    /// Draws, credits and shows that many boxes. It takes no boxes; it returns how many it could fill.
    int SummonAddon(int boxGrade, int count);

    // The add-ons that an opened box picks from, by their grade.
    std::vector<int> m_ADOGotchaGradeList1;
    std::vector<int> m_ADOGotchaGradeList2;
    std::vector<int> m_ADOGotchaGradeList3;
    std::vector<int> m_ADOGotchaGradeList4;
    std::vector<int> m_ADOGotchaGradeList5;
    std::vector<int> m_ADOGotchaGradeList6;
    std::vector<int> m_ADOGotchaGradeList7;
    std::vector<int> m_ADOGotchaGradeList8;
    std::vector<int> m_ADOGotchaGradeList9;
    std::vector<int> m_ADOGotchaGradeList10;
    GradePools m_ADOPools{1,
                          {&m_ADOGotchaGradeList1, &m_ADOGotchaGradeList2, &m_ADOGotchaGradeList3,
                           &m_ADOGotchaGradeList4, &m_ADOGotchaGradeList5, &m_ADOGotchaGradeList6,
                           &m_ADOGotchaGradeList7, &m_ADOGotchaGradeList8, &m_ADOGotchaGradeList9,
                           &m_ADOGotchaGradeList10}};

    // By box grade, the N of the one-in-N roll of each add-on grade. The finer boxes roll the rarest grades more often.
    std::array<int, kAddonGrades> DropPercentChar1 = kPlainBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar2 = kPlainBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar3 = kPlainBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar4 = kPlainBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar5 = kFineBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar6 = kFineBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar7 = kFineBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar8 = kFineBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar9 = kFineBoxOdds;
    std::array<int, kAddonGrades> DropPercentChar10 = kFineBoxOdds;

private:
    const std::array<int, kAddonGrades>& OddsOfBox(int boxGrade) const;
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
