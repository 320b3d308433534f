#pragma once

#include <cstdint>
#include <string>

#include "backend/GameServer.h"

// Clients that stand for machines of their own by the loopback address that their sockets are bound to, 127.0.0.2 and
// so on. They reach a server on 127.0.0.1 and nothing else.
namespace cobalt::backend
{
/// A socket from the address, connected to the port, which gives up reading after 30 s; or -1.
int ConnectFrom(const std::string& from, uint16_t port);

/// One POST of the form field "data" on a connection of its own, with further header lines (each ending in CRLF).
/// Status 0 when no reply came.
Response PostFrom(const std::string& from, uint16_t port, const std::string& path, const std::string& data,
                  const std::string& headers = "");
} // namespace cobalt::backend
