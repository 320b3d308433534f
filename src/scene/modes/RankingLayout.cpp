/*
 * Builds the ranking windows, from which the ranked modes are started, and the windows around the
 * special bosses. BuildLobby does the common part: a frame with a header, a board and a footer,
 * where the board is filled by BuildBoard. A mode's own builder then puts its rules or its boss
 * into the header and its start buttons into the footer that BuildLobby returns. Columns is used
 * for both headings and rows, which keeps them in line. Modes that cost a ticket show on the
 * button how many are held.
 */
#include "core/UserData.h"
#include "economy/items/Inventory.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPRankingWindows.h"
#include "modes/rankings/StageRankingWindow.h"
#include "scene/economy/EconomyScene.h"
#include "scene/economy/EconomyWidgets.h"
#include "scene/modes/ModesScene.h"

/// A ranking window's close, today, yesterday and refresh handlers, each under the window's own name.
#define RANKING_HANDLERS(window, Class)                                                                                \
    Handlers                                                                                                           \
    {                                                                                                                  \
        BIND(window, Class::CloseWindow), BIND(window, Class::ClickListReflash),                                       \
            BIND(window, Class::ClickTodayRanking), BIND(window, Class::ClickYesterdayRanking)                         \
    }

namespace cobalt
{
namespace
{
constexpr Caption kToday{21500};
constexpr Caption kYesterday{21501};
constexpr Caption kRank{21502};
constexpr Caption kNobodyYet{21503};
constexpr Caption kWinRate{21504};
constexpr Caption kLevel{21505};
constexpr Caption kFloor{21506};
constexpr Caption kDamage{21507};
constexpr Caption kPoints{21508};
// The first of four captions, one for each strength of opponent: 21509 to 21512. The next number
// already belongs to kFromStart.
constexpr int kFirstStrengthCaption = 21509;
constexpr Caption kFromStart{21513};
// The first of three captions for starting further on: 21514 to 21516.
constexpr int kFirstSkipCaption = 21514;
constexpr Caption kPvP{21520};
constexpr Caption kPvPRules{21521};
constexpr Caption kTeamPvP{21522};
constexpr Caption kTeamPvPRules{21523};
constexpr Caption kInfinity{20110};
constexpr Caption kInfinityRules{21524};
constexpr Caption kDefence{21525};
constexpr Caption kDefenceRules{21526};
constexpr Caption kDamageTrial{21527};
constexpr Caption kDamageTrialRules{21528};
constexpr Caption kWeeklyBoss{20111};
constexpr Caption kFloorRanking{21529};
constexpr Caption kFloorRankingRules{21530};
constexpr Caption kSpecialBoss{21531};
constexpr Caption kAreaBosses{20061};
constexpr Caption kBossKings{20062};
constexpr Caption kGameOver{20105};
constexpr Caption kFortressFell{20106};

constexpr float kRowHeight = 60;
constexpr float kStartHeight = 88;

// Filled by position, both in RANKING_HANDLERS and in BuildFloors, so the order of the members
// matters: refresh comes before the two days.
struct Handlers
{
    Binding close;
    Binding refresh;
    /// Both empty for a board without tabs.
    Binding today;
    Binding yesterday;
};

struct Columns
{
    // The row is a copy that each initialiser cuts a piece from; the name gets what the other
    // three columns leave.
    explicit Columns(Box row)
        : rank(row.CutLeft(64, 4)), reward(row.CutRight(118, 6)), score(row.CutRight(140, 4)), name(row)
    {
    }

