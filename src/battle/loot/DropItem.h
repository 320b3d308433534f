#pragma once

#include "engine/scene/Templates.h"

namespace cobalt
{
class CharListSlot;
class EquipListSlot;
class ItemListSlot;
class MITListSlot;
class RuneListSlot;
class SpecialWeaponListSlot;
class WeaponListSlot;

enum class DropItemType
{
    Gold,
    VizWeapon,
    VizArmor,
    Char,
    HeroWeapon,
    Ruby,
    RunePiece,
    Rune,
    Relic,
    MIT,
    Item
};

/// A piece of loot. It jumps out of a monster, bounces for a while and flies to the bag.
class DropItem final : public Component
{
public:
    /// The value is an amount of gold or jewels, and for any other kind a table row. An item is credited at once.
    void SetDropItem(DropItemType _DropItemType, double _iValue, Vec2 _Position);
    void Enable();
    void Disable();
    void Move();

    /// Gold and jewels are credited on arrival.
    void MoveEnd();

    bool m_Enable = false;
    bool m_CoinMove = false; ///< It is flying to the bag.
    DropItemType m_DropItemType = DropItemType::Gold;
    double m_iValue = 0;
    float m_DelayTime = 0;
    float m_LifeTime = kLongestLife; ///< Seconds left on the ground.
    Vec2 m_vUpForce{0};
    Vec2 m_vGavity{0, -1};
    Vec2 m_vTotalForce{0}; ///< Units a thirtieth of a second.
    float m_GroundPos = -110;
    bool m_GroundHit = false;
    bool m_SetActiveOnce = false;

    /// What is seen, and all that moves.
    Ref<Node> MoveRootObj;
    Ref<Node> m_GoldObj;
    Ref<Node> m_JewelObj;
    Ref<Node> m_RunePieceObj;
    Ref<Node> m_NewCharobj;

    // The rarer kinds show a cell of their collection's list, which is made under m_CellRoot for that one drop.
    Ref<Node> m_CellRoot;
    Prefab<CharListSlot> m_CharListSlot;
    Prefab<WeaponListSlot> m_WeaponListSlot;
    Prefab<EquipListSlot> m_EquipListSlot;
    Prefab<RuneListSlot> m_RuneListSlot;
    Prefab<SpecialWeaponListSlot> m_SpecialWeaponListSlot;
    Prefab<MITListSlot> m_MItListSlot;
    Prefab<ItemListSlot> m_ItemListSlot;

private:
    static constexpr float kLongestLife = 5;

    void Update() override;
    void ShowCell(int row);
    void Bounce();
};
} // namespace cobalt
