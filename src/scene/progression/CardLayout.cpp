/*
 * Lays out two card windows: the one that offers three cards to pick from, and the list of the
 * player's cards. Both are made of CardSlot components, which the builders here create and hand to
 * the windows. An offer is a large clickable card without a fixed row, while a line of the list is
 * tied to one row of the card table and has no button.
 */
#include "core/tables/Card.h"
#include "progression/cards/CardSlot.h"
#include "progression/cards/CardWindow.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/Flourishes.h"
#include "scene/theme/WindowFrame.h"
#include "ui/framework/WindowCloser.h"

namespace cobalt
{
namespace
{

constexpr Caption kChooseCard{20219};
constexpr Caption kAutoPick{20220};
constexpr Caption kKeepBuying{20221};
constexpr Caption kMyCards{20222};
constexpr Caption kPickHint{20223};

/// That of the frames' sprites, whose bands and windows the places below follow.
constexpr Vec2 kCardSize{200, 380};
constexpr float kSecondsBetweenCards = 0.04f;
constexpr float kLineHeight = 104;
/// The icons' own size.
constexpr float kIconSize = 96;

CardSlot& BuildOffer(const Box& place, float delay)
{
    const Box cell = place.Group("Card");
    auto& slot = cell.GetNode().Add<CardSlot>();
    cell.GetNode().Add<PopIn>(delay);

    const Box face = cell.AddBareButton(BIND(slot, CardSlot::ClickCard)).face;
    // Places are measured from the card's centre, upwards. The title at 153, 46 high, spans 130 to
    // 176, within the 190 that half a card of 380 gives.
    const auto at = [&face](float y, Vec2 size) { return face.Centred(size).Moved({0, y}); };
    slot.m_BgFrame = face.AddSprite();
    slot.m_TitleLabel = at(153, {164, 46}).AddLabel(theme::Heading.Sized(25));
    slot.m_IconSprite = at(40, Vec2(kIconSize)).AddSprite();
    // Draws the icon larger than its own size: 96 * 1.35 is about 130.
    slot.m_IconSprite->GetNode().SetScale(1.35f);
    slot.m_FaceSprite = at(-16, Vec2(64)).Moved({52, 0}).AddSprite();
    slot.m_GradeSprite = at(102, Vec2(32)).Moved({-64, 0}).AddSprite("fx_star", theme::Gold);
    slot.m_TextLabel = at(-98, {164, 82}).AddLabel(theme::Body.Outlined());
    slot.m_LvLabel = at(-161, {130, 30}).AddLabel(theme::Price.Sized(22));
    return slot;
}

void BuildCardPick(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_CardWindow, scene.windows);
    const Box screen = FramelessWindow(window);
    window.m_MainPanel = screen.GetNode();
    AddSunburst(screen.Centred(Vec2(1100)).Moved({0, 90}), theme::Cobalt.Faded(0.75f));

    // Of the 800 in height, the ribbon, the count, the cards and the footer take 120 + 48 + 400 +
    // 176 = 744 with the gaps given here.
    Box body = screen.Centred({620, 800}).Moved({0, 40});
    AddRibbon(body.CutTop(120, 0), kChooseCard);
    window.m_LeftCntLabel = body.CutTop(44, 4).AddLabel(theme::Price.Sized(28));

    const std::vector<Box> places = body.CutTop(kCardSize.y, 20).Columns(3);
    // The cards pop in one after another, at 0, 0.04 and 0.08 seconds.
    for (size_t i = 0; i < places.size(); ++i)
        window.m_CardSlot[i] = BuildOffer(places[i], float(i) * kSecondsBetweenCards);

    Box footer = body.CutTop(176).Inset(20, 0).AddSurface(Surface::Raised, theme::Margin);
    footer.CutTop(48, 4).AddLabel(theme::Quiet, kPickHint);
    window.m_AutoPassGauge = footer.CutBottom(22).AddBar(theme::Green);

