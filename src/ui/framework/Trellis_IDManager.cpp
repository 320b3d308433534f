/*
 * Builds a map from id to tagged widget for the current scene and answers lookups from it. Init
 * has to come before the first lookup, since until then the map is empty and FindNode returns
 * null.
 */
#include "ui/framework/Trellis_IDManager.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

#include <unordered_map>

namespace cobalt
{
namespace
{
struct Registry : SceneService
{
    static Registry& Current() { return Scene::Current().Service<Registry>(); }

    std::unordered_map<int, Ref<Trellis_ID>> m_IDList;
    bool m_Init = false;
};
} // namespace

void Trellis_IDManager::Init()
{
    Registry& registry = Registry::Current();
    Node* root = Scene::Current().Root().Find(kRootName);
    // A missing root leaves m_Init clear, so a later call can still fill the map.
    if (registry.m_Init || !root)
        return;

    for (Trellis_ID* tag : root->GetAllInChildren<Trellis_ID>())
    {
        if (tag->m_ID == Trellis_ID::kUnregistered)
            continue;
        tag->GetNode().SetName(tag->GetNode().Name() + "  " + std::to_string(tag->m_ID));
        // When two widgets share an id, try_emplace keeps the first; the other is renamed all the
        // same.
        registry.m_IDList.try_emplace(tag->m_ID, tag);
    }
    registry.m_Init = true;
}

Node* Trellis_IDManager::FindNode(int id)
{
    const auto& tags = Registry::Current().m_IDList;
    const auto found = tags.find(id);
    return found != tags.end() && found->second ? &found->second->GetNode() : nullptr;
}

void Trellis_IDManager::SetButtonEvent(int id, Binding handler)
{
    if (Button* button = FindInID<Button>(id))
        button->AddClick(std::move(handler));
}
} // namespace cobalt
