#pragma once

#include <cstdint>
#include <string>

namespace cobalt
{
/// One message of the chat.
struct ChatData
{
    /// The sender of the notices that the game itself puts into the chat.
    static constexpr const char* kNoticeSender = "-1";

    std::string m_UserID;
    int m_ClanIndex = 0;
    int64_t m_CreateTime = 0; ///< Server time.
    std::string m_Message;    ///< The whole line, with its colour mark-up.
};
} // namespace cobalt
