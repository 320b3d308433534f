/*
 * Lays out the summoning screen, the two windows that show what was drawn, the bag and the gift
 * box window. BuildSummonWindows publishes each window and passes it to its builder, which cuts up
 * the frame's body and stores the parts in the window's fields. Both result windows take their
 * grid from ResultRows and their cells from BuildResultCell, but one keeps a flat run of slots and
 * the other keeps them line by line. BuildItemCell is shared in the same way by the bag, the gift
 * box window and BuildItemListSlot, which other layouts can call for a loose item.
 */
#include "economy/items/GiftBoxes.h"
#include "economy/items/Inventory.h"
#include "economy/summons/GotchaResultWindow.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/widgets/Slider.h"
#include "scene/economy/EconomyScene.h"
#include "scene/economy/EconomyWidgets.h"

namespace cobalt
{
namespace
{
constexpr Caption kSummon{20300};
// A plain number, because the kind is added to it: kind 0 gives 20301 and kind 5 gives 20306. The
// next number, 20307, is already another caption, so a seventh kind would not fit here.
constexpr int kFirstKindCaption = 20301;
constexpr Caption kOneTicketADraw{20307};
constexpr Caption kResults{20308};
constexpr Caption kAgain{20309};
constexpr Caption kBag{20310};
constexpr Caption kBagIsEmpty{20311};
constexpr Caption kOpen{20312};
constexpr Caption kOpenAgain{20313};
constexpr Caption kGiftBox{20314};
constexpr Caption kWorth{20315};
constexpr Caption kNoRareFinds{20316};

// Both result windows use this height, so that their equal grids of cells come out in a similar
// size.
constexpr float kResultWindowHeight = 1130;

void BuildSummonScreen(GotchaWindow& window)
{
    WindowFrame frame(window, kSummon, BIND(window, GotchaWindow::CloseWindow), 1000);
    window.m_MainPanel = frame.panel;

    // The order here is the order of the kinds. The same index picks the tab, its caption, its
    // icon and its ticket label, so a change of order must be made in all of them.
    const Binding selects[] = {
        BIND(window, GotchaWindow::ClickCharBtn),       BIND(window, GotchaWindow::ClickWeaponBtn),
        BIND(window, GotchaWindow::ClickEquipBtn),      BIND(window, GotchaWindow::ClickRuneBtn),
        BIND(window, GotchaWindow::ClickHeroWeaponBtn), BIND(window, GotchaWindow::ClickRelicBtn)};
    // Three columns by two rows give six boxes, one for each of the six handlers; kKinds must not
    // exceed that.
    const std::vector<Box> tabs = frame.body.CutTop(240).Cells(3, 2);
    for (int kind = 0; kind < GotchaWindow::kKinds; ++kind)
    {
        // The tab is made without words, because its caption, icon and ticket count are laid over
        // it by hand below.
        window.m_KindTabs[kind] = tabs[kind].AddTab({}, selects[kind]);
        Box inside = tabs[kind].Inset(10);
        inside.CutBottom(28, 0).AddLabel(theme::Overlay.Sized(21), Caption{kFirstKindCaption + kind});
        inside.CutLeft(68, 4).AddSprite(kSummonIcons[kind]);
        // Centred in what the caption and the icon have left of the tab.
        window.m_SummonTicketCntLabel[kind] = inside.Centred({inside.Size().x, 30}).AddAmount(IconOf(Currency::Ticket));
    }
    // Grouping takes the finished tabs, so it has to follow the loop that makes them.
    Toggle::Group({window.m_KindTabs.begin(), window.m_KindTabs.end()});

    // Two by two boxes for four sizes of draw. The counts are plain text and not captions, so they
    // read the same in every language; each must agree with the handler bound beside it.
    const std::vector<Box> draws = frame.body.CutBottom(170).Cells(2, 2);
    const std::string_view ticket = IconOf(Currency::Ticket);
    draws[0].AddButton(Tone::Blue, ticket, "× 1", BIND(window, GotchaWindow::ClickGotcha1));
    draws[1].AddButton(Tone::Blue, ticket, "× 10", BIND(window, GotchaWindow::ClickGotcha10));
    draws[2].AddButton(Tone::Green, ticket, "× 30", BIND(window, GotchaWindow::ClickGotcha30));
    draws[3].AddButton(Tone::Gold, ticket, "× 1000", BIND(window, GotchaWindow::ClickGotcha1000));
    frame.body.CutBottom(52).AddLabel(theme::Quiet, kOneTicketADraw);
    window.m_SummonTypeSprite = AddShowcase(frame.body, 90);
}

/// A cell lands with a little bounce.
class PopsIn final : public Component
{
    // Runs whenever the node is enabled, so a cell that is hidden and shown again bounces again.
    // It first drops to 0.3 of its size, then grows to full size in a quarter of a second, a
    // little beyond it on the way. Unscaled time keeps that pace when the game's speed changes.
    void OnEnable() override
    {
        GetNode().SetScale(0.3f);
        Tween::Scale(GetNode(), Vec2(1), 0.25f).Eased(Ease::OutBack).Unscaled();
    }
};

// Returns the slot on a hidden outer group. The bounce sits on an inner group, so it starts when
// the outer one is shown, and it scales the contents without touching the outer group.
GotchaListSlot& BuildResultCell(const Box& place)
{
    const Box holder = place.HiddenGroup("Result");
    auto& slot = holder.GetNode().Add<GotchaListSlot>();
    Box cell = holder.Group();
    cell.GetNode().Add<PopsIn>();

    const Box picture = cell.CutTop(100, 2).Centred({100, 100});
    // The effect has its own hidden group, so it can be shown for some finds and left off for
    // others.
    const Box effect = picture.HiddenGroup("Effect");
    slot.m_Effect = effect.GetNode();
    // A negative inset enlarges the box: 34 on each side turns the picture's 100 units into 168,
    // so the rays reach out from behind the cell.
    AddRays(effect.Inset(-34), theme::Gold);

    const ItemCellParts item = picture.AddItemCell();
    slot.m_CharElementSprite = item.frame;
    slot.m_CharFaceSprite = item.icon;
    slot.m_CharGradeSprite = picture.Anchored({0, -1}, {92, 22}).AddSprite();
    slot.m_EnchantLabel =
        picture.Inset(7, 5).Anchored({0, 1}, {86, 22}).AddLabel(theme::Overlay.Colored(theme::Gold).Left());
    // The name may spread 2 units beyond the cell on either side, and its letters may shrink from
    // 18 to 14 before it runs out of room.
    slot.m_NameLabel =
        cell.Inset(-2, 0).AddLabel(TextStyle{.size = 18, .color = theme::White, .smallestSize = 14}.Top());
    return slot;
}

// The number of rows is a whole division, so kResultCells should be a multiple of kCells; a
// remainder would get no row.
std::vector<Box> ResultRows(const Box& body)
{
    return body.AddSurface(Surface::Well, 12).Rows(kResultCells / GotchaListSlotLine::kCells, 4);
}

void BuildSummonResult(GotchaResultWindow& window)
{
    WindowFrame frame(window, kResults, BIND(window, GotchaResultWindow::CloseWindow), kResultWindowHeight);
    window.m_MainPanel = frame.panel;

    // The footer is shared out from both ends: the check box on the left, the cost on the right,
    // and the button in the middle takes what is left.
    Box footer = frame.body.CutBottom(80);
    window.m_AutoToggle = footer.CutLeft(140).AddCheckBox(caption::Auto);
    window.m_AutoToggle->SetName(NAME_OF(GotchaResultWindow::m_AutoToggle));
    Box worth = footer.CutRight(130);
    worth.CutTop(36, 0).AddLabel(theme::Quiet, kWorth);
    window.m_ReSummonTypeIcon = worth.CutLeft(34, 2).AddSprite();
    window.m_ReSummonRubyLabel = worth.AddLabel(theme::Price);
    footer.AddButton(Tone::Gold, IconOf(Currency::Ticket), kAgain, BIND(window, GotchaResultWindow::ClickGotcha));

    // Slots are stored row by row, left to right. The iterator is not checked against the end, so
    // the window's array must hold at least as many slots as the grid has places.
    auto next = window.m_GotchaListSlot.begin();
    for (const Box& row : ResultRows(frame.body))
    {
        for (const Box& place : row.Columns(GotchaListSlotLine::kCells, 6))
            *next++ = BuildResultCell(place);
    }
    // The hint lies over the same area as the grid, for a result that has nothing to show.
    window.m_EmptyHint = AddEmptyHint(frame.body, "menu_summon", kNoRareFinds);
}

void BuildGiftBoxResult(GiftBoxResultWindow& window)
{
    WindowFrame frame(window, kResults, BIND(window, GiftBoxResultWindow::CloseWindow), kResultWindowHeight);
    window.m_MainPanel = frame.panel;

    // The button is made without words and its face is kept as a box, so that an icon, a count and
    // the words can be set side by side on it.
    Box again = frame.body.CutBottom(80)
                    .Inset(70, 0)
                    .AddButton(Tone::Gold, {}, BIND(window, GiftBoxResultWindow::ClickGotcha))
                    .face.Inset(16, 10)
                    .Moved({0, 3});
    window.m_SummonBoxTypeIcon = again.CutLeft(60).AddSprite();
    window.m_ReSummonBoxCntLabel = again.CutRight(130).AddLabel(theme::OnButton.OneLine());
    again.AddLabel(theme::OnButton, kOpenAgain);

    // Here a row is an object of its own: each gets a GotchaListSlotLine that owns its slots, and
    // the window keeps only the lines.
    auto next = window.m_GotchaListSlotLine.begin();
    for (const Box& place : ResultRows(frame.body))
    {
        const Box row = place.Group("Line");
        auto& line = row.GetNode().Add<GotchaListSlotLine>();
        // Calls BuildResultCell for each column and writes the slots into the line in the same
        // order, so the line's array needs room for kCells of them.
        std::ranges::transform(row.Columns(GotchaListSlotLine::kCells, 6), line.m_GotchaListSlot.begin(),
                               BuildResultCell);
        *next++ = line;
    }
}

// The box is passed by value and cut freely: first the count at the bottom, then the name above
// it, then the picture in the rest.
void BuildItemCell(ItemListSlot& slot, Box cell)
{
    slot.m_CntLabel = cell.CutBottom(26, 0).AddLabel(theme::Price.Sized(21));
    slot.NameLabel = cell.CutBottom(48, 2).AddLabel(theme::Small);
    // The height is read after both cuts, so the picture is a square as high as the remaining
    // space. In a box 200 high, at most 200 - 26 - 48 = 126 would be left.
    const Box picture = cell.Centred(Vec2(cell.Size().y));
    slot.m_IconSprite = picture.AddItemCell().icon;
    slot.m_StarSprite = picture.Anchored({0, -1}, {cell.Size().y, 24}).AddSprite();
}

void BuildInventory(ItemInvenWindow& window)
{
    WindowFrame frame(window, kBag, BIND(window, ItemInvenWindow::CloseWindow), 640);
    window.m_PanelShowManager = frame.SlidesUp();
    // The whole cell is a button, and the item is laid out on a surface on its face.
    frame.body.AddList(window.m_SlotList, 3, 236, [](ItemListSlot& slot, const Box& cell) {
        BuildItemCell(slot,
                      cell.AddBareButton(BIND(slot, ItemListSlot::ClickBtn)).face.AddSurface(Surface::Raised, 14));
    });
    window.m_EmptyHint = AddEmptyHint(frame.body, "menu_bag", kBagIsEmpty);
}

void BuildItemInfo(ItemInfoWindow& window)
{
    WindowFrame frame(window, kGiftBox, BIND(window, ItemInfoWindow::CloseWindow), 620, 520);
    window.m_PanelShowManager = frame.SlidesUp();
    window.m_ItemNameLabel = frame.body.CutTop(40).AddLabel(theme::Heading);
    // The controls are cut from the bottom up: the open button, then the slider, then the label
    // with the count above the slider.
    frame.body.CutBottom(theme::ButtonHeight)
        .Inset(80, 0)
        .AddButton(Tone::Gold, kOpen, BIND(window, ItemInfoWindow::ClickGiftBoxOpenBtn));
    window.m_GiftBoxOpenCntSlider =
        frame.body.CutBottom(theme::SmallestControl).AddSlider(BIND(window, ItemInfoWindow::ChangeSlider));
    window.m_OpenGiftBoxCntLabel = frame.body.CutBottom(36).AddLabel();

    const Box cell = frame.body.AddSurface(Surface::Well, 14).Group("Item");
    // The slot is built once into the window and reused for whichever box is being shown.
    window.m_ItemListSlot = cell.GetNode().Add<ItemListSlot>();
    BuildItemCell(*window.m_ItemListSlot, cell);
}
} // namespace

ItemListSlot& BuildItemListSlot(Node& node)
{
    // Of loot only the picture shows; it would be gone before its words were read.
    auto& slot = node.Add<ItemListSlot>();
    // The item gets a square of 130 units here, so the node passed in needs no layout of its own.
    const Box box(node, {130, 130});
    // The complete cell is still built, but hidden, so that the slot's labels and stars exist for
    // code that fills them.
    BuildItemCell(slot, box.HiddenGroup("Words"));
    // Replaces the hidden icon with a visible one. It must come after BuildItemCell, which would
    // otherwise overwrite this field.
    slot.m_IconSprite = box.AddSprite();
    return slot;
}

void BuildSummonWindows(SceneParts& scene)
{
    BuildSummonScreen(Publish(scene.main.temp_GotchaWindow, scene.windows));
    BuildSummonResult(Publish(scene.main.temp_GotchaResultWindow, scene.windows));
    // Goes among the services, since it is a manager and not a window.
    Publish(scene.main.temp_GiftBoxGotchaManager, scene.services);
    BuildGiftBoxResult(Publish(scene.main.temp_GiftBoxResultWindow, scene.windows));
    BuildInventory(Publish(scene.main.temp_ItemInvenWindow, scene.windows));
    BuildItemInfo(Publish(scene.main.temp_ItemInfoWindow, scene.windows));
}
} // namespace cobalt
