/*
 * Puts the whole game together as one node tree. AddLayers() makes Main and the layers, and
 * BuildGameScene() hands these to one builder after another, each adding its part. Main comes
 * first because the others are reached through references kept in it, and the order of the
 * children decides what is drawn in front.
 */
#include "scene/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "scene/SceneParts.h"
#include "scene/battle/BattleScene.h"
#include "scene/core/CoreScene.h"
#include "scene/economy/EconomyScene.h"
#include "scene/modes/ModesScene.h"
#include "scene/platform/StandIns.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/skills/SkillsScene.h"
#include "scene/ui/UiScene.h"
#include "ui/framework/Trellis_IDManager.h"

#include <cxxabi.h>

namespace cobalt
{
namespace
{
SceneParts AddLayers(Node& game)
{
    Main& main = AddComponentNode<Main>(game);
    Node& services = game.AddChild("Services");
    Node& world = game.AddChild("World");
    Node& interface = game.AddChild(std::string(Trellis_IDManager::kRootName));
    // Made after the interface, which it takes as the node to show, but kept beside it rather than
    // inside.
    main.temp_UICamera = game.AddChild("UI Camera").Add<Camera>(Camera::Kind::Interface, interface);

    // A braced list is evaluated from left to right, so the layers are added in the order written,
    // Lobby at the back and System in front. Moving a field changes what covers what.
    return {.main = main,
            .services = services,
            .world = world,
            .interface = interface,
            .lobby = interface.AddChild("Lobby"),
            .hud = interface.AddChild("Hud"),
            .menu = interface.AddChild("Menu"),
            .title = interface.AddChild("Title"),
            .story = interface.AddChild("Story"),
            .loading = interface.AddChild("Loading"),
            .windows = interface.AddChild("Windows"),
            .currencies = interface.AddChild("Currencies"),
            .fullScreen = interface.AddChild("FullScreen"),
            .messages = interface.AddChild("Messages"),
            .system = interface.AddChild("System")};
}
} // namespace

std::string ClassNameOf(const std::type_info& type)
{
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // In "cobalt::TowerWindow" the last colon is at 7, so the name starts at 8: "TowerWindow".
    // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

void BuildGameScene()
{
    Scene::Current().Root().BuildChild("Game", [](Node& game) {
        SceneParts scene = AddLayers(game);
        BuildCore(scene);
        BuildUi(scene);

        BuildBattle(scene);

        BuildSkills(scene);

        BuildProgression(scene);

        BuildEconomy(scene);

        BuildModes(scene);

        BuildStandIns(scene);
    });
}
} // namespace cobalt
