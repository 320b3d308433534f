/*
 * Opens blocking IPv4 sockets bound to a chosen loopback address and speaks hand-written HTTP/1.1
 * over them. PostFrom takes its socket from ConnectFrom, writes one request, reads until the
 * server closes or the read times out, and then cuts the status and the body out of the text.
 */
#include "backend/Loopback.h"

#include <cctype>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cobalt::backend
{
namespace
{
constexpr int kReplySeconds = 30;

// Works byte by byte, so "a&b" becomes "a%26b" and a letter of two UTF-8 bytes becomes two
// escapes.
std::string FormEscaped(std::string_view data)
{
    std::string escaped;
    // The casts keep bytes above 127 from turning negative, which isalnum must not be given.
    for (const char character : data)
        escaped += std::isalnum(static_cast<unsigned char>(character))
                       ? std::string(1, character)
                       : fmt::format("%{:02X}", static_cast<unsigned>(static_cast<unsigned char>(character)));
    return escaped;
}
} // namespace

int ConnectFrom(const std::string& from, uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one and several clients can share an
    // address.
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = kReplySeconds};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
    {
        close(socket);
        return -1;
    }
    return socket;
}

Response PostFrom(const std::string& from, uint16_t port, const std::string& path, const std::string& data,
                  const std::string& headers)
{
    const int socket = ConnectFrom(from, port);
    if (socket < 0)
        return {.status = 0, .body = "no connection"};
    const std::string body = "data=" + FormEscaped(data);
    // "Connection: close" is what ends the read loop below; on a connection kept open it would
    // wait out the timeout.
    const std::string request = fmt::format("POST {} HTTP/1.1\r\nHost: game\r\nConnection: close\r\n{}"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            path, headers, body.size(), body);
    std::string reply;
    if (write(socket, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
    {
        char buffer[4096];
        for (ssize_t got; (got = read(socket, buffer, sizeof buffer)) > 0;)
            reply.append(buffer, static_cast<size_t>(got));
    }
    close(socket);
    // "HTTP/1.1 " has 9 characters, so the status digits start at index 9.
    const size_t bodyAt = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || bodyAt == std::string::npos)
        return {.status = 0, .body = "no reply"};
    return {.status = std::stoi(reply.substr(9, 3)), .body = reply.substr(bodyAt + 4)};
}
} // namespace cobalt::backend
