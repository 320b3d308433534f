#pragma once

#include "battle/loot/DropItem.h"

#include <vector>

namespace cobalt
{
/// The pool of loot.
class DropItemManager final : public Component
{
public:
    void CreateDropItem(DropItemType _DropItemType, double _iValue, Vec2 _LocalPos);
    DropItem* GetEmptyDropItem();

    Ref<Node> m_ShowRoot;
    /// Where loot flies to.
    Ref<Node> m_BagRoot;
    Prefab<DropItem> m_DropItemPrefab;
    Ref<Node> m_SampleObj;
    std::vector<Ref<DropItem>> m_DropItemList;

private:
    void Start() override;
};
} // namespace cobalt
