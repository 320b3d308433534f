/*
 * Builds the windows that list rewards to collect: mail, the daily calendar, floor milestones,
 * daily missions and quests. Each window builder sets up a frame, cuts off headings and buttons,
 * then gives the remaining body to AddList together with a function that lays out one cell. That
 * function stores the cell's labels, pictures and marks in its slot and binds the clicks to the
 * same slot, so the slot can later change its own look. The claimed and claimable marks start
 * hidden.
 */
#include "economy/mail/MailBoxWindow.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/QuestWindow.h"
#include "scene/economy/EconomyScene.h"
#include "scene/economy/EconomyWidgets.h"

namespace cobalt
{
namespace
{
constexpr Caption kNoMail{20335};
constexpr Caption kClaimAll{20336};
constexpr Caption kDailyReward{20024};
constexpr Caption kTapToday{20337};
constexpr Caption kFloorRewards{20338};
constexpr Caption kDailyMissions{20339};
constexpr Caption kQuests{20113};
constexpr Caption kRepeatable{20340};
constexpr Caption kOneTime{20341};

constexpr Vec2 kRowButton{150, 64};

void BuildMailRow(MailBoxListSlot& slot, const Box& cell)
{
    Box inside = cell.AddSurface(Surface::Raised);
    // Cutting the row's own height off its width makes a square for the item.
    const ItemCellParts reward = inside.CutLeft(inside.Size().y).AddItemCell();
    slot.m_RewardTypeSprite = reward.icon;
    slot.m_RewardCntLabel = reward.count;
    // The button gets no words here. Its label and its node are both stored, so the slot can name
    // it or hide it.
    const ButtonParts claim = inside.CutRight(130).Centred({130, 64}).AddButton(
        Tone::Gold, {}, BIND(slot, MailBoxListSlot::ClickGetRewardBtn));
    slot.m_BtnLabel = claim.label;
    slot.m_ClaimButton = claim.button.GetNode();
    slot.m_SendTimeLabel = inside.CutBottom(22, 0).AddLabel(theme::Quiet.Sized(18).Left());
    slot.m_MessageLabel = inside.AddLabel(theme::Body.Sized(22).Left());
}

void BuildMailBox(MailBoxWindow& window)
{
    WindowFrame frame(window, caption::Mail, BIND(window, MailBoxWindow::CloseWindow), 980);
    window.m_MainPanel = frame.panel;
    // Cut off before the list is added, so that the rows end above the button.
    frame.body.CutBottom(theme::ButtonHeight)
        .Inset(130, 0)
        .AddButton(Tone::Green, kClaimAll, BIND(window, MailBoxWindow::ClickAllGet));
    frame.body.AddList(window.m_SlotList, 1, 116, BuildMailRow);
    // Laid over the same box as the list and not hidden here, so the window has to switch it to
    // suit the mail it holds.
    window.m_EmptyHint = AddEmptyHint(frame.body, "menu_mail", kNoMail);
}

void BuildDay(DayRewardSlot& slot, const Box& cell)
{
    // The whole cell is the button, so a tap on the picture or on either label counts as a claim.
    const Box face = cell.AddBareButton(BIND(slot, DayRewardSlot::ClickBtn)).face;
    Box inside = face.AddSurface(Surface::Raised, 7);
    slot.m_PriceLabel = inside.CutTop(24, 0).AddLabel(theme::Price.Sized(20));
    slot.m_ItemNameLabel = inside.CutBottom(42, 0).AddLabel(theme::Small.Sized(18));
    slot.m_ItemImageSprite = inside.AddSprite();
    // By now the box has lost both labels and is just the picture's place, so the tick lands on
    // the picture. With 24 cut above and 42 below, that is 9 above the middle of the cell.
    slot.m_GetClearObj = AddClaimedMark(face, inside);
    slot.m_ActiveObj = AddClaimGlow(face);
}

void BuildCalendar(DayRewardWindow& window)
{
    WindowFrame frame(window, kDailyReward, BIND(window, DayRewardWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    frame.body.CutTop(52).AddLabel(theme::Body.Sized(22), kTapToday);
    frame.body.AddList(window.m_SlotList, 4, 154, BuildDay);
}

void BuildMilestone(FloorRewardSlot& slot, const Box& cell)
{
    const Box face = cell.AddBareButton(BIND(slot, FloorRewardSlot::ClickBtn)).face;
    Box inside = face.AddSurface(Surface::Raised);
    slot.m_ItemImageSprite = inside.CutLeft(inside.Size().y).AddItemCell().icon;
    // This place is kept clear of words for what changes with the state: the golden button while
    // the reward can be claimed, the tick once it has been.
    const Box action = inside.CutRight(kRowButton.x).Centred(kRowButton);
    slot.m_PriceLabel = inside.CutTop(36, 0).AddLabel(theme::Heading.Sized(25).Left());
    slot.m_ItemNameLabel = inside.AddLabel(theme::Price.Sized(21).Left());

    slot.m_GetClearObj = AddClaimedMark(face, action);
    slot.m_AbleObj = AddClaimGlow(face);
    // Hung from the glow's node, so it comes, goes and pulses with the glow. It is just a picture
    // of a button; the click is taken by the whole row.
    const Box claim = Box(*slot.m_AbleObj, kRowButton).Moved(action.Centre());
    claim.AddSprite("ui_button_gold");
    claim.Inset(10, 6).Moved({0, 3}).AddLabel(theme::OnButton, caption::Claim);
}

void BuildMilestones(FloorRewardWindow& window)
{
    WindowFrame frame(window, kFloorRewards, BIND(window, FloorRewardWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    frame.body.AddList(window.m_SlotList, 1, 100, BuildMilestone);
}

void BuildMission(DayMissionSlot& slot, const Box& cell)
{
    Box inside = cell.AddSurface(Surface::Raised, 12);
    const Box icon = inside.CutLeft(64);
    icon.AddSprite("menu_daily");
    const ButtonParts claim = inside.CutRight(kRowButton.x)
                                  .Centred(kRowButton)
                                  .AddButton(Tone::Grey, {}, BIND(slot, DayMissionSlot::ClickBtn));
    // The button starts grey and without words. Its background and label are stored so that the
    // slot can restyle it as the mission advances.
    slot.m_BtnImage = claim.background;
    slot.m_BtnName = claim.label;

    Box figures = inside.CutBottom(28, 0);
    slot.m_CurCntLabel = figures.CutRight(104, 0).AddLabel(theme::Quiet.Right().OneLine());
    // Go by the place and not by the field's name: this label holds the jewel amount, and
    // m_PriceLabel below gets the wide line of text.
    slot.m_ItemNameLabel = figures.AddAmount(IconOf(Currency::Jewel), theme::Price.Sized(20));
    slot.m_PriceLabel = inside.AddLabel(theme::Body.Sized(22).Left());
    // The mark covers the whole row, but its tick goes over the icon at the left and not over the
    // button.
    slot.m_GetClearObj = AddClaimedMark(cell, icon);
    slot.m_AbleObj = AddClaimGlow(cell);
}

void BuildMissions(DayMissionRewardWindow& window)
{
    WindowFrame frame(window, kDailyMissions, BIND(window, DayMissionRewardWindow::CloseWindow), 1040);
    window.m_MainPanel = frame.panel;
    frame.body.AddList(window.m_SlotList, 1, 106, BuildMission);
}

void BuildQuest(QuestListSlot& slot, const Box& cell)
{
    Box inside = cell.AddSurface(Surface::Raised);
    inside.CutLeft(56).AddSprite("menu_quest");
    // One place serves three looks: the bare reward, the button that pays it out, and the tick.
    // The slot holds a node or label of each to switch between them.
    const Box action = inside.CutRight(kRowButton.x).Centred(kRowButton);
    slot.m_CurValueLabel = inside.CutRight(96, 0).AddLabel(theme::Quiet.Right().OneLine());
    slot.m_MissionLabel = inside.AddLabel(theme::Body.Sized(22).Left());

    // The reward is centred as a whole: the cell moves its icon to the left edge of the number.
    const Box reward = action.Moved({14, 0}).Group("Reward");
    slot.m_RewardRubyCntLabel = reward.AddLabel(theme::Price);
    const Box icon = reward.Centred({32, 32}).Group("Icon");
    // The group is what the cell moves, and the picture keeps its offset inside it. With the group
    // on the number's left edge, the picture, 32 wide and 26 to the left, ends 10 before the
    // number.
    icon.Moved({-26, 0}).AddSprite(IconOf(Currency::Jewel));
    slot.m_RubyIconObj = icon.GetNode();

    const PriceButtonParts claim =
        action.AddPriceButton(Currency::Jewel, BIND(slot, QuestListSlot::ClickGetRewardBtn), {}, Tone::Gold);
    slot.m_GetRewardBtnObj = claim.button.GetNode();
    // The amount is shown in two places, here on the button and in the bare reward, so both labels
    // need the same number.
    slot.m_btnRewardRubyCntLabel = claim.price;
    slot.m_CompleteObj = AddClaimedMark(cell, action);
    slot.m_GetEffectObj = action.HiddenGroup("Effect").GetNode();
    // The effect is made once, with the cell, under a hidden group, so playing it takes no more
    // than turning the group on.
    Templates::Instantiate("Fx_Claim", *slot.m_GetEffectObj);
}

void BuildQuests(QuestWindow& window)
{
    WindowFrame frame(window, kQuests, BIND(window, QuestWindow::CloseWindow), 1080);
    window.m_MainPanel = frame.panel;
    // Not const, because each heading is cut from its half before the list takes the rest. Both
    // lists use the same cell and differ just in the slots they fill.
    std::vector<Box> halves = frame.body.Rows(2);
    halves[0].CutTop(36, 4).AddLabel(theme::Heading.Left(), kRepeatable);
    halves[0].AddList(window.m_SlotListA, 1, 88, BuildQuest);
    halves[1].CutTop(36, 4).AddLabel(theme::Heading.Left(), kOneTime);
    halves[1].AddList(window.m_SlotListB, 1, 88, BuildQuest);
}
} // namespace

// BuildEconomy reaches the mission and floor windows through scene.main right after the layouts
// are built, to give them their menu marks, so both must be published here.
void BuildRewardLists(SceneParts& scene)
{
    BuildMailBox(Publish(scene.main.temp_MailBoxWindow, scene.windows));
    BuildCalendar(Publish(scene.main.temp_DayRewardWindow, scene.windows));
    BuildMilestones(Publish(scene.main.temp_FloorRewardWindow, scene.windows));
    BuildMissions(Publish(scene.main.temp_DayMissionRewardWindow, scene.windows));
    BuildQuests(Publish(scene.main.temp_QuestWindow, scene.windows));
}
} // namespace cobalt
