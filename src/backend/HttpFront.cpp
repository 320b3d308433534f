#include "backend/HttpFront.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include "backend/GameServer.h"
#include "backend/Protocol.h"
#include "engine/platform/Log.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kLargestForm = 256 * 1024;

/// What has arrived of one request's body. The connection owns it.
struct Upload
{
    std::string form;
    bool tooLarge = false;
};

int Listen(const ListenOptions& options)
{
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options.host, options.port, reason));
    };

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(options.host.c_str(), std::to_string(options.port).c_str(), &hints, &found))
        throw failure(gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const int listener = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0)
    {
        const int error = errno;
        close(listener);
        throw failure(std::strerror(error));
    }
    return listener;
}

std::string DataField(std::string_view form)
{
    constexpr std::string_view kPrefix = "data=";
    for (const std::string_view field : Split(form, "&"))
    {
        if (!field.starts_with(kPrefix))
            continue;
        std::string value(field.substr(kPrefix.size()));
        value.resize(MHD_http_unescape(value.data()));
        return value;
    }
    return {};
}

/// The peer's address. An IPv6 peer is known by its /64, the least that one subscriber is given.
std::string SourceOf(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    const sockaddr* address = info ? info->client_addr : nullptr;
    char text[INET6_ADDRSTRLEN] = {};
    if (address && address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address && address->sa_family == AF_INET6)
    {
        in6_addr peer = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&peer))
            return inet_ntop(AF_INET, &peer.s6_addr[12], text, sizeof text) ? text : "";
        std::fill(std::begin(peer.s6_addr) + 8, std::end(peer.s6_addr), 0);
        inet_ntop(AF_INET6, &peer, text, sizeof text);
        return text + std::string("/64");
    }
    return text;
}

MHD_Result Send(MHD_Connection* connection, Response response)
{
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> message(
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!message)
        return MHD_NO;
    MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
    return MHD_queue_response(connection, static_cast<unsigned>(response.status), message.get());
}

MHD_Result RefuseAsTooLarge(MHD_Connection* connection)
{
    return Send(connection, {.status = MHD_HTTP_CONTENT_TOO_LARGE, .body = "too large"});
}

MHD_Result BeginRequest(MHD_Connection* connection, std::string_view method, void*& state)
{
    if (method != MHD_HTTP_METHOD_POST)
        return Send(connection, {.status = MHD_HTTP_METHOD_NOT_ALLOWED, .body = "post only"});

    // A client that waits for leave to send is spared the upload. Any other would miss a refusal sent this early.
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_EXPECT) && length &&
        ParseNumber<size_t>(length) > kLargestForm)
        return RefuseAsTooLarge(connection);

    state = std::make_unique<Upload>().release();
    return MHD_YES;
}

/// Called once for the headers, once for each piece of the body, and once more when the body is whole.
MHD_Result OnRequest(void* server, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, size_t* pieceSize, void** state)
try
{
    if (!*state)
        return BeginRequest(connection, method, *state);

    Upload& upload = *static_cast<Upload*>(*state);
    if (const size_t size = std::exchange(*pieceSize, 0))
    {
        upload.tooLarge |= upload.form.size() + size > kLargestForm;
        if (!upload.tooLarge)
            upload.form.append(piece, size);
        return MHD_YES;
    }

    if (upload.tooLarge)
        return RefuseAsTooLarge(connection);
    return Send(connection,
                static_cast<GameServer*>(server)->Handle(path, DataField(upload.form), SourceOf(connection)));
}
catch (const std::exception& error)
{
    Log::Error(error.what());
    return MHD_NO;
}

void OnRequestEnded(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode)
{
    const std::unique_ptr<Upload> upload(static_cast<Upload*>(std::exchange(*state, nullptr)));
}
} // namespace

HttpFront::HttpFront(GameServer& server, const ListenOptions& options)
    // A thread for each connection, as a save waits there for the disk while others' requests go on.
    : m_Daemon(MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_ITC, 0, nullptr,
                                nullptr, OnRequest, &server, MHD_OPTION_LISTEN_SOCKET, Listen(options),
                                MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options.patience.count()),
                                MHD_OPTION_NOTIFY_COMPLETED, OnRequestEnded, nullptr, MHD_OPTION_END),
               MHD_stop_daemon)
{
    if (!m_Daemon)
        throw std::runtime_error("cannot start the HTTP server");

    m_Port = MHD_get_daemon_info(m_Daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    m_Address = fmt::format("http://{}:{}/", isIpv6 ? "[" + options.host + "]" : options.host, m_Port);
}
} // namespace cobalt::backend
