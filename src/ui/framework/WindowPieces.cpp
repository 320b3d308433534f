/*
 * Helpers that raise a model's renderers, destroy sample nodes, and show a panel at once but fade
 * it for a second before deactivating it.
 */
#include "ui/framework/WindowPieces.h"

#include "engine/render/Panel.h"

namespace cobalt
{
void CharSortOrderController::UpdateSortOrder()
{
    constexpr int kAboveWindow = 3;
    // Adding keeps the renderers' order among themselves: with m_CurSortOrder at 10, orders 0 and
    // 2 become 13 and 15.
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>())
        renderer->SetOrder(renderer->Order() + m_CurSortOrder + kAboveWindow);
}

void RemoveSamplePrefab::Start()
{
    for (Node* sample : m_SamplePrefab)
    {
        if (sample)
            sample->Destroy();
    }
}

void PanelActionManager::Show()
{
    // Needed because Hide leaves the alpha at 0.
    m_Panel->SetAlpha(1);
    m_Panel->SetActive(true);
}

void PanelActionManager::Hide()
{
    TableTween{.from = 1,
               .to = 0,
               .time = 1,
               .ease = Ease::InOutQuart,
               .onUpdate = [this](float alpha) { changeAlpha(alpha); },
               .onComplete = [this] { CloseEnd(); }}
        .ValueTo(GetNode());
}

void PanelActionManager::changeAlpha(float alpha)
{
    m_Panel->SetAlpha(alpha);
}

void PanelActionManager::CloseEnd()
{
    m_Panel->SetActive(false);
}
} // namespace cobalt
