// The windows that are whole, but that no button of the game opens.

#include "engine/render/Camera.h"
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/extras/CaptureWindows.h"
#include "ui/extras/ContestWindows.h"
#include "ui/extras/GameOverWindow.h"
#include "ui/extras/LobbyMainMenuWindow.h"
#include "ui/framework/Trellis_IDManager.h"

namespace cobalt
{
namespace
{
constexpr Caption kContest{20100};
constexpr Caption kVote{20101};
constexpr Caption kCapture{20102};
constexpr Caption kSave{20103};
constexpr Caption kShare{20104};
constexpr Caption kGameOver{20105};
constexpr Caption kFortressFell{20106};
constexpr Caption kTryAgain{20107};
constexpr Caption kLobby{20108};
constexpr Caption kClimb{20109};
constexpr Caption kInfinity{20110};
constexpr Caption kInfinity2{20111};
constexpr Caption kStory{20112};
constexpr Caption kQuests{20113};
constexpr Caption kSpeedUp{20114};
constexpr Caption kEvent{20115};

// Puts the id on the widget's own node, so the id leads to that node and not to the box around it.
void Tag(const Component& widget, int id)
{
    widget.GetNode().Add<Trellis_ID>(id);
}

// The page label is cut off the bottom first, and the four entries share what remains. The panel,
// the page label and the entries are marked by id, while each entry's name label goes straight
// into its slot.
void BuildContest(ContestWindow& window)
{
    WindowFrame frame(window, kContest, BIND(window, ContestWindow::CloseWindow), 860);
    frame.panel.Add<Trellis_ID>(ContestWindow::kPanelId);
    Tag(frame.body.CutBottom(36).AddLabel(theme::Quiet), ContestWindow::kPageLabelId);

    // Four cells take four ids in a row, from kFirstSlotId to kFirstSlotId + 3, in the order in
    // which Cells returns them. More cells would need more ids kept free after the first.
    int id = ContestWindow::kFirstSlotId;
    for (const Box& place : frame.body.Cells(2, 2))
    {
        const Box cell = place.Group("Entry");
        // The slot has to exist before the vote button below, since the button is bound to this
        // very slot and so votes for its own entry.
        auto& slot = cell.GetNode().Add<ContestSlot>();
        Tag(slot, id++);
        Box inside = cell.AddSurface(Surface::Raised, theme::Margin);
        inside.CutBottom(64).AddButton(Tone::Red, kVote, BIND(slot, ContestSlot::ClickVote));
        slot.m_UserNameLabel = inside.CutBottom(36).AddLabel(theme::Heading.OneLine());
        inside.Inset(24).AddSprite("menu_heroes");
    }
}

// Lays out a fixed table of kRows rows. Within a row the rank is cut from the left and the likes
// from the right, so the name gets the width between them.
void BuildContestRanking(TimeRankingWindow& window)
{
    WindowFrame frame(window, caption::Ranking, BIND(window, TimeRankingWindow::CloseWindow), 900);
    window.m_MainPanel = frame.panel;
    const std::vector<Box> rows = frame.body.AddSurface(Surface::Well).Rows(TimeRankingWindow::kRows, 6);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Box row = rows[i].Group("Row");
        auto& slot = row.GetNode().Add<TimeRankingListSlot>();
        Box inside = row.AddSurface(Surface::Raised);
        slot.m_RankingLabel = inside.CutLeft(60).AddLabel(theme::Price.Sized(28));
        slot.m_LikeCntLabel = inside.CutRight(140).AddAmount("fx_heart");
        slot.m_UserNameLabel = inside.AddLabel(theme::Body.Left().OneLine());
        // The row's place in the table is its index in m_RankingSlot, so the array needs room for
        // kRows entries.
        window.m_RankingSlot[i] = slot;
    }
}

void BuildCaptureWindows(SceneParts& scene)
{
    // Both windows find their widgets under the same ids, so they share one panel.
    auto& window = AddComponentNode<CaptureWindow>(scene.windows);
    // The camera is read from the scene while building, so temp_UICamera must be set before this
    // runs. Each of the two windows needs its own assignment; the frame below is built on the
    // first one only.
    window.m_Capture._uiCamera = scene.main.temp_UICamera;
    AddComponentNode<DateCaptureWindow>(scene.windows).m_Capture._uiCamera = scene.main.temp_UICamera;

    WindowFrame frame(window, kCapture, {});
    frame.panel.Add<Trellis_ID>(ScreenCapture::kPanelId);
    const std::vector<Box> buttons = frame.body.CutBottom(theme::ButtonHeight).Columns(3);
    // The three buttons have empty bindings, as does the frame itself. They are told apart by id
    // alone, so a button without its tag would be out of reach for code that looks it up.
    Tag(buttons[0].AddButton(Tone::Grey, caption::Close, {}).button, ScreenCapture::kCloseId);
    Tag(buttons[1].AddButton(Tone::Blue, kSave, {}).button, ScreenCapture::kSaveId);
    Tag(buttons[2].AddButton(Tone::Green, kShare, {}).button, ScreenCapture::kShareId);
    Tag(frame.body.AddSurface(Surface::Well).Add<Picture>(), ScreenCapture::kPictureId);
}

// The frame gets an empty close binding, so the button bound to ClickEnd is the one control wired
// here. The button and then the message are cut from the bottom, and the picture fills the rest.
void BuildGameOver(GameOverWindow& window)
{
    WindowFrame frame(window, kGameOver, {}, 560, 520);
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager_Up = frame.Drops();
    frame.body.CutBottom(theme::ButtonHeight)
        .Inset(80, 0)
        .AddButton(Tone::Green, kTryAgain, BIND(window, GameOverWindow::ClickEnd));
    window.m_DieingMessageLabel = frame.body.CutBottom(70).AddLabel(theme::Body, kFortressFell);
    frame.body.AddSurface(Surface::Well, theme::Margin).AddSprite("fortress_3");
}

// Cuts the large climb button off the bottom, then fills a grid of nine with the smaller ones.
// Widgets that change later, such as the two counts, are kept in the window's fields as they are
// made.
void BuildLobbyMenu(LobbyMainMenuWindow& window)
{
    WindowFrame frame(window, kLobby, BIND(window, LobbyMainMenuWindow::CloseWindow), 660);
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();
    frame.body.CutBottom(92, theme::Margin)
        .AddButton(Tone::Gold, "menu_climb", kClimb, BIND(window, LobbyMainMenuWindow::ClickEnterStage));

    // The indices 0 to 8 below use up all nine cells, so another button needs a larger grid as
    // well as a new index.
    const std::vector<Box> cells = frame.body.Cells(3, 3);
    cells[0].AddIconButton("menu_infinity", kInfinity, BIND(window, LobbyMainMenuWindow::ClickBoss2Stage));
    cells[1].AddIconButton("menu_boss", kInfinity2, BIND(window, LobbyMainMenuWindow::ClickBoss3Stage));
    cells[2].AddIconButton("menu_story", kStory, BIND(window, LobbyMainMenuWindow::ClickStory));
    window.m_LobbyCntLabel =
        cells[3].AddIconButton("menu_quest", kQuests, BIND(window, LobbyMainMenuWindow::ClickQuest)).face.AddBadge();
    // The label shows the number, and its parent node is kept beside it so that the badge can be
    // handled as a whole. This relies on AddBadge placing the label directly under the badge's
    // root.
    window.m_LobbyCntObj = window.m_LobbyCntLabel->GetNode().Parent();
    window.m_LobbyNoticeCntLabel =
        cells[4]
            .AddIconButton("menu_mail", caption::Mail, BIND(window, LobbyMainMenuWindow::ClickMailBox))
            .face.AddBadge();
    window.m_LobbyNoticeCntLabelRoot = window.m_LobbyNoticeCntLabel->GetNode().Parent();
    cells[5].AddIconButton("menu_daily", caption::Reward, BIND(window, LobbyMainMenuWindow::GetTimeReward));
    cells[6].AddIconButton("menu_speed", kSpeedUp, BIND(window, LobbyMainMenuWindow::ClickAds));
    cells[7].AddIconButton("menu_options", caption::Options, BIND(window, LobbyMainMenuWindow::ClickMenuBtn));
    // The node of the whole button is kept here, not a label on its face, so acting on it affects
    // the button with its icon and caption.
    window.m_FaceBookBtnObj =
        cells[8]
            .AddIconButton("menu_event", kEvent, BIND(window, LobbyMainMenuWindow::ClickFaceBookEvent))
            .button.GetNode();
}

// Fills one 120 by 120 cell on a node that is handed in. The slot is added first because the
// button is bound to it, and the item cell's count label serves as the unlock level.
void BuildLobbyPickerCell(Node& node)
{
    auto& slot = node.Add<LobbyCharListSlot>();
    const ItemCellParts cell =
        Box(node, {120, 120}).AddBareButton(BIND(slot, LobbyCharListSlot::ClickBtn)).face.AddItemCell();
    slot.m_FaceSprite = cell.icon;
    slot.m_UnLockLevel = cell.count;
}
} // namespace

void BuildExtraWindows(SceneParts& scene)
{
    BuildContest(AddComponentNode<ContestWindow>(scene.windows));
    BuildContestRanking(AddComponentNode<TimeRankingWindow>(scene.windows));
    BuildCaptureWindows(scene);
    BuildGameOver(Publish(scene.main.temp_GameOverWindow, scene.windows));
    BuildLobbyMenu(AddComponentNode<LobbyMainMenuWindow>(scene.windows));
    // Unlike the windows above, the picker cell is not built here: its builder is registered under
    // the template's key, which must match the key used to ask for it.
    Templates::Register(LobbyCharListSlot::kTemplate, BuildLobbyPickerCell);
}
} // namespace cobalt
