// The things in a Box that the player taps, drags or types into.

#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "scene/theme/Box.h"

namespace cobalt
{
namespace
{
/// The dark edge along a button's bottom, which its words stay above.
constexpr float kLip = 6;
// Shared by AddScrollView and AddGridTo. The view is already inset 3 sideways from the well, so
// the grid adds only the remaining 7 on each side.
constexpr float kListPadding = 10;
constexpr float kListGap = 8;

/// Returns the parts, and the room on the button's top.
std::pair<ButtonParts, Box> AddTonedButton(const Box& box, Tone tone, Binding onClick)
{
    // Indexed by the value of Tone, so the names must stay in the order of that enum, and a new
    // tone needs its sprite at the same position.
    constexpr std::array kSprites{"ui_button_blue", "ui_button_gold", "ui_button_green", "ui_button_red",
                                  "ui_button_grey"};
    ButtonParts parts = box.AddBareButton(std::move(onClick));
    parts.background = parts.face.AddSprite(kSprites[size_t(tone)]);
    Box top = parts.face.Inset(12, 4);
    // Cut with no gap after it, so the words and icon are centred on the button's top rather than
    // on its whole height.
    top.CutBottom(kLip, 0);
    return {parts, top};
}

TextStyle ButtonStyle(const Box& room)
{
    // The text takes 0.48 of the room's height, held between 18 and the OnButton size of 26: a
    // room 50 high gives 24, one 30 high gives 18 instead of 14.4, and one 60 high gives 26
    // instead of 28.8.
    return theme::OnButton.Sized(std::clamp(room.Size().y * 0.48f, 18.f, theme::OnButton.size));
}

struct ToggleParts
{
    Toggle& toggle;
    Box face;
};

ToggleParts AddToggle(const Box& box, Binding onChange)
{
    // The toggle sits on the outer node with the box's full size, while the looks and words go on
    // a child, so the words lie within the toggle's area too.
    const Box whole = box.Group("Toggle");
    return {whole.GetNode().Add<Toggle>(box.Size(), std::move(onChange)), whole.Group("Face")};
}

void SetLooks(Toggle& toggle, const Box& box, std::string_view on, std::string_view off)
{
    toggle.SetLooks(box.AddSprite(on).GetNode(), box.AddSprite(off).GetNode());
}
} // namespace

ButtonParts Box::AddBareButton(Binding onClick) const
{
    // The button keeps the outer node and the full size. Only the inner face is handed to SetFace,
    // so shrinking it while pressed leaves the button's own node at its size.
    const Box whole = Group("Button");
    ButtonParts parts{whole.GetNode().Add<Button>(Size(), std::move(onClick)), whole.Group("Face")};
    parts.button.SetFace(parts.face.GetNode());
    return parts;
}

ButtonParts Box::AddButton(Tone tone, const Words& words, Binding onClick) const
{
    return AddButton(tone, {}, words, std::move(onClick));
}

ButtonParts Box::AddButton(Tone tone, std::string_view icon, const Words& words, Binding onClick) const
{
    auto [parts, top] = AddTonedButton(*this, tone, std::move(onClick));
    // An icon without words gets the whole top. With words it takes a strip off the left, and the
    // label below gets what is left: a top 58 high gives an icon strip 50 wide and a gap of 6. The
    // label is made even when the words are empty.
    if (!icon.empty())
        parts.icon =
            (words.IsEmpty() ? top.Inset(0, 5) : top.CutLeft(std::min(top.Size().y - 8, 52.f), 6)).AddSprite(icon);
    parts.label = top.AddLabel(ButtonStyle(top), words);
    return parts;
}

ButtonParts Box::AddIconButton(std::string_view icon, const Words& words, Binding onClick) const
{
    constexpr float kWordsHeight = 22;
    ButtonParts parts = AddBareButton(std::move(onClick));
    parts.background = parts.face.AddSprite("ui_plate");
    Box room = parts.face.Inset(3, 6);
    if (words.IsEmpty())
        parts.icon = room.AddSprite(icon);
    else
    {
        // The gap of -2 takes only 20 of the strip's 22 units out of the room, so the icon reaches
        // 2 units into the words. The strip is cut before the icon is placed, and its label is
        // added afterwards to be drawn on top. Without words, `parts.label` stays empty.
        const Box strip = room.CutBottom(kWordsHeight, -2);
        parts.icon = room.AddSprite(icon);
        parts.label = strip.AddLabel(theme::Overlay.Sized(18), words);
    }
    return parts;
}

PriceButtonParts Box::AddPriceButton(Currency currency, Binding onClick, const Words& words, Tone tone) const
{
    auto [parts, top] = AddTonedButton(*this, tone, std::move(onClick));
    if (!words.IsEmpty())
        parts.label = top.CutTop(top.Size().y * 0.48f, 0).AddLabel(theme::OnButton.Sized(21).OneLine(), words);

    // The row is at most 170 wide, which keeps the icon and the price together in the middle of a
    // wide button. Any words have already taken 0.48 of the height, so a top 60 high leaves a row
    // of 31.2.
    Box row = top.Centred({std::min(top.Size().x, 170.f), top.Size().y});
    Sprite& icon = row.CutLeft(std::min(row.Size().y - 2, 34.f), 2).AddSprite(IconOf(currency));
    return {parts.button, row.AddLabel(theme::Price.Colored(theme::White)), icon, parts.label};
}

Toggle& Box::AddCheckBox(const Words& words, Binding onChange) const
{
    auto [toggle, face] = AddToggle(*this, std::move(onChange));
    toggle.SetFace(face.GetNode());
    // With words, the mark gets its own strip of 40 and the label starts 8 further on. Without
    // them it is centred in the whole face.
    const Box mark = words.IsEmpty() ? face : face.CutLeft(40, 8);
    SetLooks(toggle, mark.Centred({40, 40}), "ui_check_on", "ui_check_off");
    face.AddLabel(theme::Body.Sized(21).Outlined().Left(), words);
    return toggle;
}

Toggle& Box::AddSwitch(const Words& words, Binding onChange) const
{
    auto [toggle, face] = AddToggle(*this, std::move(onChange));
    SetLooks(toggle, face.CutRight(84), "ui_switch_on", "ui_switch_off");
    face.AddLabel(theme::Body.Left(), words);
    return toggle;
}

Toggle& Box::AddTab(const Words& words, Binding onSelect) const
{
    auto [toggle, face] = AddToggle(*this, std::move(onSelect));
    toggle.SetFace(face.GetNode());
    // The looks fill the whole face, so they must be added before the label or they would cover
    // the words.
    SetLooks(toggle, face, "ui_tab_on", "ui_tab_off");
    face.Inset(8, 5).AddLabel(theme::OnButton.Sized(22), words);
    return toggle;
}

std::vector<Ref<Toggle>> Box::AddTabs(const std::vector<std::pair<Words, Binding>>& tabs) const
{
    // Needs at least one tab, because `front()` on an empty vector is undefined. The toggles are
    // grouped before the first is switched on, so it is already a member of its group by then.
    const std::vector<Box> places = Columns(int(tabs.size()), 6);
    std::vector<Ref<Toggle>> toggles;
    for (size_t i = 0; i < tabs.size(); ++i)
        toggles.emplace_back(places[i].AddTab(tabs[i].first, tabs[i].second));
    Toggle::Group(toggles);
    toggles.front()->SetOn(true);
    return toggles;
}

TextInput& Box::AddTextInput(std::string name, const Words& hint, size_t limit) const
{
    const Box field = Group("Input");
    field.AddSprite("ui_input");
    const Box room = field.Inset(theme::Margin, 10);
    // A box more than 112 high is treated as a multi-line field with its text at the top left; a
    // field 68 high stays on one line.
    const bool isTall = Size().y > 2 * theme::SmallestControl;
    const TextStyle style = isTall ? theme::Body.Left().Top() : theme::Body.Left().OneLine();

    // The hint and the typed text share a room and a style, so they line up exactly. The hint is
    // made first and lies beneath.
    Node& hintNode = room.AddLabel(style.Colored(theme::Mist.Faded(0.7f)), hint).GetNode();
    TextInput& input = field.GetNode().Add<TextInput>(Size(), room.AddLabel(style), hintNode, limit);
    input.SetName(std::move(name));
    return input;
}

Slider& Box::AddSlider(Binding onChange) const
{
    const Box whole = Group("Slider");
    // Leaves 20 free at each end of the track, close to half the knob's width of 44. The knob is
    // added after the bar, so it is drawn over it.
    ProgressBar& bar = whole.Centred({Size().x - 40, 24}).AddBar(theme::Cobalt);
    Node& knob = whole.Centred({44, 44}).AddSprite("ui_knob").GetNode();
    return whole.GetNode().Add<Slider>(Size(), bar, knob, std::move(onChange));
}

ScrollView& Box::AddScrollView() const
{
    const Box well = Group("List");
    const Box window = well.AddSurface(Surface::Well, 0).Inset(3, kListPadding).Group("View");
    // A little wider and higher than the view, so that the outer cells' selection frames and badges are not cut.
    window.GetNode().Add<Panel>().SetClip(window.Size() + Vec2(0, kListPadding + 2));
    // The view must share its node with the Panel above, because AddList finds the panel through
    // the view's node. The thumb below hangs beside "Content" rather than under it, so it does not
    // travel with the cells.
    ScrollView& view = window.GetNode().Add<ScrollView>(window.Size(), window.GetNode().AddChild("Content"));
    view.SetThumb(window.Anchored({1, 0}, {5, 0}).AddSprite("ui_bar_fill", theme::Mist.Faded(0.55f)));
    return view;
}

Grid& Box::AddGridTo(ScrollView& view, int columns, float cellHeight)
{
    // Solves for the cell width at which the columns, and the gaps between them, fill the view
    // less 7 at each side. A view 594 wide with 4 columns gives (594 - 14 + 8) / 4 - 8 = 139, and
    // 4 * 139 + 3 * 8 = 580. `columns` must be above zero.
    const float width = (view.Size().x - 2 * (kListPadding - 3) + kListGap) / float(columns) - kListGap;
    return view.Content().Add<Grid>(Vec2(width, cellHeight), columns, kListGap);
}
} // namespace cobalt
