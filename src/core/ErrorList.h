#pragma once

#include "core/Language.h"
#include "core/Msg.h"

#include <string>
#include <string_view>
#include <vector>

namespace cobalt
{
struct ErrorListStruct
{
    int m_Index = 0;
    LocalizedText m_Text;
};

/// The message table: every translated text that is not in a game table, by id. Msg.h names the ids.
class ErrorList
{
public:
    /// Takes the place of what an earlier game in this process loaded. Throws at a bad row, keeping those before it.
    static void Load_ErrorListFile(std::string_view path);

    /// The first message of that id in the player's language, or an empty text.
    static std::string GetErrorText(int id);

    /// Gives the labels of the title screens their messages.
    static void InitVoidDefaultText_BeforeLogin();

    /// Gives every registered label whose id is a caption's its message.
    static void InitVoidDefaultText();

    static constexpr int kFirstCaption = 20000;

    static inline std::vector<ErrorListStruct> m_ErrorList;
};
} // namespace cobalt
