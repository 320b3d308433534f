/*
 * Builds the skill window and two windows that only show skill details in a scrolling column. The
 * skill window stacks details, buttons, decks and a list, cutting the body from the top so that
 * the list gets the rest. BuildInfoSlot makes one details panel and binds it to a slot; the skill
 * window uses it once, and BuildInfoPanels repeats it for a whole array. Cells for decks and list
 * share FillSkillCell and differ in their binding and slot type.
 */
#include "engine/platform/Format.h"
#include "progression/learning/SkillWindows.h"
#include "scene/progression/LearnLayout.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kSkills{22019};
constexpr Caption kDropUp{22021};
constexpr Caption kDeckHint{22022};
constexpr Caption kSkillInfo{22029};
constexpr Caption kDefaultSkills{22030};

constexpr float kDetailsHeight = 420;
constexpr float kInfoPanelHeight = 380;
constexpr float kListCellHeight = 170;
constexpr int kListColumns = 4;

// Adds the slot to the group's node and points its fields at the widgets of the panel built inside
// that group.
SkillInfoSlot& BuildInfoSlot(const Box& place, bool isRubySkill = false)
{
    const Box holder = place.Group("SkillInfo");
    auto& slot = holder.GetNode().Add<SkillInfoSlot>();
    slot.m_isRubySkill = isRubySkill;
    // Passing true is what makes costLabel and coolTimeLabel real labels; with false they would be
    // null when assigned below. The row count comes from the slot's array, so the later copy fits
    // it exactly.
    const DetailParts parts = BuildDetails(holder, slot.m_SkillDescriptionLabel.size(), true);
    slot.m_SkillIconSprite = parts.icon;
    slot.m_SkillNameLabel = parts.name;
    slot.m_CurLevelLabel = parts.level;
    slot.m_NeedSkillLabel = parts.need;
    slot.m_NeedMPLabel = parts.costLabel;
    slot.m_CoolTimeLabel = parts.coolTimeLabel;
    std::ranges::copy(parts.descriptions, slot.m_SkillDescriptionLabel.begin());
    return slot;
}

// Binds the cell's parts to the slot. The frame is left out, so a skill's slot keeps no reference
// to it.
void FillSkillCell(SkillListSlot& slot, const Box& place, Binding onClick)
{
    const LearnCellParts parts = BuildLearnCell(place, std::move(onClick));
    slot.m_CharFaceSprite = parts.icon;
    slot.m_LevelLabel = parts.level;
    slot.m_CharGradeSprite = parts.stars;
    slot.m_strGradeLabel = parts.grade;
    slot.m_SkillNameLabel = parts.name;
    slot.m_SelectedFrameObj = parts.selection;
    slot.m_Lockobj = parts.lock;
    slot.m_UnlockLvLabel = parts.unlockLevel;
    slot.m_SkillIndexLabel = parts.corner;
    slot.m_UseMarkObj = parts.useMark;
}

void BuildSkillWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_MySkillSettingWindow, scene.windows);
    WindowFrame frame(window, kSkills, BIND(window, MySkillSettingWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();

    window.m_SkillInfoSlot = BuildInfoSlot(frame.body.CutTop(kDetailsHeight));
    Box actions = frame.body.CutTop(theme::ButtonHeight);
    // Cut off the right before the learn and level-up buttons are built, so those share the rest
    // of the strip and do not run under this one.
    const PriceButtonParts drop = actions.CutRight(200).AddPriceButton(
        Currency::Jewel, BIND(window, MySkillSettingWindow::ClickDropPerUpBtn), kDropUp, Tone::Green);
    // The price is a constant of the class, so the lambda captures nothing. The format groups
    // thousands and shows no decimals: 1500 would read 1,500.
    drop.price.Compose([] { return Format("{0:N0}", MySkillSettingWindow::kDropStepPrice); });
    const LearnButtons buttons =
        BuildLearnButtons(actions, BIND(window, MySkillSettingWindow::ClickBuyBtn),
                          BIND(window, MySkillSettingWindow::ClickLevelUpBtn), Currency::Jewel);
    window.m_SkillbuybtnObj = buttons.learn;
    window.m_BuyNeedRubyLabel = buttons.learnPrice;
    window.m_SkilllevelupbtnObj = buttons.levelUp;
    window.m_LevelUpNeedRubyLabel = buttons.levelUpPrice;

    // Handlers match tabs and cells by position, so ClickSlot0 belongs to the tab numbered 1. The
    // cells get an empty binding because BuildDecks has already wrapped each in a button for its
    // entry.
    BuildDecks(
        frame.body, window.m_DeckSlotToggle,
        {BIND(window, MySkillSettingWindow::ClickSlot0), BIND(window, MySkillSettingWindow::ClickSlot1),
         BIND(window, MySkillSettingWindow::ClickSlot2), BIND(window, MySkillSettingWindow::ClickSlot3),
         BIND(window, MySkillSettingWindow::ClickSlot4), BIND(window, MySkillSettingWindow::ClickSlot5),
         BIND(window, MySkillSettingWindow::ClickSlot6)},
        window.m_SkillList,
        {BIND(window, MySkillSettingWindow::ClickSkillSetting0), BIND(window, MySkillSettingWindow::ClickSkillSetting1),
         BIND(window, MySkillSettingWindow::ClickSkillSetting2), BIND(window, MySkillSettingWindow::ClickSkillSetting3),
         BIND(window, MySkillSettingWindow::ClickSkillSetting4),
         BIND(window, MySkillSettingWindow::ClickSkillSetting5)},
        kDeckHint, [](SkillListSlot& slot, const Box& cell) {
            // Marks the slot as a deck cell; the list below does not set the type, so its slots
            // keep their default.
            slot.m_SkillListSlotType = SkillListSlotType::SkillDeck;
            // Has to run before the corner label is switched off, since this is what sets
            // m_SkillIndexLabel.
            FillSkillCell(slot, cell, {});
            // Too narrow beside the grade for the drop level, which the list beneath shows.
            slot.m_SkillIndexLabel->GetNode().SetActive(false);
        });
    frame.body.AddList(window.m_SlotList, kListColumns, kListCellHeight, [](SkillListSlot& slot, const Box& cell) {
        // Here the slot handles its own click, unlike in the deck, where the window does.
        FillSkillCell(slot, cell, BIND(slot, SkillListSlot::ClickBtn));
    });
}

// N is deduced from the slot array, so the number of panels and the scroll height follow the
// array's length.
template <size_t N>
void BuildInfoPanels(const Box& body, std::array<Ref<SkillInfoSlot>, N>& slots, bool isRubySkill)
{
    ScrollView& view = body.AddScrollView();
    // Each panel counts with one gap. If the gap were 10, three panels would need 3 * 390 = 1170.
    const float height = float(N) * (kInfoPanelHeight + theme::Gap);
    view.SetContentHeight(height);
    // A box is centred on its node, so moving it down by half its height puts its top edge at the
    // content's origin: 1170 high means a shift of -585. The width is a gap narrower than the
    // view.
    const Box content = Box(view.Content(), {view.Size().x - theme::Gap, height}).Moved({0, -height / 2});
    const std::vector<Box> rows = content.Rows(int(N));
    for (size_t i = 0; i < N; ++i)
        slots[i] = BuildInfoSlot(rows[i], isRubySkill);
}

void BuildSkillInfoWindow(SceneParts& scene)
{
    // Nothing opens it but a control that a scene would bind.
    auto& window = AddComponentNode<SkillInfoWindow>(scene.windows);
    WindowFrame frame(window, kSkillInfo, BIND(window, SkillInfoWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();
    BuildInfoPanels(frame.body, window.m_SkillInfoSlot, false);
}

void BuildDefaultSkillWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_DefaultSkillWindow, scene.windows);
    WindowFrame frame(window, kDefaultSkills, BIND(window, DefaultSkillWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    BuildInfoPanels(frame.body, window.m_SkillInfoSlot, false);
}
} // namespace

void BuildSkillWindows(SceneParts& scene)
{
    BuildSkillWindow(scene);
    BuildSkillInfoWindow(scene);
    BuildDefaultSkillWindow(scene);
}
} // namespace cobalt
