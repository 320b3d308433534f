// What comes and goes over the battlefield: remarks, chat lines, running skills, clocks and offers.

#include "battle/hud/ActiveSkillSlot.h"
#include "battle/hud/CharTalkWindow.h"
#include "battle/hud/ChestSkillInfoPanel.h"
#include "battle/hud/FirstStepsHint.h"
#include "battle/hud/StageWindow.h"
#include "scene/battle/hud/HudLayout.h"
#include "scene/theme/Flourishes.h"
#include "ui/chat/NormalChatLine.h"
#include "ui/framework/Trellis_MyPanelManager.h"

namespace cobalt::hud
{
namespace
{
constexpr Caption kRepair{20145};
constexpr Caption kWarning{20146};
constexpr Caption kFirstSteps{22506};

// Keep this even. The cells are laid out as 2 by half of it, so 6 gives 2 by 3, while 7 would
// still give 2 by 3 and lose one.
constexpr int kRunningSkills = 6;
/// The room between the two columns of buttons.
constexpr float kLaneWidth = 456;

void BuildSpeechBubble(SceneParts& scene, StageWindow& window, Node& panel)
{
    // The component sits on the stage window's node, while the bubble it controls is a hidden
    // group under the panel. Hiding the bubble therefore leaves the component itself running.
    auto& talk = Publish(scene.main.temp_CharTalkWindow, window.GetNode());
    const Box bubble = Box(panel, {340, 72}).Moved({0, 240}).HiddenGroup("Bubble");
    bubble.AddSprite("hud_bubble");
    // The tail is 18 high and is pushed 14 below the lower edge, so 4 of it stay tucked under the
    // bubble and no gap shows.
    bubble.Anchored({0, -1}, {28, 18}).Moved({0, -14}).AddSprite("hud_bubble_tail");
    talk.m_TalkRoot = bubble.GetNode();
    talk.m_TalkText = bubble.Inset(14, 6).AddLabel(theme::Body.Sized(21).Colored(theme::Ink));
}

void BuildRunningSkills(StageWindow& window, const Box& place)
{
    for (const Box& cell : place.Cells(2, kRunningSkills / 2, 4))
    {
        const Box pill = cell.HiddenGroup("Running skill");
        auto& slot = pill.GetNode().Add<ActiveSkillSlot>();
        // The order of the cuts decides the shape: the picture takes the full height at the left,
        // the gauge runs under the rest, the remaining time takes the right end, and the name gets
        // what is over. That rest is narrow, hence the smaller type allowed for long names.
        Box room = pill.AddSurface(Surface::Pill, 0).Inset(8, 2);
        slot.m_SkillSprite = room.CutLeft(30, 4).AddSprite();
        slot.m_LeftCoolTimeGauge = room.CutBottom(5, 0).Add<ProgressBar>("ui_bar_fill");
        slot.m_LeftCoolTimeGauge->SetColor(theme::Gold);
        slot.m_LifeTimeLabel = room.CutRight(42, 2).AddLabel(theme::Price.Sized(18).Right());
        TextStyle name = theme::Overlay.Sized(18).Left();
        name.smallestSize = 11;
        slot.m_NameLabel = room.AddLabel(name);
        // Slots are stored in the order of the cells, so an index in the window's list is also a
        // place on the screen.
        window.m_ActiveSkillSlot.emplace_back(slot);
    }
}

void BuildChestNotice(StageWindow& window, const Box& place)
{
    // A plain group, unlike the other notices here, so the layout does not hide it. The component
    // is given the card's Panel to work with.
    const Box card = place.Group("Chest notice");
    auto& notice = card.GetNode().Add<ChestSkillInfoPanel>();
    notice.m_Panel = card.GetNode().Add<Panel>();
    card.AddSprite("ui_toast");
    Box room = card.Inset(14, 8);
    notice.m_SkillIconSprite = room.CutLeft(72).AddSprite();
    notice.m_SkillNameLabel = room.CutTop(28, 0).AddLabel(theme::Price.Sized(22).Left());
    notice.m_SkillDescriptionLabel = room.AddLabel(theme::Small.Sized(18).Left());
    window.m_ChestSkillInfoPanel = notice;
}

void BuildClocks(StageWindow& window, Box room)
{
    // Just the time bar and its label start hidden. The three labels beneath are visible from the
    // start, and they stay in place when the bar goes, since its 28 and the gap of 2 are cut off
    // either way.
    const Box timeBar = room.CutTop(28, 2).HiddenGroup("Time left");
    timeBar.AddSprite("ui_bar_track");
    window.m_LeftTimeBar = timeBar.AddBarFill(theme::Gold);
    window.m_LeftTimeLabel = timeBar.AddLabel(theme::Overlay);
    const std::vector<Box> columns = room.Columns(3);
    window.m_PlayTimeLabel = columns[0].AddLabel(theme::Overlay.Left());
    window.m_TotalDamageLabel = columns[1].AddLabel(theme::Price);
    window.m_MeterLabel = columns[2].AddLabel(theme::Overlay.Right());
}

void BuildBossWarning(StageWindow& window, Node& panel)
{
    const Box warning = Box(panel, {kScreenSize.x, 150}).Moved({0, 200}).HiddenGroup("Boss warning");
    // Band and words fill the same box but are separate nodes, because each comes in with an
    // action of its own and needs its own Panel and manager for that.
    const Box band = warning.Group("Band"), words = warning.Group("Words");
    band.Add<Fill>(theme::Ruby.Faded(0.5f));
    words.AddLabel(theme::Banner, kWarning);
    const auto appear = [](const Box& part, enum_Actions action) -> Trellis_MyPanelManager& {
        part.GetNode().Add<Panel>();
        auto& manager = part.GetNode().Add<Trellis_MyPanelManager>();
        manager.m_CurAction = action;
        manager.m_PlayOnStart = true;
        return manager;
    };
    window.m_BossWarningPanels = {appear(band, enum_Actions::Y), appear(words, enum_Actions::Left)};
    window.m_BossWarningObj = warning.GetNode();
}

void BuildChatLines(StageWindow& window, const Box& place)
{
    // The window's array decides how many rows there are, so the index below fits both. Another
    // line makes each row lower, as the height of the whole block is fixed.
    const std::vector<Box> rows = place.Rows(int(window.m_NormalCharLine3.size()), 0);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // A long line runs on past the clip, so that it keeps a size that can be read.
        const Box row = rows[i].Group("Chat line");
        row.GetNode().Add<Panel>().SetClip(row.Size());
        auto& line = row.GetNode().Add<NormalChatLine>();
        // Anchored to the row's left edge, so the start of a message is what stays visible. Of the
        // 4000, the clip shows the first 500, the width that BuildNotices gives the block.
        line.m_MessageLabel = row.Anchored({-1, 0}, {4000, row.Size().y}).AddLabel(theme::Overlay.Sized(18).Left());
        window.m_NormalCharLine3[i] = line;
    }
}
} // namespace

