#pragma once

// The pieces that the windows of skills, passives and pets are made of: a details panel, the learn and level-up
// buttons, the cells of their lists and decks, and the deck tabs.

#include "progression/learning/LearnLevel.h"
#include "scene/theme/Box.h"

namespace cobalt
{
struct DetailParts
{
    Sprite& icon;
    Label& name;
    Label& level;
    Label& need;
    /// Beside each other under the heading, for a skill's cost and cool-down; null when not asked for.
    Label* costLabel;
    Label* coolTimeLabel;
    std::vector<Ref<Label>> descriptions;
};

/// A raised panel with the icon, name, level and need at the top and one line for each level below.
DetailParts BuildDetails(const Box& place, size_t levels, bool withCosts);

/// The learn button and, in its place, the level-up button.
LearnButtons BuildLearnButtons(const Box& place, Binding learn, Binding levelUp, Currency levelUpCurrency);

struct LearnCellParts
{
    Sprite& frame;
    Sprite& icon;
    Label& level;
    Sprite& stars;
    Label& grade;
    Label& name;
    Node& selection;
    Node& lock;
    Label& unlockLevel;
    /// Top right, over the icon.
    Label& corner;
    Node& useMark;
};

/// A cell of a list or a deck: the icon in its frame with its level, stars and name.
LearnCellParts BuildLearnCell(const Box& place, Binding onClick);

/// Seven numbered tabs, one for each deck with the first on; the cells of the deck's shown entries, each an empty
/// place that takes the picked one at a tap; and a hint under them. `fill(slot, box)` lays out a cell's look.
template <class Slot, class Fill>
void BuildDecks(Box& body, std::array<Ref<Toggle>, Decks::kDecks>& toggles,
                const std::array<Binding, Decks::kDecks>& decks, std::array<Ref<Slot>, Decks::kShown>& cells,
                const std::array<Binding, Decks::kShown>& entries, const Words& hint, Fill fill)
{
    constexpr float kCellHeight = 140;
    std::vector<std::pair<Words, Binding>> tabs;
    for (size_t i = 0; i < decks.size(); ++i)
        tabs.emplace_back(std::to_string(i + 1), decks[i]);
    std::ranges::copy(body.CutTop(theme::SmallestControl).AddTabs(tabs), toggles.begin());

    const std::vector<Box> places = body.CutTop(kCellHeight).Columns(Decks::kShown, 6);
    for (size_t i = 0; i < places.size(); ++i)
    {
        const Box face = places[i].AddBareButton(entries[i]).face;
        face.AddSurface(Surface::Well, 0);
        const Box shown = face.HiddenGroup("Entry");
        Slot& slot = shown.GetNode().template Add<Slot>();
        fill(slot, shown);
        cells[i] = slot;
    }
    body.CutTop(32).AddLabel(theme::Quiet.Sized(19), hint);
}
} // namespace cobalt
