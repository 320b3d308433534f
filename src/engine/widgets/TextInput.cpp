/*
 * Keeps typed text filtered and within a limit, and rebuilds the label at each update from the
 * text, the unfinished composition and a cursor. Insertion goes through SetText, so typed and
 * assigned text obey the same rules.
 */
#include "engine/widgets/TextInput.h"

#include "engine/platform/Utf8.h"
#include "engine/widgets/Input.h"

namespace cobalt
{
TextInput::TextInput(Vec2 size, Label& label, Node& hint, size_t limit)
    : Control(size), m_Label(label), m_Hint(hint), m_Limit(limit)
{
    label.SetMarkUp(false);
}

void TextInput::SetText(std::string_view text)
{
    std::u32string characters = Utf8::Decode(text);
    // Characters below the space, such as tabs and line breaks, go before the cut, so they use up
    // none of the limit.
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    m_Text = Utf8::Encode(characters.substr(0, m_Limit));
    m_Composition.clear();
}

void TextInput::Insert(std::string_view text)
{
    SetText(m_Text + std::string(text));
}

void TextInput::EraseLast()
{
    if (!m_Text.empty() && m_Composition.empty())
        m_Text = Utf8::Substring(m_Text, 0, Utf8::Length(m_Text) - 1);
}

void TextInput::OnClick()
{
    Input::Current().SetFocus(this);
}

void TextInput::OnDisable()
{
    if (Input::Current().Focus() == this)
        Input::Current().SetFocus(nullptr);
}

void TextInput::Update()
{
    const bool hasFocus = Input::Current().Focus() == this;
    std::string shown = hasFocus ? m_Text + m_Composition + "|" : m_Text;
    // With focus the cursor alone makes `shown` non-empty, so the hint disappears before anything
    // is typed.
    m_Hint->SetActive(shown.empty());

    // A text too long for the field shows its end, where the typing is.
    for (m_Label->SetText(shown); !shown.empty() && m_Label->Layout().overflows; m_Label->SetText(shown))
        shown = Utf8::Substring(shown, 1);
}
} // namespace cobalt
