#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace cobalt
{
class Label;
class Sprite;
struct AddonTable;
struct CHTTable;
struct EQPTable;
struct RelicTable;
struct RuneTable;
struct SpecialWeaponTable;
struct WeaponTable;

/// One result of a summon or a gift box.
class GotchaListSlot final : public Component
{
public:
    void SetDataChar(const CHTTable& character);
    void SetDataWeapon(const WeaponTable& weapon);
    void SetDataEquip(const EQPTable& armour);
    void SetDataRune(const RuneTable& rune);
    void SetDataSpecialWeapon(const SpecialWeaponTable& weapon);
    void SetDataRelic(const RelicTable& relic);
    void SetDataAddon(const AddonTable& addon);
    void SetDataRuby(int grade, int amount);

    /// Hides the cell, and drops a showing that is still to come.
    void Disable();
    void OpenShow();
    void OpenShowAfter(float seconds);

    /// Light the highlight when the cell is shown.
    bool m_ShowEffect = false;

    Ref<Node> m_Effect;
    Ref<Sprite> m_CharFaceSprite;
    /// The frame, in the grade's colour.
    Ref<Sprite> m_CharElementSprite;
    /// The stars.
    Ref<Sprite> m_CharGradeSprite;
    Ref<Label> m_EnchantLabel;
    Ref<Label> m_NameLabel;
    /// The silver that a result pays. No draw pays silver, so the cells leave it unset and show none.
    Ref<Label> m_GetSilverLabel;

private:
    struct Look
    {
        std::string picture;
        std::string name;
        std::string gradeText;
        /// As `CommonFuctions::GetGradeBG` counts.
        int frameGrade = 1;
        std::optional<int> stars;
    };

    void Show(const Look& look);
};

/// One row of a grid of results.
class GotchaListSlotLine final : public Component
{
public:
    static constexpr int kCells = 5;

    std::array<Ref<GotchaListSlot>, kCells> m_GotchaListSlot;
};

/// The most results that a window shows.
constexpr int kResultCells = 30;
} // namespace cobalt
