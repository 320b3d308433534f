#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
/// A field that takes typed text, input methods included, from a tap on it until a tap elsewhere.
class TextInput final : public Control
{
public:
    /// `label` shows the text; `hint` is shown while there is none. The limit is in characters.
    TextInput(Vec2 size, Label& label, Node& hint, size_t limit);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);

    /// Called by the Enter key.
    void SetOnSubmit(Binding onSubmit) { m_OnSubmit = std::move(onSubmit); }

private:
    friend class Input;

    void OnClick() override;
    void OnDisable() override;
    void Update() override;

    void Insert(std::string_view text);
    void EraseLast();

    std::string m_Text;
    /// What an input method has so far, not yet part of the text.
    std::string m_Composition;
    Ref<Label> m_Label;
    Ref<Node> m_Hint;
    size_t m_Limit;
    Binding m_OnSubmit;
};
} // namespace cobalt
