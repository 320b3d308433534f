/*
 * Holds a text and lays it out only when Layout is asked for. A change of text, wrapping or
 * mark-up merely resets m_LaidOutFor, and the next Layout rebuilds what it had cached. Text comes
 * in through SetText or from a composer, and both end in ShowText.
 */
#include "engine/widgets/Label.h"

#include "engine/platform/Utf8.h"
#include "engine/render/Fonts.h"

namespace cobalt
{
Label::Label(Vec2 size, const TextStyle& style, std::string_view text) : Widget(size), m_Text(text), m_Style(style)
{
    SetColor(style.color);
}

void Label::SetText(std::string_view text)
{
    // With the composer left in place, the next Recompose would replace this text.
    m_Compose = nullptr;
    ShowText(text);
}

void Label::Compose(std::function<std::string()> compose)
{
    m_Compose = std::move(compose);
    Recompose();
}

void Label::Recompose()
{
    if (m_Compose)
        ShowText(m_Compose());
}

void Label::ShowText(std::string_view text)
{
    // Setting the same text again, even every frame, costs no new layout.
    if (text == m_Text)
        return;
    m_Text = text;
    m_LaidOutFor.reset();
}

std::string Label::PlainText() const
{
    return Utf8::Encode(Marked().characters);
}

void Label::SetWraps(bool wraps)
{
    m_Style.wraps = wraps;
    m_LaidOutFor.reset();
}

void Label::SetMarkUp(bool enabled)
{
    m_HasMarkUp = enabled;
    m_LaidOutFor.reset();
}

MarkedText Label::Marked() const
{
    return m_HasMarkUp ? MarkedText::Parse(m_Text) : MarkedText::Plain(m_Text);
}

const TextLayout& Label::Layout() const
{
    // The text is in the language whose forms the font draws.
    const bool byPhrase = Fonts::CurrentScript() == Fonts::Script::Japanese;
    // An empty m_LaidOutFor differs from every size, so a reset is enough to get here. A resized
    // box or a change of script is noticed by comparison.
    if (m_LaidOutFor != Size() || m_LaidOutByPhrase != byPhrase)
    {
        m_Layout = TextLayout::Of(Marked(), {Size(), m_Style.size, m_Style.smallestSize, m_Style.align,
                                             m_Style.verticalAlign, m_Style.wraps, byPhrase});
        m_LaidOutFor = Size();
        m_LaidOutByPhrase = byPhrase;
    }
    return m_Layout;
}

void Label::Draw(Canvas& canvas, const Transform& toScreen, float alpha) const
{
    // Tested before Layout is called, so drawing does not lay out a label that is out of view.
    if (m_Text.empty() || !canvas.Shows(Bounds(), toScreen))
        return;
    const auto gradient = m_HasGradient ? std::optional(m_GradientBottom) : std::nullopt;
    // Colours, outline and gradient come in only here, which is why their setters leave the layout
    // alone.
    canvas.DrawText(Layout(), toScreen, {GetColor(), gradient, m_Style.outlineColor, m_Style.outline, alpha});
}
} // namespace cobalt
