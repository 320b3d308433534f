#pragma once

#include "engine/render/Panel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "scene/theme/Captions.h"
#include "scene/theme/Theme.h"
#include "ui/framework/SlotPool.h"

namespace cobalt
{
class Slider;
class TextInput;

enum class Tone
{
    Blue,  ///< The usual action.
    Gold,  ///< A reward or a purchase.
    Green, ///< Yes, go.
    Red,   ///< Danger.
    Grey   ///< The lesser choice.
};

enum class Surface
{
    Raised, ///< A card or a row of a list.
    Well,   ///< A sunken area that holds things.
    Pill    ///< A dark, see-through backing for text over a picture.
};

enum class Currency
{
    Gold,
    Jewel,
    Stone,
    Silver,
    Ticket
};

std::string_view IconOf(Currency currency);

struct ButtonParts;
struct PriceButtonParts;
struct ItemCellParts;

/// A rectangle of a node, to be cut up and filled. Windows are laid out by cutting strips off a box:
///
///     Box footer = body.CutBottom(theme::ButtonHeight);
///     body.CutTop(40).AddLabel(theme::Heading, kName);
///     footer.AddButton(Tone::Green, caption::Ok, BIND(window, NameWindow::ClickOk));
///
/// Each `Add` makes one child node that fills the box, drawn over what was added before. `Group` makes a node for
/// several things that are shown, hidden or moved together.
class Box
{
public:
    /// A box of that size around the node's origin.
    Box(Node& node, Vec2 size) : m_Node(&node), m_Rect(Rect::Around({0, 0}, size)) {}
    static Box Screen(Node& node) { return {node, kScreenSize}; }

    /// The node that things are added under. For a Group, that is the group's own.
    Node& GetNode() const { return *m_Node; }
    Vec2 Size() const { return m_Rect.Size(); }
    Vec2 Centre() const { return m_Rect.Centre(); }

    // These take a strip, and a gap after it, out of this box.
    Box CutTop(float height, float gap = theme::Gap);
    Box CutBottom(float height, float gap = theme::Gap);
    Box CutLeft(float width, float gap = theme::Gap);
    Box CutRight(float width, float gap = theme::Gap);

    // These leave this box as it is.
    Box Inset(float all) const { return Inset(all, all); }
    Box Inset(float x, float y) const;
    Box Centred(Vec2 size) const;
    Box Moved(Vec2 offset) const;

    /// A box of that size inside this one. An anchor of (-1, 1) is the top left corner, (0, -1) the bottom's middle.
    Box Anchored(Vec2 anchor, Vec2 size) const;
    std::vector<Box> Columns(int count, float gap = theme::Gap) const { return Cells(count, 1, gap); }
    std::vector<Box> Rows(int count, float gap = theme::Gap) const { return Cells(1, count, gap); }

    /// Row by row, from the top left.
    std::vector<Box> Cells(int columns, int rows, float gap = theme::Gap) const;

    /// The same rectangle on a new child node at its centre.
    Box Group(std::string name = "Group") const;
    Box HiddenGroup(std::string name = "Group") const;

    /// A component on a new child node at the box's centre, given the box's size and then the arguments.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) const
    {
        return Group().GetNode().Add<T>(Size(), std::forward<Arguments>(arguments)...);
    }

    // Things to look at

    Sprite& AddSprite(std::string_view name = {}, Color tint = {}) const;
    Label& AddLabel(const TextStyle& style = theme::Body, const Words& words = {}) const;

    /// Returns the room inside it.
    Box AddSurface(Surface surface, float padding = theme::Gap) const;

    /// A track and its fill. `AddBarFill` lays one more fill on a track, as for a bar that trails behind.
    ProgressBar& AddBar(Color color) const;
    ProgressBar& AddBarFill(Color color) const;

    /// An icon at the left and a number beside it; returns the number's label.
    Label& AddAmount(std::string_view icon, const TextStyle& style = theme::Price) const;