void BuildNotices(SceneParts& scene, StageWindow& window, Node& panel)
{
    const Box field = Field(panel);
    BuildSpeechBubble(scene, window, panel);
    // Measured down from the field's top, the running skills take 0 to 116, the clocks 120 to 180
    // and the chest notice 100 to 204, so the notice shares the clocks' space. Nothing is cut from
    // the field, so changing one height does not move the others.
    BuildRunningSkills(window, field.Anchored({0, 1}, {kLaneWidth, 116}));
    BuildClocks(window, field.Anchored({0, 1}, {kLaneWidth, 60}).Moved({0, -120}));
    BuildChatLines(window, field.Anchored({-1, -1}, {500, 72}).Moved({4, 64}));
    BuildChestNotice(window, field.Anchored({0, 1}, {kLaneWidth, 104}).Moved({0, -100}));
    BuildBossWarning(window, panel);

    // Raised by 142 like the boss button of the tower panel, but held to the left edge where that
    // one is centred.
    const Box offer = field.Anchored({-1, -1}, {176, 64}).Moved({0, 142});
    window.m_HPRecvBtnObj =
        offer.AddButton(Tone::Green, "menu_ad", kRepair, BIND(window, StageWindow::ClickAdsHPRecvBtn)).button.GetNode();
    // AddButton gives a visible button, so this one is switched off by hand, where the other
    // notices use a hidden group.
    window.m_HPRecvBtnObj->SetActive(false);
}
void BuildFirstStepsHint(SceneParts& scene)
{
    auto& hint = AddComponentNode<FirstStepsHint>(scene.hud);
    const Box screen = Box::Screen(hint.GetNode()).HiddenGroup("Panel");
    hint.m_MainPanel = screen.GetNode();

    // A lit frame round the unit buttons and their switches, and a bubble above that says what they do.
    const float unitsBottom = -kScreenSize.y / 2 + kMenuBarHeight;
    // Positions count from the middle of the screen with y upwards, which is why the lower edge is
    // minus half the height. The frame adds 12 to the height between the two edges and is centred
    // between them, so it reaches 6 past each.
    const float unitsTop = unitsBottom + kDeckHeight - 86;
    screen.Centred({kScreenSize.x - 4, unitsTop - unitsBottom + 12})
        .Moved({0, (unitsTop + unitsBottom) / 2})
        .AddSprite("ui_selection");
    // The bubble is 100 high and its middle is 150 above the units, so its lower edge is 100 above
    // them and the tip of the tail 86.
    const Box bubble = screen.Centred({600, 100}).Moved({0, unitsTop + 150}).Group("Bubble");
    // The group carries the effect, so words, bubble and tail pop in together while the frame
    // stays still.
    bubble.GetNode().Add<PopIn>();
    bubble.AddSprite("hud_bubble");
    bubble.Anchored({0, -1}, {28, 18}).Moved({0, -14}).AddSprite("hud_bubble_tail");
    bubble.Inset(18, 8).AddLabel(theme::Body.Sized(22).Colored(theme::Ink), kFirstSteps);
}
} // namespace cobalt::hud