    // Members are initialised in the order they are declared here, not in the order of the
    // constructor's list. The name must stay last, or it would be given space before the other
    // columns were cut off.
    Box rank;
    Box reward;
    Box score;
    Box name;
};

// Fills the player's own row as well as the rows of the list, so both look alike.
void BuildRow(RankingSlot& slot, const Box& row)
{
    const Columns columns(row.Inset(10, 8));
    slot.m_RankingLabel = columns.rank.AddLabel(theme::Price.Sized(26));
    slot.m_UserNameLabel = columns.name.AddLabel(theme::Body.Sized(22).Left());
    // Other players' names are shown as they are written, without reading markup in them.
    slot.m_UserNameLabel->SetMarkUp(false);
    slot.m_ClearLevelLabel = columns.score.AddLabel(theme::Body.Sized(22).OneLine());
    slot.m_RewardCntLabel = columns.reward.Inset(0, 7).AddAmount(IconOf(Currency::Jewel), theme::Price.Sized(21));
}

// From the top down: tools, headings, the player's own row, and the list in all that remains. The
// room is a copy, so the caller's box keeps its size.
void BuildBoard(RankingBoard& board, Box room, const Handlers& handlers, Caption score)
{
    Box tools = room.CutTop(theme::SmallestControl, 6);
    tools.CutRight(76).AddButton(Tone::Grey, "menu_retry", {}, handlers.refresh);
    // Without a handler for today there is nothing to switch between, so a plain heading takes the
    // place of the tabs.
    if (handlers.today)
        tools.AddTabs({{kToday, handlers.today}, {kYesterday, handlers.yesterday}});
    else
        tools.AddLabel(theme::Heading.Left(), kToday);

    // An inset of 20 matches the own row below, which is inset by 10 as a whole and by another 10
    // inside BuildRow.
    const Columns headings(room.CutTop(26, 2).Inset(20, 0));
    headings.rank.AddLabel(theme::Quiet.Sized(18), kRank);
    headings.name.AddLabel(theme::Quiet.Sized(18).Left(), caption::NickName);
    headings.score.AddLabel(theme::Quiet.Sized(18), score);
    headings.reward.AddLabel(theme::Quiet.Sized(18), caption::Reward);

    const Box own = room.CutTop(kRowHeight, 6).Inset(10, 0).Group("Own row");
    own.AddSprite("ui_tab_on");
    // The slot sits on the row's own node and stays in the board, apart from the list's slots, so
    // it remains in view while the list scrolls.
    board.m_MyRankingSlot = own.GetNode().Add<RankingSlot>();
    BuildRow(*board.m_MyRankingSlot, own);

    room.AddList(board.m_SlotList, 1, kRowHeight,
                 [](RankingSlot& slot, const Box& row) { BuildRow(slot, row.AddSurface(Surface::Raised, 0)); });
    // Laid over the room of the list, for a ranking without entries.
    board.m_EmptyHint = AddEmptyHint(room, "menu_ranking", kNobodyYet);
}

struct Lobby
{
    /// For what the mode is about.
    Box header;
    /// For its start buttons.
    Box footer;
};

template <class Window>
Lobby BuildLobby(Window& window, Caption title, Caption score, const Handlers& handlers,
                 float footerHeight = kStartHeight)
{
    // The frame is local, but the boxes cut from it can be returned and used after it is gone.
    WindowFrame frame(window, title, handlers.close);
    window.m_MainPanel = frame.panel;
    // Values in braces are worked out from left to right, so the header is cut before the footer.
    // With a footer height of 0 the gap is 0 as well, and the board loses no room.
    const Lobby lobby{frame.body.CutTop(124), frame.body.CutBottom(footerHeight, footerHeight > 0 ? theme::Gap : 0)};
    BuildBoard(window.m_Board, frame.body, handlers, score);
    return lobby;
}

/// Returns the room beside the icon.
Box AddEmblem(const Box& header, std::string_view icon)
{
    // The icon's box is as wide as the header is high, so it is square; what is returned is the
    // part to its right.
    Box inside = header.AddSurface(Surface::Raised, 12);
    inside.CutLeft(inside.Size().y).AddSprite(icon);
    return inside;
}

void AddRules(const Box& header, std::string_view icon, Caption rules)
{
    AddEmblem(header, icon).AddLabel(theme::Body.Sized(21).Left(), rules);
}

/// Keeps a label at the number of tickets held.
class TicketCount final : public Component
{
public:
    // The number is an index into the user's m_DungeonTicket.
    explicit TicketCount(int ticket) : m_Ticket(ticket) {}

private:
    // Writes the text anew every frame, so the button follows any change in the tickets without
    // being told. With three tickets held it reads "1 / 3", the 1 being the price of a start.
    void LateUpdate() override
    {
        // The component must sit on the node of a label, because it looks for one there and uses
        // it unchecked.
        GetNode().Get<Label>()->SetText("1 / " + std::to_string(User().m_DungeonTicket.at(m_Ticket)));
    }