    /// A red dot with a count on the box's top right corner, hidden at first. The label's parent is the dot.
    Label& AddBadge() const;

    /// A framed icon with a count: one thing in a list or a reward.
    ItemCellParts AddItemCell() const;

    /// A lit pedestal. Returns the node, at its top, under which a model of that height in units stands. Whatever is
    /// put there keeps moving while the battle stands still.
    Node& AddModelStand(float modelHeight) const;

    // Things to tap

    /// Takes the taps meant for what lies beneath.
    Control& AddBlocker() const { return Add<Control>(); }

    /// A button with no look of its own. Fill its `face`.
    ButtonParts AddBareButton(Binding onClick) const;
    ButtonParts AddButton(Tone tone, const Words& words, Binding onClick) const;

    /// A button with an icon at the left of its words.
    ButtonParts AddButton(Tone tone, std::string_view icon, const Words& words, Binding onClick) const;

    /// An icon on a dark plate, with its words, if any, along the bottom.
    ButtonParts AddIconButton(std::string_view icon, const Words& words, Binding onClick) const;

    /// A currency's icon and a price, beneath the words if there are any.
    PriceButtonParts AddPriceButton(Currency currency, Binding onClick, const Words& words = {},
                                    Tone tone = Tone::Blue) const;

    /// A tick box with its words at the right. Name one that has no handler: `SetName(NAME_OF(Class::m_Field))`.
    Toggle& AddCheckBox(const Words& words, Binding onChange = {}) const;

    /// A sliding switch with its words at the left.
    Toggle& AddSwitch(const Words& words, Binding onChange = {}) const;

    /// A tab or radio button that lights up while it is on.
    Toggle& AddTab(const Words& words, Binding onSelect = {}) const;

    /// A row of tabs as a radio group, the first one on.
    std::vector<Ref<Toggle>> AddTabs(const std::vector<std::pair<Words, Binding>>& tabs) const;

    /// `name` is `NAME_OF` the field that holds it; `limit` is in characters.
    TextInput& AddTextInput(std::string name, const Words& hint, size_t limit) const;
    Slider& AddSlider(Binding onChange) const;

    // Lists

    /// A well with a view that scrolls in it. Its content has no grid: give the view its content's height.
    ScrollView& AddScrollView() const;

    /// A scrolling grid of pooled cells as wide as the box allows. `build(slot, cell)` lays one cell out, whenever
    /// the list needs one more.
    template <class Slot, class Build>
    void AddList(SlotPool<Slot>& pool, int columns, float cellHeight, Build build) const
    {
        pool.m_UIScrollView = AddScrollView();
        pool.m_UIScrollViewPanel = pool.m_UIScrollView->GetNode().template Get<Panel>();
        pool.m_Grid = AddGridTo(*pool.m_UIScrollView, columns, cellHeight);
        pool.m_SlotPrefab = [build, size = pool.m_Grid->CellSize()](Node& node) -> Slot& {
            Slot& slot = node.Add<Slot>();
            build(slot, Box(node, size));
            return slot;
        };
    }

private:
    Box With(const Rect& rect) const;
    static Grid& AddGridTo(ScrollView& view, int columns, float cellHeight);

    Node* m_Node;
    Rect m_Rect;
};

struct ButtonParts
{
    Button& button;
    /// What is seen of the button, for more to be added to. It shrinks while the button is down.
    Box face;
    Ref<Sprite> background;
    Ref<Sprite> icon;
    Ref<Label> label;
};

struct PriceButtonParts
{
    Button& button;
    Label& price;
    Sprite& icon;
    Ref<Label> label;
};

struct ItemCellParts
{
    /// Takes the names of `CommonFuctions::GetGradeBG`.
    Sprite& frame;
    Sprite& icon;
    Label& count;
    /// Both hidden at first.
    Node& selection;
    Node& lock;
};
} // namespace cobalt
