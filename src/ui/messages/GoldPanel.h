#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;

/// A small panel of nickname, jewels and points, which finds its parts by UI id. The game does not open it.
class GoldPanel final : public Component
{
public:
    enum Id
    {
        kPanelId = 200,
        kNickNameId,
        kJewelId,
        kAddButtonId,
        kPointId
    };

    void InitGUI();
    void SetPoint(int points);
    void OpenWindow();
    void CloseWindow();
    void ClickAddGoldBtn() {}
    void UpdateBuyState() {}

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_NickNameLabel;
    Ref<Label> m_JewelLabel;
    Ref<Label> m_PointLabel;
};
} // namespace cobalt
