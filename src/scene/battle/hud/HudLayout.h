#pragma once

#include "scene/SceneParts.h"
#include "scene/theme/Box.h"

/// How the battle screen is shared out, and the pieces that its layouts have in common.
namespace cobalt::hud
{
constexpr float kSideMargin = 8;
constexpr float kMenuBarHeight = 100;
/// The bars, chest buttons and skill buttons above the menu bar.
constexpr float kDeckHeight = 254;
/// The open battlefield lies between these heights.
constexpr float kFieldTop = 496;
constexpr float kFieldBottom = -kScreenSize.y / 2 + kMenuBarHeight + kDeckHeight;

enum class Edge
{
    Left = -1,
    Right = 1
};

/// The open battlefield, inside the margins, on a node that sits at the screen's middle.
Box Field(Node& node);

/// A place in the column of small buttons along an edge of the battlefield, counted from the top.
Box EdgePlace(Node& node, Edge edge, int row);

/// Gives a button in such a place its icon and words. Returns the icon's plate, for a badge.
Box DressEdgeButton(const Box& face, std::string_view icon, Caption words);

/// A red dot on the box's corner, hidden at first.
Node& AddMark(const Box& box);

/// A control with no look of its own, known to tools by `name`. Returns it with its face.
std::pair<Toggle&, Box> AddBareToggle(const Box& place, std::string name);

/// Runs `refresh` every frame in which the node is shown: for looks that merely follow some state.
void KeepFresh(Node& node, std::function<void()> refresh);

// Each builds on `panel`, the HUD's root at the screen's middle.
void BuildDeck(SceneParts& scene, StageWindow& window, Node& panel);
void BuildNotices(SceneParts& scene, StageWindow& window, Node& panel);
/// In front of the HUD, built after it.
void BuildFirstStepsHint(SceneParts& scene);
void BuildModePanels(StageWindow& window, Node& panel);
void BuildRewards(StageWindow& window, Node& panel);
void BuildArmyPanel(SceneParts& scene, StageWindow& window, Node& panel);

void BuildMainMenu(SceneParts& scene);
} // namespace cobalt::hud
