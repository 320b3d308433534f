// The HUD as a whole: its scenery, its top row, its mini map and the pause panel.

#include "scene/battle/hud/HudLayout.h"

#include "battle/hud/FieldLabelSieve.h"
#include "battle/hud/MiniMap.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/hud/UIJoystick.h"
#include "battle/monsters/EnemyManager.h"
#include "core/Composed.h"
#include "engine/scene/Templates.h"
#include "scene/battle/BattleScene.h"
#include "scene/theme/WindowFrame.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{
namespace
{
constexpr Caption kPaused{20141};
constexpr Caption kResume{20142};
constexpr Caption kRetry{20143};
constexpr Caption kLobby{20144};

/// Monsters enter on an oval round the base, in battlefield units. Each point is across the oval from the one before.
constexpr int kSpawnPoints = 16;
// The stride shares no factor with 16, so the 16 steps reach 16 different points before any
// repeats. A step is 7 × 22.5 = 157.5 degrees: the points lie at 0, 157.5, 315, then 472.5, which
// is 112.5. A stride of 8 would give two points only.
constexpr int kSpawnStride = 7;
constexpr Vec2 kSpawnRadii{1150, 850};
// With the radii above, the oval reaches from -1150 to 1150 across and from -1100 to 600 in
// height.
constexpr Vec2 kSpawnCentre{0, -250};

/// The weather models are sized for the battle camera's first zoom.
constexpr float kWeatherScale = 1 / 3.f;

void BuildSpawnPoints(StageWindow& window, Node& root)
{
    for (int i = 0; i < kSpawnPoints; ++i)
    {
        // The angle may pass a full turn: the last one is 15 × 157.5 = 2362.5 degrees, the same
        // direction as 202.5. Multiplying by the radii per axis turns the circle into the oval.
        const Vec2 direction = Direction(360.f * float(i * kSpawnStride) / kSpawnPoints);
        window.m_MonSpwanPos.emplace_back(root.AddChild("Spawn point", kSpawnCentre + direction * kSpawnRadii));
    }
}

Node& AddWeather(Node& panel, const std::string& model)
{
    Node& weather = panel.AddChild("Weather");
    weather.SetScale(kWeatherScale);
    // The node is switched off before the model is put in, so the weather does not show until the
    // window activates this node. The scale is on this outer node too, which leaves the model's
    // own untouched.
    weather.SetActive(false);
    Templates::Instantiate(model, weather);
    return weather;
}

void BuildScenery(StageWindow& window, Node& panel)
{
    window.m_BackGroundSprite = Box::Screen(panel).AddSprite();
    window.m_BackGroundSprite->SetStretched(true);
    window.m_RainEffect = AddWeather(panel, "Weather_4");
    window.m_SnowEffect = AddWeather(panel, "Weather_5");
}

/// It takes the whole battlefield, and is seen only under the finger.
void BuildJoystick(StageWindow& window, Node& panel)
{
    const Box area = hud::Field(panel).Group("Joystick");
    auto& joystick = area.GetNode().Add<UIJoystick>(area.Size());
    const Box look = area.Centred({150, 150}).HiddenGroup("Look");
    joystick.widget = look.AddSprite("hud_ring");
    joystick.joystickSprite = look.Centred({60, 60}).AddSprite("ui_knob");
    // The look starts hidden, so the refresher has to be on the area, which stays shown.
    hud::KeepFresh(area.GetNode(), [&joystick, &node = look.GetNode()] { node.SetActive(joystick.isPressed); });
    window.m_Joystick = joystick;
}

// Both speed buttons are made here. The label reads the game's speed each frame and does not
// depend on which button changed it.
Node& AddSpeedButton(const Box& place, Binding onClick)
{
    const ButtonParts parts = place.AddIconButton("menu_speed", {}, std::move(onClick));
    Label& speed = parts.face.Inset(4, 2).Anchored({1, -1}, {36, 24}).AddLabel(theme::Overlay.Right());
    hud::KeepFresh(speed.GetNode(), [&speed] {
        // There are two readings: any speed above 1 shows as 2 in gold, and the rest as 1 in
        // white.
        const bool isFast = GameSpeed::Get() > 1;
        speed.SetText(MessageText(Msg::Times, isFast ? 2 : 1));
        speed.SetColor(isFast ? theme::Gold : theme::White);
    });
    return parts.button.GetNode();
}

void BuildTopRow(StageWindow& window, Node& panel)
{
    constexpr float kButton = theme::SmallestControl, kGap = 6;
    Box screen = Box::Screen(panel).Inset(hud::kSideMargin, 0);
    // The strip is cut and dropped on purpose of layout: it keeps the currency bar's height free,
    // and the row starts beneath it.
    screen.CutTop(theme::CurrencyBarHeight, 0);
    Box row = screen.CutTop(kButton, 0);

    row.CutLeft(kButton, kGap).AddIconButton("menu_pause", {}, BIND(window, StageWindow::ClickPauseBtn));
    // Both buttons take this one place and differ in their handler; the window holds a node for
    // each, to show one or the other.
    const Box speed = row.CutLeft(kButton, kGap);
    window.m_SpedBtnNor = AddSpeedButton(speed, BIND(window, StageWindow::Click3SpeedBtn));
    window.m_SpedBtnPay = AddSpeedButton(speed, BIND(window, StageWindow::Click3SpeedBtnPay));
    // The label hangs 40 units below the centre of the speed button, outside the row, so it takes
    // no room from the title.
    window.m_LeftAdsSpeedBuffTimeLabel =
        speed.Centred({64, 24}).Moved({0, -40}).AddLabel(theme::Overlay.Sized(18).Colored(theme::Gold));
    // The corner is the menu's, for its options button.
    row.CutRight(kButton, kGap);
    row.CutRight(kButton, kGap).AddIconButton("menu_zoom", {}, BIND(window, StageWindow::ClickZoomBtn));

    // The title comes after the cuts on both sides, since it takes whatever width they leave.
    Box title = row.AddSurface(Surface::Pill, 0).Inset(14, 3);
    const Box waves = title.CutBottom(20, 0).Group("Waves");
    window.m_StageNameLabel = title.AddLabel(theme::Heading.Sized(24).OneLine());
    auto& bar = waves.GetNode().Add<StageBar>();
    // Cutting changes a box, so the label and the bar are cut from a copy. The name then goes over
    // the bar, in the same strip.
    Box strip = waves;
    bar.m_ProgressLabel = strip.CutRight(140, 6).AddLabel(theme::Quiet.Sized(17).OneLine().Right());
    bar.m_ProgressBar = strip.Inset(0, 2).AddBar(theme::Gold);
    bar.m_StageNameLabel = strip.AddLabel(theme::Overlay);
    window.m_StageBar = bar;
}

void BuildMiniMap(SceneParts& scene, StageWindow& window, Node& panel)
{
    const Box map = hud::Field(panel).Anchored({1, -1}, {104, 112}).Moved({0, 62}).Group("Mini map");
    Box room = map.AddSurface(Surface::Pill, 6);
    window.m_LeftMonsterCntLabel = room.CutTop(22, 0).AddLabel(theme::Overlay.Sized(18));

    const Box view = room.Group("View");
    // Clipping keeps the dots of monsters that are beyond the map's range from showing outside the
    // view.
    view.GetNode().Add<Panel>().SetClip(view.Size());
    // The enemy manager must already be in the scene at this point, as it is dereferenced here and
    // given its root and its dot.
    EnemyManager& enemies = *scene.main.temp_EnemyManager;
    enemies.m_EnemyDotRoot = view.GetNode().AddChild("Monsters");
    // The pool of monsters shrinks its dots to 6 units.
    enemies.m_EnemyDotPrefab = [](Node& dot) { dot.Add<Sprite>(Vec2(400), "hud_dot").SetColor(theme::Ruby); };
    // The player's dot is added after the monsters' node, so it lies in front of their dots.
    map.GetNode().Add<MiniMap>().m_PlayerDot = view.Centred({12, 12}).AddSprite("hud_dot", theme::Green).GetNode();
    window.m_EnemyCharRoot = map.GetNode();
}

/// It covers every other control, as several windows move in scaled time and could not open during a pause.
void BuildPausePanel(SceneParts& scene, StageWindow& window)
{
    WindowFrame frame(scene.windows.AddChild("Pause").Add<Component>(), kPaused, {}, 300, 480);
    window.m_PausePanel = frame.panel;
    // Resume has the same handler as the pause button in the top row, so ClickPauseBtn has to
    // serve both ways.
    frame.body.CutTop(100).AddButton(Tone::Blue, "menu_play", kResume, BIND(window, StageWindow::ClickPauseBtn));
    const std::vector<Box> halves = frame.body.Columns(2);
    halves[0].AddButton(Tone::Grey, "menu_lobby", kLobby, BIND(window, StageWindow::ClickLobbyBtn));
    // The window keeps the button's node, so retry can be hidden by itself.
    window.m_RetryBtnObj =
        halves[1].AddButton(Tone::Grey, "menu_retry", kRetry, BIND(window, StageWindow::ClickRetry)).button.GetNode();
}
} // namespace

