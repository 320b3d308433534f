#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <vector>

namespace cobalt
{
class DamageTextManager;
class Label;

/// Keeps the battlefield's texts readable: a text of the battlefield (a monster's level tag, a damage number, a
/// count over the mine) that would show through the battle screen's buttons, bars or texts is hidden, and of level
/// tags, which stand on a plate, that overlap only the one in front is shown. A damage number or a tag that runs into
/// a text that stays on the battlefield, as the base's attack and HP, gives way to it.
class FieldLabelSieve final : public Component
{
public:
    /// The battlefield, whose texts are sifted.
    Ref<Node> m_Field;
    /// The part of the screen, in screen units, where the battlefield shows between the bars of the battle screen.
    Rect m_OpenField;
    /// What of the battle screen stands inside that part: every control and text beneath these.
    std::vector<Ref<Node>> m_Covering;

private:
    void LateUpdate() override;
    void FindCovers();
    void GatherLabels();
    /// The texts that come and go with the fighters: the monsters' level tags and every damage number.
    std::vector<Ref<Label>> FleetingLabels() const;
    bool IsCovered(const Rect& area) const;
    /// Shows or hides the text; of those that are hidden, only those that it hid itself.
    void Show(Label& label, bool shown);
    /// Where the label's text stands on the screen, seen through the battle camera.
    static Rect OnScreen(const Label& label);
    /// Where a level tag stands on the screen: its text, its plate, and its fighter's bar above it.
    struct TagSeen
    {
        Rect text;
        Rect plate;
        Rect bar;
    };
    static TagSeen TagOnScreen(const Label& label);

    /// The battle screen's controls and texts, and where those that are shown stand.
    std::vector<Ref<Component>> m_Parts;
    std::vector<Rect> m_Covers;
    std::vector<Ref<Label>> m_Labels;
    std::vector<Ref<DamageTextManager>> m_Pools;
    /// The texts that it has hidden.
    std::vector<Ref<Node>> m_Hidden;
    /// Seconds of unscaled time until the battlefield's texts are gathered again.
    float m_GatherIn = 0;
};
} // namespace cobalt
