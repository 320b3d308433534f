#pragma once

#include "core/PlayerTypes.h"
#include "economy/summons/Odds.h"
#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Sprite;
class Toggle;

/// The summon screen: turns tickets of six kinds into characters, gear, runes and relics, a ticket to a draw.
class GotchaWindow final : public Component
{
public:
    static constexpr int kKinds = 6;
    /// What a draw that hits no grade pays.
    static constexpr int kConsolationJewels = 20;

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow() { UpdateSummonTicketCntLabel(); }
    void UpdateSummonTicketCntLabel();

    void InitDropPercent();

    /// Builds the pools, the first time only.
    void InitGotchaData();

    void ClickCharBtn() { Select(SummonType::Char, "chrtemp"); }
    void ClickWeaponBtn() { Select(SummonType::Weapon, "item_17"); }
    void ClickEquipBtn() { Select(SummonType::Equip, "icon_equip_23"); }
    void ClickRuneBtn() { Select(SummonType::Rune, "item_25"); }
    void ClickHeroWeaponBtn() { Select(SummonType::SpecialWeapon, "icon_weapon_74"); }
    void ClickRelicBtn() { Select(SummonType::Relic, "qit_31"); }

    // Each draws that many, or as many as there are tickets.
    void ClickGotcha1() { DrawUpTo(1); }
    void ClickGotcha10() { DrawUpTo(10); }
    void ClickGotcha30() { DrawUpTo(30); }
    void ClickGotcha1000() { DrawUpTo(1000); }

    // These draw, credit and show the results. They take no tickets, and give one back for each draw that finds
    // nothing to give.
    void SummonChar(int count);
    void SummonWeapon(int count);
    void SummonEquip(int count);
    void SummonRune(int count);
    void SummonSpecialWeapon(int count);
    void SummonRelic(int count);

    /// The summon level that so many draws have reached.
    static int GetLevel(int draws);

    bool m_isVisible = false;
    bool m_FirstOpen = true;
    SummonType m_SummonType = SummonType::Char;
    /// The last draw was the largest, whose result shows only the rare finds.
    bool m_is1000Summon = false;

    // The rows that a draw picks from, by grade: characters by their grade, runes and special weapons by theirs,
    // relics by their drop column.
    std::vector<int> m_CHTGotchaGradeList1;
    std::vector<int> m_CHTGotchaGradeList2;
    std::vector<int> m_CHTGotchaGradeList3;
    std::vector<int> m_CHTGotchaGradeList4;
    std::vector<int> m_CHTGotchaGradeList5;
    std::vector<int> m_CHTGotchaGradeList6;
    std::vector<int> m_CHTGotchaGradeList7;
    std::vector<int> m_CHTGotchaGradeList8;
    std::vector<int> m_CHTGotchaGradeList9;
    std::vector<int> m_RNTGotchaGradeList1;
    std::vector<int> m_RNTGotchaGradeList2;
    std::vector<int> m_RNTGotchaGradeList3;
    std::vector<int> m_RNTGotchaGradeList4;
    std::vector<int> m_RNTGotchaGradeList5;
    std::vector<int> m_SWTGotchaGradeList1;
    std::vector<int> m_SWTGotchaGradeList2;
    std::vector<int> m_SWTGotchaGradeList3;
    std::vector<int> m_RLTGotchaGradeList0;
    std::vector<int> m_RLTGotchaGradeList1;
    std::vector<int> m_RLTGotchaGradeList2;
    std::vector<int> m_RLTGotchaGradeList3;
    std::vector<int> m_RLTGotchaGradeList4;
    GradePools m_CHTPools{1,
                          {&m_CHTGotchaGradeList1, &m_CHTGotchaGradeList2, &m_CHTGotchaGradeList3,
                           &m_CHTGotchaGradeList4, &m_CHTGotchaGradeList5, &m_CHTGotchaGradeList6,
                           &m_CHTGotchaGradeList7, &m_CHTGotchaGradeList8, &m_CHTGotchaGradeList9}};
    GradePools m_RNTPools{1,
                          {&m_RNTGotchaGradeList1, &m_RNTGotchaGradeList2, &m_RNTGotchaGradeList3,
                           &m_RNTGotchaGradeList4, &m_RNTGotchaGradeList5}};
    GradePools m_SWTPools{1, {&m_SWTGotchaGradeList1, &m_SWTGotchaGradeList2, &m_SWTGotchaGradeList3}};
    GradePools m_RLTPools{0,
                          {&m_RLTGotchaGradeList0, &m_RLTGotchaGradeList1, &m_RLTGotchaGradeList2,
                           &m_RLTGotchaGradeList3, &m_RLTGotchaGradeList4}};

    // By grade: the N of its one-in-N roll.
    std::vector<int> DropPercentChar;
    std::vector<int> DropPercentRune;
    std::vector<int> DropPercentSpecialWeapon;
    std::vector<int> DropPercentRelic;
    /// By grade: the jewels for a character that cannot be given.
    std::vector<int> DropPercentRuby;
    /// The odds of a dungeon's draw and of the draw of a character for a cleared floor. No draw reads them: the
    /// dungeons and the floors pay from their own tables.
    std::array<int, 7> DropPercentDungeon{};
    std::array<int, 10> StageClearDropPercentChar{};

    Ref<Node> m_MainPanel;
    Ref<Sprite> m_SummonTypeSprite;
    std::array<Ref<Toggle>, kKinds> m_KindTabs;
    std::array<Ref<Label>, kKinds> m_SummonTicketCntLabel;

private:
    struct Prize
    {
        int result;
        int jewels = 0;
    };

    void Select(SummonType kind, std::string_view picture);
    void DrawUpTo(int most);

    /// `draw` gives the prize of one draw, or nothing when its pool is empty.
    template <class Draw>
    void Summon(SummonType kind, int count, int& counter, Draw draw);

    Prize DrawCharacter();
    std::optional<Prize> DrawRelic() const;

    template <class Table>
    static std::optional<Prize> DrawGear(const Table& table);

    template <class Table>
    static std::optional<Prize> DrawGraded(const Table& table, const GradePools& pools, std::span<const int> odds);
};
} // namespace cobalt