    int m_Ticket;
};

void AddTicketButton(const Box& place, Tone tone, Caption words, int ticket, Binding start)
{
    const PriceButtonParts button = place.AddPriceButton(Currency::Ticket, std::move(start), words, tone);
    // The price button comes with the general ticket icon, which is replaced by the picture of
    // this one kind. The same number names the sprite and picks the count.
    button.icon.SetSprite("ticket_" + std::to_string(ticket));
    button.price.GetNode().Add<TicketCount>(ticket);
}

// One index picks the place, the tone, the caption and the handler: level 2 is gold, with caption
// 21511 and starts[2]. The handlers must therefore be given in order of strength.
void AddMatchButtons(const Box& footer, int ticket, const std::array<Binding, 4>& starts)
{
    constexpr std::array kTones{Tone::Green, Tone::Blue, Tone::Gold, Tone::Red};
    const std::vector<Box> places = footer.Columns(4, 6);
    for (int level = 0; level < 4; ++level)
        AddTicketButton(places[level], kTones[level], Caption{kFirstStrengthCaption + level}, ticket, starts[level]);
}

// The first button starts from the beginning and shows the ticket; the other three start further
// on and have words only.
void AddRunButtons(const Box& footer, int ticket, const std::array<Binding, 4>& starts)
{
    const std::vector<Box> places = footer.Columns(4, 6);
    AddTicketButton(places[0], Tone::Green, kFromStart, ticket, starts[0]);
    // Counted from 0 for the captions but moved on by one for places and handlers: skip 0 uses
    // caption 21514, places[1] and starts[1].
    for (int skip = 0; skip < 3; ++skip)
        places[skip + 1].AddButton(Tone::Blue, Caption{kFirstSkipCaption + skip}, starts[skip + 1]);
}

void BuildPvP(PvPRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kPvP, kWinRate, RANKING_HANDLERS(window, PvPRankingWindow));
    AddRules(lobby.header, "menu_pvp", kPvPRules);
    // The four handlers differ only in the strength they stand for, and follow the captions from
    // left to right.
    AddMatchButtons(lobby.footer, Ticket::PvP,
                    {BIND(window, PvPRankingWindow::ClickStartPvP0), BIND(window, PvPRankingWindow::ClickStartPvP1),
                     BIND(window, PvPRankingWindow::ClickStartPvP2), BIND(window, PvPRankingWindow::ClickStartPvP3)});
}

void BuildTeamPvP(TotalPvPRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kTeamPvP, kWinRate, RANKING_HANDLERS(window, TotalPvPRankingWindow));
    AddRules(lobby.header, "menu_team_pvp", kTeamPvPRules);
    // Laid out like the smaller PvP mode, but paid for with a ticket of its own kind.
    AddMatchButtons(lobby.footer, Ticket::TotalPvP,
                    {BIND(window, TotalPvPRankingWindow::ClickStartTotalPvP0),
                     BIND(window, TotalPvPRankingWindow::ClickStartTotalPvP1),
                     BIND(window, TotalPvPRankingWindow::ClickStartTotalPvP2),
                     BIND(window, TotalPvPRankingWindow::ClickStartTotalPvP3)});
}

void BuildInfinity(InfinityDungeonRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kInfinity, kLevel, RANKING_HANDLERS(window, InfinityDungeonRankingWindow));
    AddRules(lobby.header, "menu_infinity", kInfinityRules);
    // The handlers go with the buttons in order: level 1 is the start, and levels 5, 20 and 40 are
    // the three skips.
    AddRunButtons(lobby.footer, Ticket::InfinityDungeon,
                  {BIND(window, InfinityDungeonRankingWindow::ClickStartInfinityDungeonLv1),
                   BIND(window, InfinityDungeonRankingWindow::ClickStartInfinityDungeonLv5),
                   BIND(window, InfinityDungeonRankingWindow::ClickStartInfinityDungeonLv20),
                   BIND(window, InfinityDungeonRankingWindow::ClickStartInfinityDungeonLv40)});
}

