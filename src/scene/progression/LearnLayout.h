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

/// Seven numbered tabs, one for each deck, the first on.
template <size_t N>
void BuildDeckTabs(const Box& place, std::array<Ref<Toggle>, N>& toggles, const std::array<Binding, N>& bindings)
{
    std::vector<std::pair<Words, Binding>> tabs;
    for (size_t i = 0; i < N; ++i)
        tabs.emplace_back(std::to_string(i + 1), bindings[i]);
    const std::vector<Ref<Toggle>> made = place.AddTabs(tabs);
    std::ranges::copy(made, toggles.begin());
}
} // namespace cobalt
