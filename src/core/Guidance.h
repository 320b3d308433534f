#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cobalt
{
/// The hook for tutorial steps, of which the game has none, and the keeper of the story's seen flags.
class TutorialManager final : public Component
{
public:
    void Open(int /*step*/) {}

    std::string CreateTutorialState() const;
    void LoadTutorialState(std::string_view text);
};

/// The stage missions. Nothing counts toward them; daily missions are counted by their own window.
class MissionManager final : public Component
{
public:
    void AddMissionCnt(int /*type*/, int /*count*/) {}
    void UpdateWindow() {}

    void LoadServerData();

    /// Clears all progress and picks a mission at random.
    void RenewMission();
};
} // namespace cobalt
