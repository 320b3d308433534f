#pragma once

#include "server/Messages.h"

namespace cobalt
{
/// Hands a reply to the class that owns its command, and returns what that returns: nothing for an unknown command.
std::optional<std::string> CallReplyHandler(const ServerReply& reply);

std::vector<std::string_view> HandledCommands();
} // namespace cobalt
