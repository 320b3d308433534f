#include "playtest/ScreenReader.h"

#include "battle/effects/DamageText.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "scene/SceneParts.h"
#include "ui/framework/Trellis_IDManager.h"

#include <ranges>

namespace cobalt::ScreenReader
{
namespace
{
using Target = ControlInSight;

/// The controls as the player's taps find them, so that what is listed and aimed at is what a tap reaches.
std::vector<Target> Targets()
{
    return Input::ControlsInSight();
}

const Control* Topmost(const std::vector<Target>& targets, Vec2 point)
{
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
    {
        if (!target->seen.IsEmpty() && target->seen.Contains(point))
            return target->control;
    }
    return nullptr;
}

/// The middle if a tap there reaches it, else a point toward an edge: a cell may have a button in its middle.
std::optional<Vec2> OpenPoint(const std::vector<Target>& targets, const Target& target)
{
    for (const Vec2 offset : {Vec2(0), Vec2(-0.4f, 0), Vec2(0.4f, 0), Vec2(0, 0.4f), Vec2(0, -0.4f)})
    {
        const Vec2 point = target.seen.Centre() + offset * target.seen.Size();
        if (Topmost(targets, point) == target.control)
            return point;
    }
    return std::nullopt;
}

/// The names of a node and its parents, from the interface's root down.
std::string PathOf(const Node& node)
{
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent && parent->Parent(); parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

ScrollView* ViewAround(const Control& control)
{
    return control.GetNode().GetInParents<ScrollView>();
}

bool IsReachable(const std::vector<Target>& targets, const Target& target)
{
    if (OpenPoint(targets, target))
        return true;
    const ScrollView* view = ViewAround(*target.control);
    if (!view || target.seen == target.box)
        return false;
    const Control* overView = Topmost(targets, view->GetNode().WorldPosition());
    return overView && ViewAround(*overView) == view;
}

/// Whether the node belongs to the battle screen: its bars and buttons, and the menu's.
bool IsOfTheBattleScreen(const Node& node)
{
    const Node* layer = &node;
    while (layer->Parent() && layer->Parent()->Name() != Trellis_IDManager::kRootName)
        layer = layer->Parent();
    return layer->Parent() && (layer->Name() == "Hud" || layer->Name() == "Menu");
}

/// Finds the pairs of texts of one window, or of what is outside every window, that are drawn over each other where
/// nothing covers them, from the interface's sightings in the order they are drawn. The battlefield's texts float
/// over one another by design, beneath the interface; but none may show through the battle screen, the level tags,
/// plated, must not overlap one another, and no damage number or tag may run into a text that stays, as the base's.
class OverlapFinder
{
public:
    void AddWorld(const Sighting& sighting)
    {
        const auto* label = dynamic_cast<const Label*>(sighting.component);
        if (!label || label->Text().empty() || sighting.alpha < 1)
            return;
        const Rect area = sighting.toScreen.Apply(label->Layout().area).Intersection(sighting.clip);
        if (area.IsEmpty())
            return;
        const Node* parent = label->GetNode().Parent();
        const Fill* plate = label->GetNode().Get<Fill>();
        // A tag is read on its plate: another plate across it cuts its text even where the glyphs stand apart.
        const Rect plated = plate ? sighting.toScreen.Apply(plate->Bounds()).Intersection(sighting.clip) : area;
        m_World.push_back({label, area, plated, plate != nullptr, !plate && !(parent && parent->Get<DamageText>())});
    }

    void Add(const Sighting& sighting)
    {
        ++m_DrawnAt;
        const Component* component = sighting.component;
        if (component->GetRole() == Component::Role::Control)
        {
            const Vec2 size = static_cast<const Control*>(component)->Size();
            m_Controls.emplace_back(m_DrawnAt,
                                    sighting.toScreen.Apply(Rect::Around({0, 0}, size)).Intersection(sighting.clip));
        }
        const auto* label = dynamic_cast<const Label*>(component);
        // One that fades in or out, as a rising number does, is on its way.
        if (!label || label->Text().empty() || sighting.alpha < 1)
            return;
        const Rect area = sighting.toScreen.Apply(label->Layout().area).Intersection(sighting.clip);
        if (!area.IsEmpty())
            m_Texts.push_back({label, area, label->GetNode().GetInParents<WindowTag>(), m_DrawnAt});
    }

    /// Adds what of the battle screen a text of the battlefield must not show through: its texts and its controls,
    /// but for the pad that takes the whole battlefield.
    void AddBattleScreen(const Sighting& sighting)
    {
        if (!IsOfTheBattleScreen(sighting.component->GetNode()))
            return;
        if (sighting.component->GetRole() == Component::Role::Control)
        {
            const auto* control = static_cast<const Control*>(sighting.component);
            const Vec2 size = control->Size();
            const Rect area = sighting.toScreen.Apply(Rect::Around({0, 0}, size)).Intersection(sighting.clip);
            if (size.x * size.y < kScreenSize.x * kScreenSize.y / 4 && !area.IsEmpty())
                m_Screen.emplace_back(control->Name().empty() ? PathOf(control->GetNode()) : control->Name(), area);
            return;
        }
        const auto* label = dynamic_cast<const Label*>(sighting.component);
        if (!label || label->Text().empty() || sighting.alpha <= 0)
            return;
        const Rect area = sighting.toScreen.Apply(label->Layout().area).Intersection(sighting.clip);
        if (!area.IsEmpty())
            m_Screen.emplace_back(label->PlainText(), area);
    }

    std::vector<std::pair<std::string, std::string>> Pairs()
    {
        // Glyphs of neighbouring lines may touch by a pixel or two without either being harder to read.
        constexpr float kTouch = 2;
        // A panel drawn over a text, as one that slides in over another does, hides it.
        std::erase_if(m_Texts, [&](const Text& text) {
            return std::ranges::any_of(m_Controls, [&](const std::pair<size_t, Rect>& control) {
                return control.first > text.drawnAt && control.second.Contains(text.area.Centre());
            });
        });

        const auto overlap = [](const Rect& one, const Rect& other) {
            const Vec2 shared = one.Intersection(other).Size();
            return shared.x > kTouch && shared.y > kTouch;
        };
        std::vector<std::pair<std::string, std::string>> pairs;
        for (auto one = m_World.begin(); one != m_World.end(); ++one)
        {
            for (const auto& [what, area] : m_Screen)
            {
                if (overlap(one->area, area))
                    pairs.emplace_back(one->label->PlainText(), what);
            }
            for (auto other = std::next(one); other != m_World.end(); ++other)
            {
                // Two plated tags, or a text that stays and one that runs into its digits.
                const bool clash = one->isTag && other->isTag
                                       ? overlap(one->plate, other->plate)
                                       : one->stays != other->stays && overlap(one->area, other->area);
                if (clash)
                    pairs.emplace_back(one->label->PlainText(), other->label->PlainText());
            }
        }
        for (auto one = m_Texts.begin(); one != m_Texts.end(); ++one)
        {
            for (auto other = std::next(one); other != m_Texts.end(); ++other)
            {
                const Vec2 shared = one->area.Intersection(other->area).Size();
                if (one->window == other->window && shared.x > kTouch && shared.y > kTouch)
                    pairs.emplace_back(one->label->PlainText(), other->label->PlainText());
            }
        }
        return pairs;
    }

private:
    struct Text
    {
        const Label* label;
        /// Where its lines stand on the screen.
        Rect area;
        const WindowTag* window;
        size_t drawnAt;
    };

    struct WorldText
    {
        const Label* label;
        Rect area;
        /// Where its plate stands, for a tag; else its text.
        Rect plate;
        /// A level tag, which stands on a plate.
        bool isTag;
        /// A text that stays where it is, as the base's attack and HP: neither a tag nor a damage number.
        bool stays;
    };

    std::vector<Text> m_Texts;
    std::vector<std::pair<size_t, Rect>> m_Controls;
    std::vector<WorldText> m_World;
    /// What the battle screen shows, by its text or its control's name, and where.
    std::vector<std::pair<std::string, Rect>> m_Screen;
    size_t m_DrawnAt = 0;
};
} // namespace

std::vector<std::string> Controls()
{
    const std::vector<Target> targets = Targets();
    std::vector<std::string> names;
    for (const Target& target : targets)
    {
        if (!target.control->Name().empty() && IsReachable(targets, target))
            names.push_back(target.control->Name());
    }
    return names;
}

Vec2 Aim(const std::string& name, int index)
{
    std::vector<Target> targets = Targets();
    Control* control = nullptr;
    int shown = 0, reachable = 0;
    for (const Target& target : targets)
    {
        if (target.control->Name() != name)
            continue;
        ++shown;
        if (IsReachable(targets, target) && reachable++ == index)
            control = target.control;
    }

    if (control && ViewAround(*control))
    {
        ViewAround(*control)->Reveal(control->GetNode());
        targets = Targets();
    }
    const auto point =
        control ? OpenPoint(targets, *std::ranges::find(targets, control, &Target::control)) : std::nullopt;
    if (!point && index >= 0 && index < shown)
    {
        const auto covered = std::ranges::find_if(targets, [&](const Target& target) {
            return target.control->Name() == name && !IsReachable(targets, target);
        });
        const Control* above = covered == targets.end() ? nullptr : Topmost(targets, covered->seen.Centre());
        throw std::runtime_error(name + " " + std::to_string(index) + " is covered by " +
                                 (above ? PathOf(above->GetNode()) : "nothing"));
    }
    if (!point)
        throw std::runtime_error(name + " " + std::to_string(index) + " is not shown");
    return *point;
}

Labels VisibleLabels()
{
    Labels labels;
    OverlapFinder overlaps;
    for (const Camera* camera : Camera::All())
    {
        for (const Sighting& sighting : camera->Look())
        {
            if (camera->GetKind() == Camera::Kind::Interface)
            {
                overlaps.Add(sighting);
                overlaps.AddBattleScreen(sighting);
            }
            else
                overlaps.AddWorld(sighting);
            const auto* label = dynamic_cast<const Label*>(sighting.component);
            if (!label || label->Text().empty())
                continue;
            if (!sighting.toScreen.Apply(label->Bounds()).Intersection(sighting.clip).IsEmpty())
                labels.texts.push_back(label->PlainText());
            // Also of what is scrolled out of view.
            if (label->Layout().overflows)
                labels.overflowing.push_back(label->PlainText());
        }
    }
    labels.overlapping = overlaps.Pairs();
    return labels;
}

std::vector<std::string> Windows()
{
    std::vector<std::string> names;
    for (const WindowTag* tag : WindowTag::All())
    {
        if (tag->IsVisible())
            names.push_back(tag->GetNode().Name());
    }
    return names;
}
} // namespace cobalt::ScreenReader
