#pragma once

#include <string>

namespace cobalt
{
/// The step of a dialogue that the lines of its script are building.
struct TalkWindowState
{
    static constexpr int kNoSpeaker = -1;

    /// What a line of the script brought.
    struct LineEffect
    {
        bool changesBackground = false;
        /// A speech ends the step.
        bool speaks = false;
    };

    void Reset();

    /// Acts on every key that the line holds. A key whose value makes no sense is passed over.
    LineEffect Apply(std::string_view line);

    int m_CharIndex = 0; ///< The speaker's id in the talk table.
    int m_CharSide = 1;  ///< 0 or 1.
    int m_CharState = 0;
    std::string m_CharName;
    std::string m_Speech;
    std::string m_LoadFileName; ///< A template to show in this step.
    std::string m_SetAniName;
    std::string m_CurTalkPassActionString = "mouseclick";
    int m_CurTalkPassActionRequireCnt = 1;
    int m_BgIndex = 0;
};
} // namespace cobalt
