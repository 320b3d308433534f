/*
 * Makes the parts that fighters have in common: effects, hit effects, damage numbers, bars and
 * labels. Effects all pass through AddEffect, which sets place, scale and sorting; the variants
 * differ in when the model is made and whether it starts visible. Text is laid out in the screen's
 * units and enlarged by the camera's first zoom, so that it has its stated size on the screen.
 */
#include "scene/battle/FighterParts.h"

#include "battle/effects/DamageText.h"
#include "battle/effects/EffectPack.h"
#include "battle/effects/Sorting.h"
#include "engine/render/Panel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "scene/theme/Theme.h"

namespace cobalt
{
namespace
{
// Must equal kFirstCameraSize in BattleScene.cpp, or the sizes given for labels no longer hold on
// the screen.
constexpr float kFirstZoom = 3;
constexpr float kBarBorder = 5;

/// A damage text is scaled by 60 while it shows, so its parts are built that much smaller.
DamageText& BuildDamageText(Node& node)
{
    // 3 / 60 is 0.05, which the scale of 60 brings back to 3. The text of 26 is then 78 high on
    // the field and 26 on the screen at the first zoom.
    constexpr float kScale = kFirstZoom / 60;
    auto& text = node.Add<DamageText>();
    text.m_Panel = node.Add<Panel>();

    text.m_CriImgObj = node.AddChild("Critical");
    Node& burst = text.m_CriImgObj->AddChild("Burst", {0, 0.8f});
    burst.SetScale(kScale * 1.2f);
    text.m_CriSprite = burst.Add<SpriteRenderer>("fx_burst");
    text.m_CriSprite->SetColor(theme::Gold);
    text.m_CriSprite->SetLayer(SortingLayer::UI);

    Node& label = node.AddChild("Label");
    label.SetScale(kScale);
    text.m_DamageText = label.Add<Label>(Vec2(320, 48), theme::Overlay.Sized(26));
    return text;
}
} // namespace

// The order is added to those of the model's parts, so they keep their order among themselves.
Node& AddEffect(Node& parent, const std::string& model, const EffectPlace& place)
{
    Node& effect = Templates::Instantiate(model, parent, place.position);
    effect.SetScale(place.scale);
    SortOnLayer(effect, place.layer, place.order);
    return effect;
}

// Builds the model at once and hides it, so showing it later costs no set-up. EffectOnDemand puts
// off the building instead.
Node& AddHiddenEffect(Node& parent, const std::string& model, const EffectPlace& place)
{
    Node& effect = AddEffect(parent, model, place);
    effect.SetActive(false);
    return effect;
}

LazyEffect EffectOnDemand(Node& parent, std::string model, const EffectPlace& place)
{
    // The name and the place are held by value, because this runs long after the caller's
    // arguments are gone.
    return {parent, [model = std::move(model), place](Node& under) -> Node& { return AddEffect(under, model, place); }};
}

EffectPack& AddEffectPack(Node& fighter, Vec2 position)
{
    auto& pack = fighter.AddChild("HitEffects", position).Add<EffectPack>();
    // A name without a template gives null instead of an effect, so the pack has to allow for
    // that.
    pack.m_MakeEffect = [](Node& root, const std::string& name) {
        return Templates::Exists(name) ? &AddEffect(root, name) : nullptr;
    };
    return pack;
}

StruckEffects MakeStruckEffects(Node& fighter, const EffectPlace& place)
{
    // The order is that of StruckEffects' members, which take these by position.
    return {EffectOnDemand(fighter, "Fx_BaseHit", place), EffectOnDemand(fighter, "Fx_BaseHitBoss", place),
            EffectOnDemand(fighter, "Fx_BaseHitSkill", place)};
}

DamageTextManager& AddDamageTexts(Node& fighter, Vec2 position, bool isAlly)
{
    Node& root = fighter.AddChild("DamageTexts", position);
    auto& texts = root.Add<DamageTextManager>();
    texts.m_ShowRoot = root;
    texts.m_DamageTextPrefab = BuildDamageText;
    texts.m_Ally = isAlly;
    return texts;
}

ProgressBar& AddFieldBar(Node& parent, Vec2 position, Vec2 size, Color color)
{
    Node& node = parent.AddChild("Bar", position);
    // The track is larger than the bar by the border on every side: a bar of 320 by 22 gets one of
    // 330 by 32. It is added first, to lie behind the bar.
    node.Add<Fill>(size + 2 * kBarBorder, theme::Ink);
    auto& bar = node.Add<ProgressBar>(size, "");
    bar.SetColor(color);
    return bar;
}

namespace
{
Node& FieldLabelNode(Node& parent, Vec2 position)
{
    Node& node = parent.AddChild("Label", position);
    node.SetScale(kFirstZoom);
    return node;
}

Label& AddOutlinedLabel(Node& node, Vec2 box, float screenSize, Color color)
{
    TextStyle style = theme::Overlay.Sized(screenSize).Colored(color);
    // Lowers the limit for shrinking where the label is asked to be smaller than that. With a
    // limit of 18, say, a label of 16 would otherwise have a smallest size above its own.
    style.smallestSize = std::min(style.smallestSize, screenSize);
    return node.Add<Label>(box, style);
}
} // namespace

Label& AddFieldLabel(Node& parent, Vec2 position, Vec2 box, float screenSize, Color color)
{
    return AddOutlinedLabel(FieldLabelNode(parent, position), box, screenSize, color);
}

Label& AddPlatedFieldLabel(Node& parent, Vec2 position, Vec2 box, float screenSize, Color color)
{
    // The plate is drawn just before its text and, as both follow the fighter's depth, over the labels of those
    // behind it.
    Node& node = FieldLabelNode(parent, position);
    // Node scale applies to the plate and the text alike, so one box in the screen's units fits
    // both.
    node.Add<Fill>(box, theme::Ink);
    return AddOutlinedLabel(node, box, screenSize, color);
}
} // namespace cobalt
