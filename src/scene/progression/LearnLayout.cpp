/*
 * Lays out the shared pieces of the learning windows and hands back references to their widgets,
 * which the callers bind to their own slots. The panel and the cell are made by carving strips off
 * a box: a cut shrinks the box it is called on, so the order of the cuts is the layout and the
 * last piece gets what remains. No game data is written here.
 */
#include "scene/progression/LearnLayout.h"

#include "scene/theme/Captions.h"

namespace cobalt
{
namespace
{
constexpr Caption kLearn{22020};
constexpr float kHeadingHeight = 104;
constexpr float kCostHeight = 30;
} // namespace

DetailParts BuildDetails(const Box& place, size_t levels, bool withCosts)
{
    Box panel = place.AddSurface(Surface::Raised, theme::Gap);
    Box heading = panel.CutTop(kHeadingHeight, 6);
    const ItemCellParts item = heading.CutLeft(kHeadingHeight, theme::Margin).AddItemCell();
    Label& name = heading.CutTop(40, 2).AddLabel(theme::Heading.Left().OneLine());
    Label& level = heading.CutTop(30, 2).AddLabel(theme::Body.Sized(21).Left().OneLine());
    Label& need = heading.AddLabel(theme::Quiet.Sized(19).Left().OneLine());
    Label* cost = nullptr;
    Label* coolTime = nullptr;
    if (withCosts)
    {
        // This strip has to be cut before the rows below divide what is left of the panel.
        const std::vector<Box> halves = panel.CutTop(kCostHeight, 6).Columns(2);
        cost = &halves[0].AddLabel(theme::Body.Sized(20).Colored(theme::Gold).Left().OneLine());
        coolTime = &halves[1].AddLabel(theme::Body.Sized(20).Colored(theme::Gold).Left().OneLine());
    }
    std::vector<Ref<Label>> descriptions;
    // Makes exactly one label for each level, so callers can copy the list into an array of that
    // size without a check.
    for (const Box& row : panel.Rows(int(levels), 2))
        descriptions.emplace_back(
            row.AddLabel(TextStyle{.size = 19, .color = theme::White, .smallestSize = 13}.Left()));
    return {item.icon, name, level, need, cost, coolTime, std::move(descriptions)};
}

LearnButtons BuildLearnButtons(const Box& place, Binding learn, Binding levelUp, Currency levelUpCurrency)
{
    // Both buttons fill the same box, and their nodes go back separately so that the window can
    // switch them. Learning is priced in jewels, while the caller picks the level-up currency.
    const PriceButtonParts learnButton = place.AddPriceButton(Currency::Jewel, std::move(learn), kLearn, Tone::Gold);
    const PriceButtonParts levelUpButton =
        place.AddPriceButton(levelUpCurrency, std::move(levelUp), caption::LevelUp, Tone::Blue);
    return {learnButton.button.GetNode(), learnButton.price, levelUpButton.button.GetNode(), levelUpButton.price};
}

LearnCellParts BuildLearnCell(const Box& place, Binding onClick)
{
    Box face = place.Inset(3).AddBareButton(std::move(onClick)).face;
    // The name gets 26% of the face, up to 40: a face 140 high gives 36.4, and from about 154 on
    // it stays 40.
    const float nameHeight = std::min(40.f, face.Size().y * 0.26f);
    Label& name =
        face.CutBottom(nameHeight, 0)
            .AddLabel(TextStyle{.size = std::min(18.f, nameHeight * 0.5f), .color = theme::White, .smallestSize = 12});
    const Box starStrip = face.CutBottom(22, 2);
    const Box picture = face.Centred(Vec2(std::min(face.Size().x, face.Size().y)));
    const ItemCellParts item = picture.AddItemCell();
    const float side = std::min(picture.Size().x, picture.Size().y);
    // Keeps the sprite's proportions of 120 to 28: a strip 22 high gives a width of about 94.
    Sprite& stars = starStrip.Centred({starStrip.Size().y * 120 / 28, starStrip.Size().y}).AddSprite();
    item.count.SetText("");
    constexpr float kGradeInset = 8, kCornerInset = 5, kBetween = 2;
    const float gradeWidth = side * 0.3f;
    Label& grade = picture.Inset(kGradeInset, 6)
                       .Anchored({-1, 1}, {gradeWidth, 22})
                       .AddLabel(theme::Overlay.Colored(theme::Gold).Left());
    // From the grade to the cell's edge, past the picture's where the cell is wider than tall.
    const float gradeEnd = (face.Size().x - side) / 2 + kGradeInset + gradeWidth;
    // With a face 160 wide and a side of 100, the grade ends at 30 + 8 + 30 = 68, which leaves
    // this label 160 - 5 - 68 - 2 = 85.
    Label& corner =
        face.Centred({face.Size().x, side})
            .Inset(kCornerInset, 6)
            .Anchored({1, 1}, {face.Size().x - kCornerInset - gradeEnd - kBetween, 40})
            .AddLabel(TextStyle{.size = 16, .color = theme::Green, .outline = 0.14f, .smallestSize = 12}.Right().Top());

    Label& unlockLevel = Box(item.lock, Vec2(side)).Anchored({0, -1}, {side, 26}).AddLabel(theme::Overlay);
    const Box mark = picture.Anchored({1, -1}, Vec2(side * 0.34f)).HiddenGroup("Used");
    mark.AddSprite("ui_tick");
    // The values go in by position, in the order LearnCellParts declares them. Neighbours share a
    // type, so two swapped labels would still compile. The item's count label serves as the level.
    return {item.frame,     item.icon, item.count,  stars,  grade,         name,
            item.selection, item.lock, unlockLevel, corner, mark.GetNode()};
}
} // namespace cobalt
