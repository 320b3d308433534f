#pragma once

#include "core/ErrorList.h"
#include "core/Language.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"

#include <type_traits>

// Labels whose text code puts together from the player's language: each is put together again when the player picks
// another, with the same arguments.
namespace cobalt
{
namespace composed
{
/// An argument as the label keeps it: a text by value, since what it points to may not last.
template <class Argument>
auto Kept(const Argument& argument)
{
    if constexpr (std::is_convertible_v<const Argument&, std::string_view>)
        return std::string(std::string_view(argument));
    else
        return argument;
}
} // namespace composed

/// The message of that id in the player's language, filled with the arguments.
template <class... Arguments>
std::string MessageText(int id, const Arguments&... arguments)
{
    return Format(ErrorList::GetErrorText(id), arguments...);
}

/// A level as every text writes it: "Lv.5".
inline std::string LevelTagText(int level)
{
    return MessageText(Msg::LevelTag, level);
}

/// The message of that id, filled with the arguments.
template <class... Arguments>
void ShowMessage(Label& label, int id, const Arguments&... arguments)
{
    label.Compose([id, ... kept = composed::Kept(arguments)] { return Format(ErrorList::GetErrorText(id), kept...); });
}

/// A text of a table.
inline void ShowLocalized(Label& label, const LocalizedText& text)
{
    label.Compose([text] { return text.Current(); });
}
} // namespace cobalt
