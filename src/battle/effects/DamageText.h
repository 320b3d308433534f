#pragma once

#include "engine/scene/Templates.h"

#include <optional>
#include <string_view>
#include <vector>

namespace cobalt
{
class Label;
class Panel;
class SpriteRenderer;

/// One text that rises from a fighter, shrinks and fades.
class DamageText final : public Component
{
public:
    void Enable();
    void Disable();
    void ShowNumber(double damage, bool isCritical);
    void ShowWord(std::string_view text);

    bool m_Enable = false;
    Ref<Node> m_CriImgObj;
    Ref<Label> m_DamageText;
    Ref<Panel> m_Panel;
    Ref<SpriteRenderer> m_CriSprite;
    bool m_Heal = false;
    /// The number on the label, when it shows one.
    std::optional<double> m_LastDamage;

private:
    void Float();
};

/// One fighter's pool of floating texts.
class DamageTextManager final : public Component
{
public:
    void AddDamageText(double damage, bool isCritical);
    void AddDamageText(std::string_view text);
    void AddHPText(std::string_view text);
    void Disable();

    Ref<Node> m_ShowRoot;
    Prefab<DamageText> m_DamageTextPrefab;
    Ref<Node> m_SampleObj;
    std::vector<Ref<DamageText>> m_DamageTextList;
    /// The order of the newest text.
    int m_PanelSortCnt = kFirstOrder;
    /// An ally's texts are flat-coloured.
    bool m_Ally = false;

private:
    static constexpr int kFirstOrder = 10;

    void Start() override;
    DamageText& Take();
};
} // namespace cobalt
