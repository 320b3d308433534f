/*
 * Takes a DropItem from the pool, gives it its type, value and the world position of m_ShowRoot,
 * then sets its position. Start hides the sample object if there is one.
 */
#include "battle/loot/DropItemManager.h"

#include "battle/effects/Pool.h"

namespace cobalt
{
void DropItemManager::Start()
{
    if (m_SampleObj)
        m_SampleObj->SetActive(false);
}

void DropItemManager::CreateDropItem(DropItemType _DropItemType, double _iValue, Vec2 _LocalPos)
{
    DropItem& drop = *GetEmptyDropItem();
    drop.SetDropItem(_DropItemType, _iValue, m_ShowRoot->WorldPosition());
    drop.GetNode().SetPosition(_LocalPos);
}

DropItem* DropItemManager::GetEmptyDropItem()
{
    return &TakeFromPool(m_DropItemList, m_DropItemPrefab, *m_ShowRoot);
}
} // namespace cobalt
