#pragma once

#include "engine/scene/Templates.h"

#include <vector>

namespace cobalt
{
class StageMpPotionMini;

/// The pool of small MP pick-ups.
class DropMpManager final : public Component
{
public:
    /// A stage starts with none.
    void CreateStageMP() { Clear(); }
    void Clear();
    StageMpPotionMini* GetEmptyMPItem();

    Ref<Node> m_ShowRoot;
    Prefab<StageMpPotionMini> m_DropMPPrefab;
    Ref<Node> m_SampleObj;
    std::vector<Ref<StageMpPotionMini>> m_DropMPList;

private:
    void Start() override;
};
} // namespace cobalt
