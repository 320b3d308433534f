#include "battle/hud/FieldLabelSieve.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/DamageText.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace cobalt
{
namespace
{
constexpr float kGatherSeconds = 2;
/// Glyphs of neighbours may touch by a unit or two without either being harder to read.
constexpr float kTouch = 2;

bool Contains(const std::vector<const DamageTextManager*>& pools, const DamageTextManager* pool)
{
    return std::ranges::find(pools, pool) != pools.end();
}

bool Overlap(const Rect& one, const Rect& other)
{
    const Rect shared = one.Intersection(other);
    return shared.max.x - shared.min.x > kTouch && shared.max.y - shared.min.y > kTouch;
}

/// Where a node's box of that size stands on the screen, seen through the interface's camera.
Rect InterfaceArea(const Node& node, Vec2 size)
{
    return (Main::m_UICamera->WorldToScreen() * node.WorldTransform()).Apply(Rect::Around({0, 0}, size));
}
} // namespace

Rect FieldLabelSieve::OnScreen(const Label& label)
{
    return (Main::m_StageManager->m_BattleCamera->WorldToScreen() * label.GetNode().WorldTransform())
        .Apply(label.Layout().area);
}

FieldLabelSieve::TagSeen FieldLabelSieve::TagOnScreen(const Label& label)
{
    const Transform toScreen = Main::m_StageManager->m_BattleCamera->WorldToScreen();
    const Node& node = label.GetNode();
    TagSeen seen{OnScreen(label), OnScreen(label), {}};
    if (const Fill* plate = node.Get<Fill>())
    {
        const Rect box = (toScreen * node.WorldTransform()).Apply(plate->Bounds());
        seen.plate = {glm::min(seen.text.min, box.min), glm::max(seen.text.max, box.max)};
    }
    if (const Node* bar = node.Parent(); bar && bar->Get<ProgressBar>())
    {
        if (const Fill* frame = bar->Get<Fill>())
            seen.bar = (toScreen * bar->WorldTransform()).Apply(frame->Bounds());
    }
    return seen;
}

void FieldLabelSieve::FindCovers()
{
    m_Covers.clear();
    // Only what stands in the open field counts: what is outside it is covered anyway.
    const auto add = [this](const Rect& area) {
        if (Overlap(area, m_OpenField))
            m_Covers.push_back(area);
    };
    for (const Ref<Component>& part : m_Parts)
    {
        if (!part || !part->GetNode().IsActiveInHierarchy())
            continue;
        const Node& node = part->GetNode();
        if (part->GetRole() == Component::Role::Control)
        {
            // Not the pad that takes the whole battlefield, under the finger only.
            const Vec2 size = static_cast<const Control&>(*part).Size();
            if (size.x * size.y < kScreenSize.x * kScreenSize.y / 4)
                add(InterfaceArea(node, size));
        }
        else if (const auto& label = static_cast<const Label&>(*part); !label.Text().empty())
            add((Main::m_UICamera->WorldToScreen() * node.WorldTransform()).Apply(label.Layout().area));
    }
}

void FieldLabelSieve::GatherLabels()
{
    // The battle screen's controls and texts, hidden ones too, as they come and go.
    m_Parts.clear();
    for (const Ref<Node>& root : m_Covering)
    {
        root->ForEach([this](Node& node) {
            for (const auto& component : node.Components())
            {
                const Component::Role role = component->GetRole();
                if (role == Component::Role::Control ||
                    (role == Component::Role::Widget && dynamic_cast<const Label*>(component.get())))
                    m_Parts.emplace_back(*component);
            }
        });
    }

    // The texts that stay, as the mine's, and the pools of damage numbers of those that are neither the base nor a
    // monster, which are taken afresh each time.
    std::vector<const DamageTextManager*> taken{Main::m_MyCharManager->m_DamageTextManager};
    for (const Ref<MonsterCharManager>& monster : Main::m_EnemyManager->m_EnemyCharList)
        taken.push_back(monster->m_DamageTextManager);
    m_Labels.clear();
    m_Pools.clear();
    m_Field->ForEach([&](Node& node) {
        for (const auto& component : node.Components())
        {
            if (component->GetRole() == Component::Role::Logic)
            {
                if (auto* pool = dynamic_cast<DamageTextManager*>(component.get()); pool && !Contains(taken, pool))
                    m_Pools.emplace_back(*pool);
            }
            else if (component->GetRole() == Component::Role::Widget)
            {
                const Node* parent = node.Parent();
                auto* label = dynamic_cast<Label*>(component.get());
                if (label && !node.Get<Fill>() && !(parent && parent->Get<DamageText>()))
                    m_Labels.emplace_back(*label);
            }
        }
    });
    std::erase_if(m_Hidden, [](const Ref<Node>& node) { return !node; });
}

std::vector<Ref<Label>> FieldLabelSieve::FleetingLabels() const
{
    // The monsters and the damage numbers of a pool that has just grown are among them at once.
    std::vector<Ref<Label>> labels;
    const auto add = [&](const DamageTextManager& pool) {
        for (const Ref<DamageText>& text : pool.m_DamageTextList)
            labels.push_back(text->m_DamageText);
    };
    add(*Main::m_MyCharManager->m_DamageTextManager);
    for (const Ref<DamageTextManager>& pool : m_Pools)
    {
        if (pool)
            add(*pool);
    }
    for (const Ref<MonsterCharManager>& monster : Main::m_EnemyManager->m_EnemyCharList)
    {
        // A monster back in the pool shows nothing.
        if (!monster->GetNode().IsActiveInHierarchy())
            continue;
        labels.push_back(monster->m_LevelLabel);
        add(*monster->m_DamageTextManager);
    }
    return labels;
}

bool FieldLabelSieve::IsCovered(const Rect& area) const
{
    if (area.Intersection(m_OpenField) != area)
        return true;
    return std::ranges::any_of(m_Covers, [&](const Rect& cover) { return Overlap(cover, area); });
}

void FieldLabelSieve::Show(Label& label, bool shown)
{
    Node& node = label.GetNode();
    const auto hidden = std::ranges::find_if(m_Hidden, [&](const Ref<Node>& one) { return one.Get() == &node; });
    if (shown && hidden != m_Hidden.end())
    {
        m_Hidden.erase(hidden);
        node.SetActive(true);
    }
    else if (!shown && node.IsActive())
    {
        m_Hidden.emplace_back(node);
        node.SetActive(false);
    }
}

void FieldLabelSieve::LateUpdate()
{
    // Whenever the battlefield is seen: also beneath the menus of the lobby.
    const Camera* camera = Main::m_StageManager->m_BattleCamera;
    if (!camera || !camera->GetNode().IsActiveInHierarchy() || !m_Field)
        return;
    m_GatherIn -= Time::UnscaledDelta();
    if (m_GatherIn <= 0)
    {
        m_GatherIn = kGatherSeconds;
        GatherLabels();
    }
    // Every frame, so that no text is drawn where a button has just come or beneath which it has just moved.
    FindCovers();

    // The level tags, thinned once every other text is placed.
    std::vector<std::pair<Label*, TagSeen>> tags;
    // The texts that stay, as the base's attack and HP, are read first: a number that floats by, or a tag that
    // passes, gives way to them rather than run into their digits.
    std::vector<Rect> steady;
    const auto sift = [&](const Ref<Label>& label, bool stays) {
        if (!label || label->Text().empty() || !label->GetNode().Parent()->IsActiveInHierarchy())
            return;
        const bool isOurs =
            std::ranges::any_of(m_Hidden, [&](const Ref<Node>& one) { return one.Get() == &label->GetNode(); });
        if (!label->GetNode().IsActive() && !isOurs)
            return;
        const Rect area = OnScreen(*label);
        const bool overSteady = std::ranges::any_of(steady, [&](const Rect& other) { return Overlap(other, area); });
        if (label->GetNode().Get<Fill>())
            tags.emplace_back(label, TagOnScreen(*label));
        else if (stays)
        {
            const bool readable = !IsCovered(area);
            Show(*label, readable);
            if (readable)
                steady.push_back(area);
        }
        else
            Show(*label, !IsCovered(area) && !overSteady);
    };
    for (const Ref<Label>& label : m_Labels)
        sift(label, true);
    for (const Ref<Label>& label : FleetingLabels())
        sift(label, false);
    // The tags front first: a fighter in front draws its bar and its tag over those of the fighters behind it, so a
    // tag is read only where no tag shown and no bar in front of it runs across its plate.
    std::ranges::stable_sort(tags, {}, [](const auto& tag) { return tag.second.plate.min.y; });
    std::vector<Rect> taken;
    for (const auto& [label, seen] : tags)
    {
        const auto across = [&](const Rect& other) { return Overlap(other, seen.plate); };
        const bool readable = !IsCovered(seen.text) && std::ranges::none_of(steady, [&](const Rect& other) {
            return Overlap(other, seen.text);
        }) && std::ranges::none_of(taken, across);
        Show(*label, readable);
        if (readable)
            taken.push_back(seen.plate);
        if (!seen.bar.IsEmpty())
            taken.push_back(seen.bar);
    }
}
} // namespace cobalt
