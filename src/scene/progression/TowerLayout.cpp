/*
 * Lays out two windows: one with a cell for each of four towers, and one with a turret model, an
 * explanation and an upgrade button. Each window is published first, wrapped in a WindowFrame, and
 * then filled by cutting the frame's body into boxes. Cutting a box shrinks it, so the order of
 * the cuts decides what space is left for later parts. The labels, sprites and nodes made on the
 * way are stored in fields of the window or its slots, and the buttons are bound to methods of the
 * same objects.
 */
#include "engine/platform/Format.h"
#include "progression/learning/TowerWindows.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
constexpr Caption kTowersTitle{22025};
constexpr Caption kTurret{22026};
constexpr Caption kUpgrade{22027};
constexpr int kFirstTowerName = 22034;
constexpr int kTowers = 4;

constexpr float kNameHeight = 40;
constexpr float kStatRowHeight = 64;
constexpr float kTurretWindowHeight = 860;
constexpr float kTurretHeight = 160;

struct StatRow
{
    Ref<Label> value;
    Ref<Label> level;
};

// The button and the level take fixed widths from the right and left ends first; the value label,
// added last, gets whatever remains between them.
StatRow BuildStatRow(const Box& place, Binding click, Binding press, Binding release)
{
    Box row = place.AddSurface(Surface::Well, 6);
    const PriceButtonParts button = row.CutRight(170, 6).AddPriceButton(Currency::Jewel, std::move(click));
    button.price.Compose([] { return Format("{0:N0}", TowerListSlot::kLevelPrice); });
    button.button.SetPressAndRelease(std::move(press), std::move(release));
    Label& level = row.CutLeft(106, 6).AddLabel(theme::Price.Sized(21).Left());
    return {row.AddLabel(theme::Body.Sized(22).Left().OneLine()), level};
}

// The index is used three times: as the slot's m_ArrayIndex, in the node's name and as an offset
// into the captions. Index 3 gives "Tower3" and caption 22034 + 3 = 22037, so the tower names must
// have consecutive ids in this order.
void BuildTowerCell(TowerWindow& window, int index, const Box& place)
{
    const Box cell = place.Group("Tower" + std::to_string(index));
    auto& slot = cell.GetNode().Add<TowerListSlot>();
    slot.m_ArrayIndex = index;
    Box inside = cell.AddSurface(Surface::Raised, 8);
    slot.m_IconSprite = inside.CutLeft(96, 8).Centred(Vec2(96)).AddSprite("defence_tower");
    slot.m_TowerNameLabel =
        inside.CutTop(kNameHeight, 4).AddLabel(theme::Heading.Sized(24).Left(), Caption{kFirstTowerName + index});
    // The three rows are read by fixed position, so kStats must not fall below 3.
    const std::vector<Box> rows = inside.Rows(TowerListSlot::kStats, 4);
    const StatRow attack =
        BuildStatRow(rows[0], BIND(slot, TowerListSlot::ClickATKLvUp), BIND(slot, TowerListSlot::PressATKLvUp),
                     BIND(slot, TowerListSlot::ReleaseATKLvUp));
    const StatRow speed =
        BuildStatRow(rows[1], BIND(slot, TowerListSlot::ClickASLvUp), BIND(slot, TowerListSlot::PressASLvUp),
                     BIND(slot, TowerListSlot::ReleaseASLvUp));
    const StatRow range =
        BuildStatRow(rows[2], BIND(slot, TowerListSlot::ClickRangeLvUp), BIND(slot, TowerListSlot::PressRangeLvUp),
                     BIND(slot, TowerListSlot::ReleaseRangeLvUp));
    slot.m_ATKLabel = attack.value;
    slot.m_ATKLvLabel = attack.level;
    slot.m_ASLabel = speed.value;
    slot.m_ASLvLabel = speed.level;
    slot.m_RangeLabel = range.value;
    slot.m_RangeLvLabel = range.level;
    // The caller's loop counts upwards, so slots enter this list in the order of their
    // m_ArrayIndex.
    window.m_TowerListSlot.emplace_back(slot);
}

void BuildTowerWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_TowerWindow, scene.windows);
    WindowFrame frame(window, kTowersTitle, BIND(window, TowerWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    const std::vector<Box> cells = frame.body.Rows(kTowers);
    for (int i = 0; i < kTowers; ++i)
        BuildTowerCell(window, i, cells[size_t(i)]);
}

void BuildTurretWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_TurretWindow, scene.windows);
    WindowFrame frame(window, kTurret, BIND(window, TurretWindow::CloseWindow), kTurretWindowHeight);
    window.m_MainPanel = frame.panel;
    // The stand fits a model 160 high into this strip. In a body at least 425 wide the pedestal is
    // 340 by 102, which leaves 340 - 102 = 238 and a scale of about 1.49.
    window.m_HomeModelingRoot = frame.body.CutTop(340).AddModelStand(kTurretHeight);
    const PriceButtonParts upgrade =
        frame.body.CutBottom(theme::ButtonHeight + 8)
            .Inset(90, 0)
            .AddPriceButton(Currency::Jewel, BIND(window, TurretWindow::ClickUpgradeBtn), kUpgrade, Tone::Gold);
    window.m_PriceLabel = upgrade.price;
    // Added last, so the explanation fills what the model stand and the button have left.
    window.m_ExplainLabel = frame.body.AddSurface(Surface::Raised, theme::Margin).AddLabel(theme::Body.Sized(26));
}
} // namespace

void BuildTowerWindows(SceneParts& scene)
{
    BuildTowerWindow(scene);
    BuildTurretWindow(scene);
}
} // namespace cobalt