// Builds the HUD from back to front: what is added later lies in front. Some steps also need
// earlier ones. The window is published first because the main menu fetches it from the scene, and
// the sieve comes last, over the finished HUD and menu.
void BuildHud(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_StageWindow, scene.hud);
    // The panel starts hidden, and the refreshers inside it rest until it is shown. The spawn
    // points go on the window's own node, outside the panel, so hiding the HUD does not touch
    // them.
    Node& panel = Box::Screen(window.GetNode()).HiddenGroup("Panel").GetNode();
    window.m_MainPanel = panel;
    window.m_ShowSkinChange = AddComponentNode<ShowSkinChange>(window.GetNode());
    BuildSpawnPoints(window, window.GetNode().AddChild("Spawn points"));

    BuildScenery(window, panel);
    BuildJoystick(window, panel);
    BuildTopRow(window, panel);
    BuildMiniMap(scene, window, panel);
    hud::BuildNotices(scene, window, panel);
    hud::BuildModePanels(window, panel);
    hud::BuildDeck(scene, window, panel);
    hud::BuildArmyPanel(scene, window, panel);
    hud::BuildRewards(window, panel);
    BuildPausePanel(scene, window);
    hud::BuildFirstStepsHint(scene);
    hud::BuildMainMenu(scene);

    auto& sieve = window.GetNode().Add<FieldLabelSieve>();
    // The same stretch of heights as hud::Field, without its inset of 6 at top and bottom. On a
    // screen 1280 high the field's bottom is -640 + 100 + 254 = -286, so the centre is at 105 and
    // the height is 782.
    sieve.m_OpenField = Rect::Around({0, (hud::kFieldTop + hud::kFieldBottom) / 2},
                                     {kScreenSize.x - 2 * hud::kSideMargin, hud::kFieldTop - hud::kFieldBottom});
    sieve.m_Covering = {scene.hud, scene.menu};
    sieve.m_Field = scene.world;
}
} // namespace cobalt
