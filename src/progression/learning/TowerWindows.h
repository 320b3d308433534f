#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/HeldButton.h"

#include <array>

namespace cobalt
{
class Label;
class Sprite;
struct TurretTable;

/// One defence tower: its attack, fire interval and range, each raised a level at a time for jewels. A held button
/// goes on raising.
class TowerListSlot final : public Component
{
public:
    enum Stat
    {
        kAttack,
        kSpeed,
        kRange,
        kStats
    };
    static constexpr std::array<int, kStats> kMaxLevel{100, 90, 40};
    static constexpr int kLevelPrice = 10000;

    void UpdateWindow();
    /// One level more, unless jewels are short or the level is at its top; either refusal stops a held button.
    void LevelUp(Stat stat);

    void ClickATKLvUp() { ClickLvUp(kAttack); }
    void ClickASLvUp() { ClickLvUp(kSpeed); }
    void ClickRangeLvUp() { ClickLvUp(kRange); }
    void PressATKLvUp() { m_AutoLevelUp[kAttack].Press(); }
    void ReleaseATKLvUp() { m_AutoLevelUp[kAttack].Lift(); }
    void PressASLvUp() { m_AutoLevelUp[kSpeed].Press(); }
    void ReleaseASLvUp() { m_AutoLevelUp[kSpeed].Lift(); }
    void PressRangeLvUp() { m_AutoLevelUp[kRange].Press(); }
    void ReleaseRangeLvUp() { m_AutoLevelUp[kRange].Lift(); }

    /// The repeat of the held buttons; the tower window calls it once a frame while it is open.
    void UpdateHeld();

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_TowerNameLabel;
    Ref<Label> m_ATKLabel;
    Ref<Label> m_ASLabel;
    Ref<Label> m_RangeLabel;
    Ref<Label> m_ATKLvLabel;
    Ref<Label> m_ASLvLabel;
    Ref<Label> m_RangeLvLabel;
    /// Which tower it is: its levels are entries 5 × m_ArrayIndex to 5 × m_ArrayIndex + 2 of the tower levels.
    int m_ArrayIndex = 0;
    std::array<HeldButton, kStats> m_AutoLevelUp;

private:
    int& Level(Stat stat) const;
    void ClickLvUp(Stat stat);
};

/// The levels of the defence towers, which the defence tower mode's turrets fire with.
class TowerWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    std::vector<Ref<TowerListSlot>> m_TowerListSlot;
    bool m_FirstOpenWindow = true;

private:
    void Update() override;
};

/// Buys the main turret's next level, which adds to the base's attack and HP and to the turret's rate of fire.
class TurretWindow final : public Component
{
public:
    static constexpr int kMaxLevel = 300;

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    void ClickUpgradeBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_ExplainLabel;
    Ref<Label> m_PriceLabel;
    Ref<Node> m_HomeModelingRoot;
    /// The next level's row.
    const TurretTable* m_pTUR = nullptr;
};
} // namespace cobalt
