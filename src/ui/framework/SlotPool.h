#pragma once

#include "engine/render/Panel.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollView.h"

#include <span>

namespace cobalt
{
/// A window's list: cells of kind Slot under a grid, made when first needed and reused ever after.
/// A Slot that has an `m_isUse` field has it kept true while the cell is in the list.
template <class Slot>
class SlotPool
{
public:
    /// Hides every cell.
    void ClearList()
    {
        for (const Ref<Slot>& slot : InUse())
            Mark(*slot, false);
        m_Used = 0;
    }

    /// Shows one more cell, at the end of the list. Its node is named after its position.
    Slot& GetEmptySlot()
    {
        if (m_Used == m_SlotList.size())
        {
            m_SlotList.emplace_back(m_SlotPrefab.Instantiate(m_Grid->GetNode()));
            m_SlotList.back()->GetNode().SetName(std::to_string(m_Used));
        }
        Slot& slot = *m_SlotList[m_Used++];
        Mark(slot, true);
        return slot;
    }

    /// The cells that are shown, in order.
    std::span<const Ref<Slot>> InUse() const { return {m_SlotList.data(), m_Used}; }
    size_t Count() const { return m_Used; }

    /// Lays the list out again, back at its top, that many scaled seconds after it was filled.
    void RelayoutAfter(float seconds = 0.1f)
    {
        m_Grid->Reposition();
        Tween::Cancel(m_Grid->GetNode());
        m_UpdateInvenLefeTime = seconds;
        Tween::Value(m_Grid->GetNode(), seconds, 0, seconds, [this](float left) {
            m_UpdateInvenLefeTime = left;
        }).OnComplete([this] {
            m_UpdateInvenLefeTime = kIdle;
            m_UIScrollView->ResetPosition();
        });
    }

    /// The countdown of a re-layout that is due to nothing.
    static constexpr float kIdle = 1e9f;

    Prefab<Slot> m_SlotPrefab;
    Ref<Grid> m_Grid;
    Ref<ScrollView> m_UIScrollView;
    /// The panel that clips the scroll view's cells.
    Ref<Panel> m_UIScrollViewPanel;
    std::vector<Ref<Slot>> m_SlotList;
    /// Scaled seconds until the scroll view is set back at its top after the list was filled.
    float m_UpdateInvenLefeTime = kIdle;

private:
    static void Mark(Slot& slot, bool inUse)
    {
        if constexpr (requires { slot.m_isUse; })
            slot.m_isUse = inUse;
        slot.SetActive(inUse);
    }

    size_t m_Used = 0;
};

/// The first pooled component whose `m_Enable` is clear, or else a new one, made under `parent` and added to the pool.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& pool, const Prefab<T>& prefab, Node& parent)
{
    for (const Ref<T>& item : pool)
    {
        if (!item->m_Enable)
            return *item;
    }
    return *pool.emplace_back(prefab.Instantiate(parent));
}
/// Moves a list's selection frame from the cell that had it to this one.
template <class Slot>
void MoveSelectionFrame(Ref<Slot>& last, Slot& slot, Ref<Node> Slot::*frame)
{
    if (last)
        ((*last).*frame)->SetActive(false);
    last = slot;
    (slot.*frame)->SetActive(true);
}

} // namespace cobalt