void BuildDefence(DefenceTowerRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kDefence, kLevel, RANKING_HANDLERS(window, DefenceTowerRankingWindow));
    AddRules(lobby.header, "menu_defence", kDefenceRules);
    // This mode counts Ticket::RubyDungeon, although its window and handlers are named after the
    // defence towers.
    AddRunButtons(lobby.footer, Ticket::RubyDungeon,
                  {BIND(window, DefenceTowerRankingWindow::ClickStartDefenceTowerLv1),
                   BIND(window, DefenceTowerRankingWindow::ClickStartDefenceTowerLv5),
                   BIND(window, DefenceTowerRankingWindow::ClickStartDefenceTowerLv20),
                   BIND(window, DefenceTowerRankingWindow::ClickStartDefenceTowerLv40)});
}

void BuildDamageTrial(DPSDungeonRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kDamageTrial, kDamage, RANKING_HANDLERS(window, DPSDungeonRankingWindow));
    AddRules(lobby.header, "menu_dps", kDamageTrialRules);
    // A single start button without a ticket count, narrowed by 130 on each side so that it does
    // not fill the whole footer.
    lobby.footer.Inset(130, 0).AddButton(Tone::Green, caption::Start,
                                         BIND(window, DPSDungeonRankingWindow::ClickStartDPSDungeon));
}

void BuildBossPoints(InfinityDungeon2RankingWindow& window)
{
    const Lobby lobby =
        BuildLobby(window, kWeeklyBoss, kPoints, RANKING_HANDLERS(window, InfinityDungeon2RankingWindow));
    // Added to the panel directly, so it has to follow BuildLobby, which sets m_MainPanel.
    window.m_PanelShowManager = window.m_MainPanel->Add<PanelShowManager>();
    // The header shows the time left in the season where other modes have their rules.
    window.m_SeasonLeftTimeLabel = AddEmblem(lobby.header, "menu_boss").AddLabel(theme::Heading.Left());
    lobby.footer.Inset(130, 0).AddButton(Tone::Green, caption::Start,
                                         BIND(window, InfinityDungeon2RankingWindow::ClickStartInfinityDungeon));
}

void BuildFloors(StageRankingWindow& window)
{
    // Leaves today and yesterday empty, which gives this board a heading instead of tabs.
    const Handlers handlers{BIND(window, StageRankingWindow::CloseWindow),
                            BIND(window, StageRankingWindow::ClickListReflash)};
    // The footer height is 0 because nothing is started from here; only the header of the lobby is
    // used.
    AddRules(BuildLobby(window, kFloorRanking, kFloor, handlers, 0).header, "menu_climb", kFloorRankingRules);
}

// Used for the boss in the lobby's header and for the cells of the boss list, so it takes its
// proportions from the card's height.
void BuildBossCard(SpecialBossStageListSlot& slot, const Box& card)
{
    Box inside = card.AddSurface(Surface::Raised, 12);
    const ItemCellParts portrait = inside.CutLeft(inside.Size().y).AddItemCell();
    portrait.frame.SetSprite("inframe1_dark");
    slot.m_BossSprite = portrait.icon;
    Box heading = inside.CutTop(36, 2);
    // The level is cut from the right of the heading first, so a long name is kept to one line in
    // what is left.
    slot.m_BossLevelLabel = heading.CutRight(180).AddLabel(theme::Price.Sized(21).Right());
    slot.m_BossNameLabel = heading.AddLabel(theme::Heading.Left().OneLine());
    slot.m_ExplainLabel = inside.AddLabel(theme::Quiet.Left());
}

