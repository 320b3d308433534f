/*
 * Serves small MP pick-ups from one list and, on Clear, disables each entry without removing it,
 * so the list can be used again.
 */
#include "battle/loot/DropMpManager.h"

#include "battle/effects/Pool.h"
#include "battle/field/StagePotions.h"

namespace cobalt
{
void DropMpManager::Start()
{
    if (m_SampleObj)
        m_SampleObj->SetActive(false);
}

void DropMpManager::Clear()
{
    for (StageMpPotionMini* pickUp : m_DropMPList)
        pickUp->Disable();
}

StageMpPotionMini* DropMpManager::GetEmptyMPItem()
{
    return &TakeFromPool(m_DropMPList, m_DropMPPrefab, *m_ShowRoot);
}
} // namespace cobalt
