// How a Box is cut up, and the things in it that are only looked at.

#include "scene/theme/Box.h"

#include "core/ErrorList.h"
#include "engine/animation/Model.h"
#include "ui/framework/Trellis_IDManager.h"

namespace cobalt
{
namespace
{
/// Keeps a caption in the player's language. The registry of ids alone would miss labels that share an id and those
/// of list cells, so each caption looks its text up when it is shown.
class CaptionText final : public Component
{
public:
    CaptionText(Label& label, int id) : m_Label(label), m_Id(id) {}

private:
    // Checks at once on enabling, so that a label hidden during a change of language does not wait
    // for the next LateUpdate.
    void OnEnable() override { LateUpdate(); }

    void LateUpdate() override
    {
        // The exchange stores the current language and returns the previous one, so the text is
        // looked up and set only after a change.
        if (std::exchange(m_Language, CurrentLanguage()) != CurrentLanguage())
            m_Label->SetText(ErrorList::GetErrorText(m_Id));
    }

    Ref<Label> m_Label;
    int m_Id;
    // Matches no language, so that the first check sets the text.
    int m_Language = -1;
};

// Applied every frame because the stand is built empty: a single call at that time would come
// before any model hangs under the node.
class KeepsModelsMoving final : public Component
{
    void Update() override { UseUnscaledTime(GetNode()); }
};

constexpr float kBarBorder = 3;
} // namespace

std::string_view IconOf(Currency currency)
{
    // The order must follow the Currency enumeration, whose value is used as the index without a
    // check.
    constexpr std::array kIcons{"ui_gold", "ui_ruby", "ui_stone", "ui_silver", "ui_ticket"};
    return kIcons[size_t(currency)];
}

// The copy keeps the same node, so boxes cut from one another add their contents to one parent
// until Group makes a new one.
Box Box::With(const Rect& rect) const
{
    Box box = *this;
    box.m_Rect = rect;
    return box;
}

// The strip is taken before the box shrinks. With y from -50 to 50, CutTop(30, 10) returns 20 to
// 50 and leaves -50 to 10. Nothing clamps the result, so the height and gap must fit in what is
// left.
Box Box::CutTop(float height, float gap)
{
    const Box strip = Anchored({0, 1}, {Size().x, height});
    m_Rect.max.y -= height + gap;
    return strip;
}

Box Box::CutBottom(float height, float gap)
{
    const Box strip = Anchored({0, -1}, {Size().x, height});
    m_Rect.min.y += height + gap;
    return strip;
}

Box Box::CutLeft(float width, float gap)
{
    const Box strip = Anchored({-1, 0}, {width, Size().y});
    m_Rect.min.x += width + gap;
    return strip;
}

Box Box::CutRight(float width, float gap)
{
    const Box strip = Anchored({1, 0}, {width, Size().y});
    m_Rect.max.x -= width + gap;
    return strip;
}

// The margin comes off both sides, hence the factor of two; a negative one makes the box larger.
Box Box::Inset(float x, float y) const
{
    return Centred(Size() - 2.f * Vec2(x, y));
}

Box Box::Centred(Vec2 size) const
{
    return Anchored({0, 0}, size);
}

Box Box::Moved(Vec2 offset) const
{
    return With({m_Rect.min + offset, m_Rect.max + offset});
}

// The anchor runs from -1 to 1 on each axis, with y upwards. In a 100 square around the origin, a
// 30 square at {1, 1} gets its centre at (100 - 30) / 2 = 35 and touches the top right corner.
Box Box::Anchored(Vec2 anchor, Vec2 size) const
{
    return With(Rect::Around(Centre() + anchor * (Size() - size) / 2.f, size));
}

std::vector<Box> Box::Cells(int columns, int rows, float gap) const
{
    // One gap is added before dividing because the last cell has none after it. A width of 320
    // with 3 columns and a gap of 10 gives a step of 110 and cells of 100.
    const Vec2 step = (Size() + gap) / Vec2(columns, rows);
    const Box first = Anchored({-1, 1}, step - gap);
    std::vector<Box> cells;
    for (int i = 0; i < columns * rows; ++i)
        cells.push_back(first.Moved(step * Vec2(i % columns, -(i / columns))));
    return cells;
}

// The child node sits at this box's centre and the new box takes only the size, so positions
// inside it are relative to the new node.
Box Box::Group(std::string name) const
{
    return {m_Node->AddChild(std::move(name), Centre()), Size()};
}

Box Box::HiddenGroup(std::string name) const
{
    const Box group = Group(std::move(name));
    group.GetNode().SetActive(false);
    return group;
}

Sprite& Box::AddSprite(std::string_view name, Color tint) const
{
    Sprite& sprite = Add<Sprite>(name);
    sprite.SetColor(tint);
    return sprite;
}

Label& Box::AddLabel(const TextStyle& style, const Words& words) const
{
    Label& label = Add<Label>(style, words.text);
    // An id of 0 means plain text that is never translated.
    if (words.captionId != 0)
    {
        label.GetNode().Add<Trellis_ID>(words.captionId);
        label.GetNode().Add<CaptionText>(label, words.captionId);
    }
    return label;
}

// The surface covers the whole box, and the box returned is the padded space inside it.
Box Box::AddSurface(Surface surface, float padding) const
{
    constexpr std::array kSprites{"ui_panel", "ui_well", "ui_pill"};
    AddSprite(kSprites[size_t(surface)]);
    return Inset(padding);
}

ProgressBar& Box::AddBar(Color color) const
{
    const Box bar = Group("Bar");
    bar.AddSprite("ui_bar_track");
    return bar.AddBarFill(color);
}

ProgressBar& Box::AddBarFill(Color color) const
{
    ProgressBar& fill = Inset(kBarBorder).Add<ProgressBar>("ui_bar_fill");
    fill.SetColor(color);
    return fill;
}

Label& Box::AddAmount(std::string_view icon, const TextStyle& style) const
{
    Box row = Group("Amount");
    // The icon is as wide as the row is high, up to 40: a row 28 high gives 28, and one 60 high
    // gives 40.
    row.CutLeft(std::min(Size().y, 40.f), 6).AddSprite(icon);
    return row.AddLabel(style.Left());
}

Label& Box::AddBadge() const
{
    // Sticks out 5 beyond the top right corner. The group starts inactive, so setting the label's
    // text does not show the badge by itself.
    const Box dot = Anchored({1, 1}, {30, 30}).Moved({5, 5}).HiddenGroup("Badge");
    dot.AddSprite("ui_badge");
    return dot.AddLabel(theme::Small.Sized(18).OneLine());
}

ItemCellParts Box::AddItemCell() const
{
    // The cell is a square on the shorter side, and the insets below scale with it: at 100 the
    // icon is 78 wide and the lock's sprite 44.
    const Box cell = Centred(Vec2(std::min(Size().x, Size().y))).Group("Item");
    const float side = cell.Size().x;
    Sprite& frame = cell.AddSprite("inframe1_light");
    Sprite& icon = cell.Inset(side * 0.11f).AddSprite();
    Label& count = cell.Inset(8, 6).Anchored({0, -1}, {side - 16, 22}).AddLabel(theme::Overlay.Right());

    const Box lock = cell.HiddenGroup("Lock");
    lock.AddSprite("ui_pill");
    lock.Inset(side * 0.28f).AddSprite("ui_lock");
    const Box selection = cell.Inset(-4).HiddenGroup("Selection");
    selection.AddSprite("ui_selection");
    // The selection comes before the lock here, although the lock is built first.
    return {frame, icon, count, selection.GetNode(), lock.GetNode()};
}

Node& Box::AddModelStand(float modelHeight) const
{
    const float pedestalWidth = std::min(Size().x * 0.8f, Size().y), pedestalHeight = pedestalWidth * 0.3f;
    AddSprite("ui_glow", theme::Cobalt.Faded(0.7f));
    const Box pedestal = Anchored({0, -1}, {pedestalWidth, pedestalHeight});
    pedestal.AddSprite("ui_stand");

    Node& top = m_Node->AddChild("Stand", pedestal.Centre() + Vec2(0, pedestalHeight * 0.14f));
    // Scales a model of modelHeight to the height left above the pedestal. The scale sits on the
    // outer node, so a caller can turn or scale the returned root without losing the fit.
    top.SetScale((Size().y - pedestalHeight) / modelHeight);
    Node& root = top.AddChild("Model");
    root.Add<KeepsModelsMoving>();
    return root;
}
} // namespace cobalt
