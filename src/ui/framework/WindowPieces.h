#pragma once

// Small components that windows share.

#include "engine/scene/Component.h"

namespace cobalt
{
class Panel;

/// Raises a model that is shown inside a window. The raise adds up, so call it once for each new model.
class CharSortOrderController final : public Component
{
public:
    void UpdateSortOrder();

    int m_CurSortOrder = 0;
};

/// Removes, at the start, objects that are in the scene only as samples.
class RemoveSamplePrefab final : public Component
{
public:
    std::vector<Ref<Node>> m_SamplePrefab;

private:
    void Start() override;
};

/// Shows a panel at once, and fades it out.
class PanelActionManager final : public Component
{
public:
    void Show();
    void Hide();
    void changeAlpha(float alpha);
    void CloseEnd();

    Ref<Panel> m_Panel;
};

/// Holds a panel's measures for the scene. It has no behaviour.
class PanelResize final : public Component
{
public:
    Ref<Panel> m_Panel;
    float m_DefalutWidth = 0;
    float m_Offset = 0;
};

/// The hook that the skin-changing skills call. It shows nothing.
class ShowSkinChange final : public Component
{
public:
    void Show(int /*skin*/) {}

    std::vector<Ref<Node>> m_NPCImage;
    Ref<Node> m_ActivePanel;
};
} // namespace cobalt
