/*
 * Builds the dialogue screen and the story list. The dialogue has a left and a right speaker that
 * share one speech box, each with a portrait, a name plate and a text of its own inside hidden
 * groups. The story list has two tabs above a scroll view with a fixed set of slots. Nodes made
 * later lie in front of earlier ones, so the order of creation matters in the dialogue.
 */
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/framework/WindowPieces.h"
#include "ui/story/StoryListWindow.h"
#include "ui/story/TalkWindowManager.h"

namespace cobalt
{
namespace
{
constexpr Caption kFloors{20060};
constexpr Caption kAreaBosses{20061};
constexpr Caption kBossKings{20062};

/// `side` is -1 for the left and 1 for the right.
TalkWindowRightFace& BuildSpeaker(const Box& speechBox, const Box& portraits, float side)
{
    // Both speakers' groups cover the same speech box, so their texts would overlap if both were
    // shown at once.
    const Box place = speechBox.HiddenGroup("Speaker");
    auto& face = place.GetNode().Add<TalkWindowRightFace>();

    // The portrait lies behind the speech box, and the words before it.
    const Box portrait = portraits.Anchored({side, -1}, {340, 400}).Moved({0, -30}).HiddenGroup("Portrait");
    portrait.GetNode().SetScale(1.12f);
    face.m_NPCTalkSortOrderController = portrait.GetNode();
    face.m_CharSortOrderController = portrait.GetNode().Add<CharSortOrderController>();

    // The plate is 60 high and is raised by 34, so it straddles the top edge of the speech box
    // with 26 still inside. The speech below starts 48 in and so stays clear of it.
    const Box plate = place.Inset(28, 0).Anchored({side, 1}, {290, 60}).Moved({0, 34});
    plate.AddSprite("ui_button_blue");
    face.m_CharName = plate.Inset(14, 6).Moved({0, 3}).AddLabel(theme::Heading.OneLine());
    face.m_Speech = place.Inset(34, 48).AddLabel(theme::Body.Sized(28).Left().Top());
    return face;
}

void BuildDialogue(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_TalkWindowManager, scene.story);
    Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    window.m_MainPanel = panel.GetNode();
    // The button covers the whole screen, so a tap anywhere reaches ClickBtn.
    panel.Add<Button>(BIND(window, TalkWindowManager::ClickBtn));
    window.m_BGSprite = panel.AddSprite("bg0");

    // From here on the variable means the inset area. m_MainPanel was stored before, so it still
    // stands for the whole screen.
    panel = panel.Inset(12, 60);
    const Box speechBox = panel.CutBottom(290, 0);
    // This group must be made before the frame, and the speakers after it: portraits end up behind
    // the speech box and words in front.
    const Box portraits = panel.Group("Portraits");
    const Box frame = speechBox.Group("Frame");
    window.m_TalkBoxFrameObj = frame.GetNode();
    frame.AddSprite("ui_window");
    Node& arrow = frame.Inset(24).Anchored({1, -1}, {30, 30}).AddSprite("ui_arrow_right", theme::Gold).GetNode();
    // The target is worked out from the arrow's present place, so the arrow must be laid out
    // first: at x 300 it swings between 300 and 292. Unscaled keeps it off the game's time scale.
    Tween::MoveX(arrow, arrow.Position().x - 8, 0.4f).Eased(Ease::InOutSine).Repeat(LoopMode::PingPong).Unscaled();

    // Index 0 is the left speaker and index 1 the right.
    window.m_TalkWindowRightFace = {BuildSpeaker(speechBox, portraits, -1), BuildSpeaker(speechBox, portraits, 1)};
}

void BuildStoryList(SceneParts& scene)
{
    // The number of slots is fixed and does not depend on how many stories there are.
    constexpr int kCells = 22;
    auto& window = Publish(scene.main.temp_StoryListWindow, scene.windows);
    WindowFrame frame(window, kFloors, BIND(window, StoryListWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();
    frame.body.CutTop(60).AddTabs({{kAreaBosses, BIND(window, StoryListWindow::ClickAreaBoss)},
                                   {kBossKings, BIND(window, StoryListWindow::ClickBossKing)}});

    window.m_UIScrollView = frame.body.AddScrollView();
    window.m_RowHeight = 72;
    // The row's width comes from the scroll view's size, so the view must exist first. Each row is
    // 72 - 8 = 64 high, which leaves a gap of 8 between neighbours.
    const Box row(window.m_UIScrollView->Content(), {window.m_UIScrollView->Size().x - 14, window.m_RowHeight - 8});
    // All cells are made at the same place; nothing here spreads them down the list, and
    // m_RowHeight gives the window the step for that.
    for (int i = 0; i < kCells; ++i)
    {
        const Box cell = row.Group("Floor");
        auto& slot = cell.GetNode().Add<StoryListSlot>();
        cell.Add<Button>(BIND(slot, StoryListSlot::ClickBtn));
        slot.m_StageBg = cell.AddSprite("ui_panel");
        Box inside = cell.Inset(theme::Margin, 8);
        inside.CutLeft(48).AddSprite("menu_climb");
        slot.m_StageNameLabel = inside.AddLabel(theme::Body.Left().OneLine());
        window.m_SlotList.emplace_back(slot);
    }
}
} // namespace

void BuildStoryWindows(SceneParts& scene)
{
    BuildDialogue(scene);
    BuildStoryList(scene);
}
} // namespace cobalt
