#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Templates.h"

namespace cobalt
{
class Label;
class Panel;

/// A change of a currency that pops, rises and fades, whatever the time scale.
class GoldText final : public Component
{
public:
    void initialize(std::string_view text, Color color);
    void Enable() { m_Enable = true; }
    void Disable();

    bool m_Enable = false;
    Ref<Label> m_GoldText;
    Ref<Panel> m_Panel;
};

/// The pool of one currency's floating texts.
class GoldTextManager final : public Component
{
public:
    void AddGoldText(std::string_view text, Color color);
    void Disable();

    Ref<Node> m_ShowRoot;
    Prefab<GoldText> m_GoldTextPrefab;
    std::vector<Ref<GoldText>> m_GoldTextList;
    /// The order given to the last text; each is drawn over the one before.
    int m_PanelSortCnt = 10;
};
} // namespace cobalt