void BuildSpecialBoss(SpecialBossRankingWindow& window)
{
    const Lobby lobby = BuildLobby(window, kSpecialBoss, kLevel, RANKING_HANDLERS(window, SpecialBossRankingWindow));
    // The boss's card takes up the header instead of an icon with rules, so the window can show
    // the chosen boss through the same kind of slot as the list.
    const Box card = lobby.header.Group("Boss");
    window.m_CurSpecialBossStageListSlot = card.GetNode().Add<SpecialBossStageListSlot>();
    BuildBossCard(*window.m_CurSpecialBossStageListSlot, card);
    AddTicketButton(lobby.footer.Inset(130, 0), Tone::Green, caption::Start, Ticket::SpecialBoss,
                    BIND(window, SpecialBossRankingWindow::ClickStartSpecialBoss));
}

void BuildBossList(SpecialBossStageListWindow& window)
{
    WindowFrame frame(window, kSpecialBoss, BIND(window, SpecialBossStageListWindow::CloseWindow), 900);
    window.m_MainPanel = frame.panel;
    // The tabs choose between two sets of bosses, and a single list below serves them both.
    frame.body.CutTop(60).AddTabs({{kAreaBosses, BIND(window, SpecialBossStageListWindow::ClickAreaBoss)},
                                   {kBossKings, BIND(window, SpecialBossStageListWindow::ClickBossKing)}});
    frame.body.AddList(window.m_SlotList, 1, 132, [](SpecialBossStageListSlot& slot, const Box& cell) {
        // The card is built on the face of a button, so a boss is chosen by pressing anywhere on
        // it.
        BuildBossCard(slot, cell.AddBareButton(BIND(slot, SpecialBossStageListSlot::ClickBtn)).face);
    });
}

void BuildBossGameOver(SpecialBossGameOverWindow& window)
{
    // No close handler is given; the OK button with ClickEnd is the way out that is bound here.
    WindowFrame frame(window, kGameOver, {}, 320, 520);
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager_Up = frame.Drops();
    frame.body.CutBottom(theme::ButtonHeight)
        .Inset(110, 0)
        .AddButton(Tone::Blue, caption::Ok, BIND(window, SpecialBossGameOverWindow::ClickEnd));
    window.m_DieingMessageLabel = AddEmblem(frame.body, "menu_special_boss").AddLabel(theme::Body, kFortressFell);
}

void BuildBossReward(SpecialBossStageRewardWindow& window)
{
    WindowFrame frame(window, caption::Reward, BIND(window, SpecialBossStageRewardWindow::CloseWindow), 300, 420);
    window.m_MainPanel = frame.panel;
    const std::vector<Box> cells = frame.body.Inset(10).Columns(2);
    // The weapon slot goes on the node of the cell's icon, not on the cell itself.
    window.m_DropWeaponSlot = cells[0].AddItemCell().icon.GetNode().Add<WeaponSlot>();
    // This cell only gives the frame. The item's slot is built in a group over it, and
    // BuildItemListSlot hides the words so that just the picture shows.
    cells[1].AddItemCell();
    window.m_ItemListSlot = BuildItemListSlot(cells[1].Group("Item").GetNode());
}
} // namespace

void BuildRankingWindows(SceneParts& scene)
{
    Main& main = scene.main;
    BuildPvP(Publish(main.temp_PvPRankingWindow, scene.windows));
    BuildTeamPvP(Publish(main.temp_TotalPvPRankingWindow, scene.windows));
    BuildInfinity(Publish(main.temp_InfinityDungeonRankingWindow, scene.windows));
    BuildDefence(Publish(main.temp_DefenceTowerRankingWindow, scene.windows));
    BuildDamageTrial(Publish(main.temp_DPSDungeonRankingWindow, scene.windows));
    BuildBossPoints(Publish(main.temp_InfinityDungeon2RankingWindow, scene.windows));
    BuildFloors(Publish(main.temp_StageRankingWindow, scene.windows));
    BuildSpecialBoss(Publish(main.temp_SpecialBossRankingWindow, scene.windows));
    BuildBossList(Publish(main.temp_SpecialBossStageListWindow, scene.windows));
    BuildBossGameOver(Publish(main.temp_SpecialBossGameOverWindow, scene.windows));
    // This window gets a new node among the windows here, while the others are published from
    // fields of Main.
    BuildBossReward(AddComponentNode<SpecialBossStageRewardWindow>(scene.windows));
}
} // namespace cobalt