    const auto addCheckBox = [](const Box& place, Caption words, std::string name) -> Toggle& {
        Toggle& toggle = place.AddCheckBox(words);
        toggle.SetName(std::move(name));
        return toggle;
    };
    // The first check box takes the middle of the row and overlaps the places of the other two, so
    // the row reads well when either it or the pair is shown.
    const std::vector<Box> halves = footer.Columns(2);
    window.m_AutoPassToggle =
        addCheckBox(footer.Centred(halves[0].Size()).Moved({40, 0}), kAutoPick, NAME_OF(CardWindow::m_AutoPassToggle));
    window.m_AutoPassTogglex10 = addCheckBox(halves[0], kAutoPick, NAME_OF(CardWindow::m_AutoPassTogglex10));
    window.m_Auto10Enchant = addCheckBox(halves[1], kKeepBuying, NAME_OF(CardWindow::m_Auto10Enchant));
    window.m_TapGuard = AddTapGuard(screen);
}

/// The fortress and its turrets first, then each kind of unit, then the skills that grow by cards.
std::vector<int> ListedCards()
{
    using namespace Card;
    // The order here is the order on the screen, filled into the list's two columns.
    std::vector<int> rows{BaseAttack, BaseHP, BaseAttackSpeed, TurretSpeed, MaxMP, MPPerKill};
    for (const UnitCards& unit : kUnits)
        rows.insert(rows.end(), {unit.attack, unit.hp, unit.count, unit.coolTime, unit.attackSpeed, unit.critical,
                                 unit.range, unit.moveSpeed});
    rows.insert(rows.end(), {SummonedTurretAttack, SummonedTurretLife, BladeAttack, BladeRange});
    return rows;
}

CardSlot& BuildListLine(const Box& place, int row)
{
    Box line = place.Group("Card");
    auto& slot = line.GetNode().Add<CardSlot>();
    // Ties the slot to its row for good; the offers of the pick window are given none here.
    slot.m_FixCADIndex = row;
    slot.m_ForCardListWindow = true;

    line = line.AddSurface(Surface::Raised, 8);
    Box picture = line.CutLeft(78, 6);
    slot.m_LvLabel = picture.CutBottom(24, 0).AddLabel(theme::Price.Sized(19));
    slot.m_IconSprite = picture.AddSprite();
    // The sprite is scaled from its own size to the height left above the level: a picture 60 high
    // gives 60 / 96 = 0.625.
    slot.m_IconSprite->GetNode().SetScale(picture.Size().y / kIconSize);

    Box heading = line.CutTop(38, 0);
    slot.m_FaceSprite = heading.Anchored({1, 1}, Vec2(36)).AddSprite();
    slot.m_TitleLabel = heading.AddLabel(theme::Quiet.Sized(19).Left());
    slot.m_TextLabel = line.AddLabel(theme::Body.Sized(21).Left());
    return slot;
}

void BuildCardList(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_CardListWindow, scene.windows);
    WindowFrame frame(window, kMyCards, BIND(window, CardListWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    const std::vector<int> rows = ListedCards();
    // Rounded up, so an odd count gets a line for its last card: 11 rows make 6 lines, and the
    // last cell stays empty.
    const int lines = int(rows.size() + 1) / 2;
    const float height = float(lines) * (kLineHeight + theme::Gap);
    ScrollView& view = frame.body.AddScrollView();
    view.SetContentHeight(height);

    // The box is moved down by half its height to bring its top edge to the content's origin: with
    // a height of 600 its centre goes to -300.
    const Box content = Box(view.Content(), {view.Size().x - theme::Gap, height}).Moved({0, -height / 2});
    const std::vector<Box> cells = content.Cells(2, lines, 6);
    for (size_t i = 0; i < rows.size(); ++i)
        window.m_SlotList.emplace_back(BuildListLine(cells[i], rows[i]));
}

} // namespace

void BuildCardWindows(SceneParts& scene)
{
    BuildCardPick(scene);
    BuildCardList(scene);
}

} // namespace cobalt
