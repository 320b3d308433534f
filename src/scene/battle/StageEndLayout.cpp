/*
 * Lays out the three windows that can end a stage: time over, the result of a run, and a floor
 * cleared. Each is framed by WindowFrame, and its body is then cut up from the edges inwards, so
 * the order of the cuts decides where a piece lies. The pieces that change are stored in the
 * window's fields, and the buttons are bound to its click methods. Contents are filled in later by
 * the windows themselves.
 */
#include "battle/stage/StageEndWindows.h"
#include "battle/stage/StageManager.h"
#include "progression/characters/CharListSlot.h"
#include "scene/battle/BattleScene.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/Flourishes.h"
#include "scene/theme/WindowFrame.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{
namespace
{

constexpr Caption kFloorCleared{20224};
constexpr Caption kTimeOver{20230};
constexpr Caption kTimeOverText{20231};
constexpr Caption kBackToTower{20232};
constexpr Caption kNextFloor{20233};
constexpr Caption kLevelRaised{20234};
constexpr Caption kRunOver{22500};
constexpr Caption kEarned{22520};
constexpr Caption kNothingEarned{22521};

constexpr float kHeroHeight = 270;

// The frame gets no handler of its own here, so ClickEnd is reached through the button alone.
void BuildTimeOver(SceneParts& scene)
{
    auto& window = AddComponentNode<TimeOverWindow>(scene.windows);
    WindowFrame frame(window, kTimeOver, {}, 420, 500);
    window.m_MainPanel = frame.panel;

    frame.body.CutBottom(theme::ButtonHeight)
        .AddButton(Tone::Blue, kBackToTower, BIND(window, TimeOverWindow::ClickEnd));
    frame.body.CutTop(120).AddSprite("card_cooltime");
    // Takes whatever the button and the picture have left, so it must come after both cuts.
    window.m_DieingMessageLabel = frame.body.AddLabel(theme::Body, kTimeOverText);
}

// The stage keeps this window in a field, so its manager must exist before this runs. The frame
// and the button share ClickEnd, which makes both ways out the same.
void BuildModeResult(SceneParts& scene, StageManager& stage)
{
    auto& window = AddComponentNode<ModeResultWindow>(scene.windows);
    stage.m_ModeResultWindow = window;
    WindowFrame frame(window, kRunOver, BIND(window, ModeResultWindow::ClickEnd), 640, 540);
    window.m_MainPanel = frame.panel;

    frame.body.CutBottom(theme::ButtonHeight)
        .AddButton(Tone::Blue, "menu_climb", kBackToTower, BIND(window, ModeResultWindow::ClickEnd));
    // Cut from the bottom after the other button, so it lies above it. The group lets the whole
    // button be hidden through one node.
    const Box ranking = frame.body.CutBottom(theme::ButtonHeight).Inset(60, 0).Group("Ranking");
    window.m_RankingBtnObj = ranking.GetNode();
    ranking.AddButton(Tone::Gold, caption::Ranking, BIND(window, ModeResultWindow::ClickRanking));

    window.m_HappenedLabel = frame.body.CutTop(84).AddLabel(theme::Body);
    window.m_LevelLabel = frame.body.CutTop(60).AddLabel(theme::Heading.Sized(32));
    window.m_BestLabel = frame.body.CutTop(44).AddLabel(theme::Body.Colored(theme::Gold));

    // The jewels, or else what else the run earned, or else a line that says that it earned nothing.
    Box earned = frame.body.CutTop(130).AddSurface(Surface::Well, theme::Margin);
    // The heading is cut away first. The three contents after it share all the remaining room and
    // overlap, so no more than one should show at a time.
    earned.CutTop(36, 4).AddLabel(theme::Quiet, kEarned);
    window.m_NothingEarnedObj = earned.AddLabel(theme::Body, kNothingEarned).GetNode();
    // The group joins the icon and its amount, so that both are switched by one node.
    const Box jewels = earned.Group("Jewels");
    window.m_JewelsRoot = jewels.GetNode();
    window.m_JewelsLabel = jewels.Centred({260, 56}).AddAmount(IconOf(Currency::Jewel), theme::Price.Sized(34));
    window.m_OtherEarningsLabel = earned.AddLabel(theme::Body.Sized(26));
}

void BuildStageClear(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_NormalStageClearWindow, scene.windows);
    WindowFrame frame(window, kFloorCleared, {}, 760, 560);
    window.m_MainPanel = frame.panel;

    window.m_GotchaFloorLabel = frame.body.CutTop(44).AddLabel(theme::Price.Sized(28));
    frame.body.CutBottom(theme::ButtonHeight)
        .AddButton(Tone::Green, kNextFloor, BIND(window, NormalStageClearWindow::ClickNextStage));
    // The plate and its text are one group, so no empty plate remains when m_StatRoot is hidden.
    const Box stats = frame.body.CutBottom(56).Group("Stats");
    stats.AddSurface(Surface::Well).AddLabel(theme::Body.Colored(theme::Green), kLevelRaised);
    window.m_StatRoot = stats.GetNode();
    window.m_NameLabel = frame.body.CutBottom(44).AddLabel(theme::Heading);

    // Added before the model's stand, so that the rays lie behind the figure.
    AddSunburst(frame.body, theme::Gold.Faded(0.6f));
    window.m_ModelingRoot = frame.body.AddModelStand(kHeroHeight);
    // Sits on the stand's node, so m_ModelingRoot has to be assigned first.
    window.m_CharSortOrderController = window.m_ModelingRoot->Add<CharSortOrderController>();
    // Anchored pieces take nothing from the body. This mark and the slot below lie in opposite
    // corners over the same room as the hero.
    window.m_NewObj = frame.body.Anchored({-1, 1}, {120, 44}).AddLabel(theme::Heading.Colored(theme::Ruby)).GetNode();
    window.m_GotchaCharListSlot = AddCharListSlot(frame.body.Anchored({1, 1}, {120, 150}));
}

} // namespace

// Run after the stage manager is published, since the second step dereferences it.
void BuildStageEndWindows(SceneParts& scene)
{
    BuildTimeOver(scene);
    BuildModeResult(scene, *scene.main.temp_StageManager);
    BuildStageClear(scene);
}

} // namespace cobalt
