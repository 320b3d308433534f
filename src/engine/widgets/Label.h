#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <functional>

namespace cobalt
{
struct TextStyle
{
    float size = 24;
    Color color;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// A share of the size; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x0B1020);
    bool wraps = true;
    /// A text that does not fit shrinks, but not below this size.
    float smallestSize = 16;

private:
    // Above its callers, which clang 14 evaluates as constants only so.
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const
    {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }

public:
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    constexpr TextStyle Outlined(float value = 0.11f) const { return With(&TextStyle::outline, value); }
};

/// A text that wraps or shrinks to its box. It is laid out only when it is drawn or measured.
class Label final : public Widget
{
public:
    Label(Vec2 size, const TextStyle& style, std::string_view text = {});

    const std::string& Text() const { return m_Text; }
    /// A text as it stands; it ends what Compose began.
    void SetText(std::string_view text);

    /// A text that code puts together, as from words of the player's language: it is composed now, and again at each
    /// Recompose.
    void Compose(std::function<std::string()> compose);
    /// Composes the text again, if code composes it.
    void Recompose();

    /// The text as it reads on the screen, without mark-up.
    std::string PlainText() const;

    /// Without mark-up, every bracket is shown as it stands.
    void SetMarkUp(bool enabled);

    void SetOutline(float share) { m_Style.outline = share; }
    /// Without wrapping, a text that does not fit only shrinks.
    void SetWraps(bool wraps);
    void SetOutlineColor(Color color) { m_Style.outlineColor = color; }

    /// With the gradient on, each glyph runs from the label's colour at its top to this one.
    void SetGradientBottom(Color color) { m_GradientBottom = color; }
    void SetGradient(bool enabled) { m_HasGradient = enabled; }
    Color GradientBottom() const { return m_GradientBottom; }
    bool HasGradient() const { return m_HasGradient; }

    const TextLayout& Layout() const;
    void Draw(Canvas& canvas, const Transform& toScreen, float alpha) const override;

private:
    MarkedText Marked() const;
    void ShowText(std::string_view text);

    std::string m_Text;
    std::function<std::string()> m_Compose;
    TextStyle m_Style;
    Color m_GradientBottom;
    bool m_HasGradient = false;
    bool m_HasMarkUp = true;

    mutable TextLayout m_Layout;
    /// The box that m_Layout was made for; none while it is out of date.
    mutable std::optional<Vec2> m_LaidOutFor;
    mutable bool m_LaidOutByPhrase = false;
};
} // namespace cobalt
