/*
 * Turns script lines into the state of a dialogue step. Apply looks for each known key in the line
 * and overwrites only the fields that it finds a usable value for, so speaker, side and background
 * carry over from line to line until a later one changes them. The returned effect tells the
 * caller whether to try a new background and whether the step is complete.
 */
#include "ui/story/TalkWindowState.h"

#include "core/Parse.h"

namespace cobalt
{
namespace
{
/// The line without every "key=", if it holds the key.
std::optional<std::string> ValueOf(std::string_view line, const std::string& key)
{
    if (line.find(key) == std::string_view::npos)
        return std::nullopt;

    const std::string label = key + '=';
    std::string value;
    // Each pass keeps the text before the label and drops everything up to the label's end. For
    // the key speech, "speech=Hi speech=you" gives "Hi " and then "you", together "Hi you".
    for (size_t at; (at = line.find(label)) != std::string_view::npos; line.remove_prefix(at + label.size()))
        value += line.substr(0, at);
    return value.append(line);
}

std::optional<int> NumberOf(std::string_view line, const std::string& key)
{
    return TryParseInteger(ValueOf(line, key).value_or(""));
}
} // namespace

void TalkWindowState::Reset()
{
    m_CharState = m_CharIndex = m_BgIndex = 0;
    m_CharSide = 1;
    m_CharName.clear();
    m_Speech.clear();
}

TalkWindowState::LineEffect TalkWindowState::Apply(std::string_view line)
{
    const std::optional<int> background = NumberOf(line, "bg");
    m_BgIndex = background.value_or(m_BgIndex);
    m_CharIndex = NumberOf(line, "charindex").value_or(m_CharIndex);
    m_CharState = NumberOf(line, "charstate").value_or(m_CharState);
    // The side indexes an array of two places, so other numbers are ignored.
    if (const std::optional<int> side = NumberOf(line, "charside"); side == 0 || side == 1)
        m_CharSide = *side;
    m_LoadFileName = ValueOf(line, "loadanifile").value_or(m_LoadFileName);
    m_SetAniName = ValueOf(line, "setaniname").value_or(m_SetAniName);

    if (const std::optional<std::string> action = ValueOf(line, "mustNeedAction"))
    {
        // "tap^3" gives the action tap and the count 3. Without a '^' front and back are the same
        // piece, and text that is no number counts as 1.
        const std::vector<std::string_view> values = Split(*action, '^');
        m_CurTalkPassActionString = values.front();
        m_CurTalkPassActionRequireCnt = TryParseInteger(values.back()).value_or(1);
    }

    const std::optional<std::string> speech = ValueOf(line, "speech");
    m_Speech = speech.value_or(m_Speech);
    return {background.has_value(), speech.has_value()};
}
} // namespace cobalt
