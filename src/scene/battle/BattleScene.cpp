/*
 * Builds the battlefield and hands the rest of the battle scene to the other layout functions in a
 * fixed order. The stage and map managers are published first, since the camera step stores the
 * camera in both. Maps and weather then read it back from there, and the actors must exist before
 * the camera gets its target. Maps can grow a mirrored wing at run time, which hides the end of
 * the picture.
 */
#include "scene/battle/BattleScene.h"

#include "battle/base/MyCharManager.h"
#include "battle/effects/Sorting.h"
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/CameraRig.h"
#include "battle/stage/StageManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"

namespace cobalt
{
namespace
{

constexpr int kMapCount = 8;
// A map reaches 1536 to either side of its centre, and a wing set 3072 away meets it edge to edge.
constexpr float kMapWidth = 3072;
constexpr float kFirstCameraSize = 3;
/// The camera looks at a point below the base, since the HUD covers more of the screen's bottom than of its top.
constexpr Vec2 kCameraAim{0, -170};
/// Beneath all that sorts itself by its height, and over the fight but under its numbers.
constexpr int kMapOrder = -100000;
constexpr int kWeatherOrder = -100000;

Node& AddMap(const std::string& model, Node& parent)
{
    Node& map = Templates::Instantiate(model, parent);
    SortOnLayer(map, SortingLayer::Default, kMapOrder);
    return map;
}

/// Continues a map with its mirror image while the camera is panned past one of its ends.
class MapWing final : public Component
{
public:
    explicit MapWing(Camera& camera) : m_Camera(camera) {}

private:
    // The wing is needed once half the view's width, added to the camera's distance from the
    // middle, exceeds 1536. With half a view of 600, that is beyond x 936 or -936.
    void LateUpdate() override
    {
        const float x = m_Camera->GetNode().WorldPosition().x;
        const bool isNeeded = std::abs(x) + m_Camera->Size() * kScreenSize.x / 2 > kMapWidth / 2;
        // Made at the first need and then kept. The map's node must still bear its template's
        // name, since the wing is made from it. AddMap gives the wing no MapWing, so it grows no
        // wing of its own.
        if (isNeeded && !m_Wing)
            m_Wing = AddMap(GetNode().Name(), GetNode());
        if (!m_Wing)
            return;

        m_Wing->SetActive(isNeeded);
        m_Wing->SetMirrored(true);
        // One wing serves both ends by jumping to the camera's side: x 1000 puts it at 3072, x
        // -1000 at -3072.
        m_Wing->SetX(std::copysign(kMapWidth, x));
    }

    Ref<Camera> m_Camera;
    Ref<Node> m_Wing;
};

// The fixed aim has a node to itself between the follower and the rig, so either can be moved
// without losing the offset.
void BuildCamera(SceneParts& scene, Node& battlefield)
{
    Node& follower = Publish(scene.main.temp_CameraFollowChar, battlefield).GetNode();
    Node& rig = follower.AddChild("Aim", kCameraAim).AddChild("Rig");
    Node& eye = rig.AddChild("Battle Camera");
    auto& camera = eye.Add<Camera>(Camera::Kind::Battlefield, battlefield, kFirstCameraSize);
    eye.Add<CameraJoystickmove>();
    eye.Add<ShakeCamera>();

    scene.main.temp_StageManager->m_BattleCamera = camera;
    scene.main.temp_BattleMapManager->m_BattleCamera = camera;
    scene.main.temp_BattleMapManager->m_BattleMovingCamera = rig;
}

// A map's place in the list is its number, and only map 0 starts active. The camera must already
// be set, as it is dereferenced for each wing.
void BuildMaps(StageManager& stage, Node& root)
{
    for (int i = 0; i < kMapCount; ++i)
    {
        Node& map = AddMap("Map_" + std::to_string(i), root);
        map.Add<BattleMap>().m_ground = map;
        map.Add<MapWing>(*stage.m_BattleCamera);
        map.SetActive(i == 0);
        stage.m_MapObjList.emplace_back(map);
    }
}

void BuildWeather(BattleMapManager& maps)
{
    Node& view = maps.m_BattleCamera->GetNode();
    // An empty node takes place 0, so that a weather's type is also its index in the list.
    maps.m_StageWeatherEffect.emplace_back(view.AddChild("Clear sky"));
    for (int type = 1; type <= BattleMapManager::kLastWeather; ++type)
    {
        Node& weather = Templates::Instantiate("Weather_" + std::to_string(type), view);
        SortOnLayer(weather, SortingLayer::UI, kWeatherOrder);
        maps.m_StageWeatherEffect.emplace_back(weather);
    }
    maps.SetWeather(BattleMapManager::kNoWeather);
}

} // namespace

// The order matters: each step reads slots or fields that an earlier one filled.
void BuildBattle(SceneParts& scene)
{
    auto& stage = Publish(scene.main.temp_StageManager, scene.world);
    auto& maps = Publish(scene.main.temp_BattleMapManager, scene.world);

    Node& battlefield = scene.world.AddChild("Battlefield");
    BuildCamera(scene, battlefield);
    BuildMaps(stage, battlefield.AddChild("Maps"));
    BuildWeather(maps);
    stage.m_StageAbnormalRoot = battlefield.AddChild("Field effects");
    stage.m_DummmyRoot = battlefield.AddChild("Allies");

    BuildActors(scene, battlefield);
    scene.main.temp_CameraFollowChar->target = scene.main.temp_MyCharManager->GetNode();
    BuildField(scene, battlefield);
    BuildHud(scene);
    BuildStageEndWindows(scene);
}

} // namespace cobalt
