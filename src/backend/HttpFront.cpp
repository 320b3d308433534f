#include "backend/HttpFront.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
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

/// An address as a source: an IPv6 one by its /64, the least that one subscriber is given, and a mapped IPv4 one as
/// IPv4.
std::string SourceOfAddress(const sockaddr* address)
{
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

/// The same for an address as text; empty unless it is one.
std::string SourceOfText(std::string_view text)
{
    const std::string address(text);
    sockaddr_in v4{.sin_family = AF_INET};
    sockaddr_in6 v6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1)
        return SourceOfAddress(reinterpret_cast<const sockaddr*>(&v4));
    if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1)
        return SourceOfAddress(reinterpret_cast<const sockaddr*>(&v6));
    return {};
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

/// What the daemon's callbacks need.
struct HttpFront::Context
{
    GameServer& server;
    Deadlines& deadlines;
    /// Each as a source.
    std::vector<std::string> trustedProxies;

    bool IsTrusted(std::string_view source) const
    {
        return std::ranges::find(trustedProxies, source) != trustedProxies.end();
    }

    /// The client's address. From a trusted proxy, it is the last one in X-Forwarded-For that is not a trusted proxy
    /// itself: those before it are whatever the client chose to write.
    std::string SourceOf(MHD_Connection* connection) const
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        std::string peer = SourceOfAddress(info ? info->client_addr : nullptr);
        if (!IsTrusted(peer))
            return peer;
        // A proxy may add a header of its own after the client's rather than join them: all of them, in order, are
        // one list.
        std::string forwarded;
        MHD_get_connection_values(
            connection, MHD_HEADER_KIND,
            [](void* joined, MHD_ValueKind, const char* key, const char* value) {
                if (key && value && strcasecmp(key, "X-Forwarded-For") == 0)
                    static_cast<std::string*>(joined)->append(",").append(value);
                return MHD_YES;
            },
            &forwarded);
        std::vector<std::string_view> hops = Split(forwarded, ",");
        for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop)
        {
            std::string source = SourceOfText(Trimmed(*hop));
            if (source.empty())
                break;
            if (!IsTrusted(source))
                return source;
        }
        return peer;
    }
};

/// Cuts off every connection whose request is not whole by its deadline, which the daemon's own time-out cannot do: it
/// counts silence alone, and a header line every few seconds is not silence. A connection is shut, not closed, so
/// that its socket stays the daemon's until the daemon itself lets it go.
class HttpFront::Deadlines
{
public:
    explicit Deadlines(std::chrono::seconds deadline)
        : m_Deadline(deadline), m_Sweeper([this](std::stop_token stop) { Sweep(stop); })
    {
    }

    ~Deadlines() { m_Sweeper.request_stop(); }

    void Opened(MHD_Connection* connection, void** context)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        auto watch = std::make_unique<Watch>(Watch{.socket = info ? info->connect_fd : -1, .since = Clock::now()});
        const std::scoped_lock lock(m_Mutex);
        *context = watch.get();
        m_Watched.insert(watch.release());
    }

    /// Called before the daemon closes the socket.
    void Closed(void** context)
    {
        const std::scoped_lock lock(m_Mutex);
        Watch* const watch = static_cast<Watch*>(std::exchange(*context, nullptr));
        m_Watched.erase(watch);
        delete watch;
    }

    /// The request is whole and being answered, which takes as long as it takes; or its reply has left, and the next
    /// request's time begins.
    void Answering(MHD_Connection* connection, bool answering)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        const std::scoped_lock lock(m_Mutex);
        if (Watch* const watch = info ? static_cast<Watch*>(info->socket_context) : nullptr)
        {
            watch->answering = answering;
            watch->since = Clock::now();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Watch
    {
        int socket;
        Clock::time_point since;
        bool answering = false;
        bool shut = false;
    };

    void Sweep(const std::stop_token& stop)
    {
        std::mutex sleeping;
        std::condition_variable_any woken;
        std::unique_lock sleep(sleeping);
        for (;;)
        {
            woken.wait_for(sleep, stop, std::chrono::milliseconds(250), [] { return false; });
            if (stop.stop_requested())
                return;
            const Clock::time_point late = Clock::now() - m_Deadline;
            const std::scoped_lock lock(m_Mutex);
            for (Watch* watch : m_Watched)
            {
                if (!watch->answering && !watch->shut && watch->since < late && watch->socket >= 0)
                {
                    shutdown(watch->socket, SHUT_RDWR);
                    watch->shut = true;
                }
            }
        }
    }

    std::chrono::seconds m_Deadline;
    std::mutex m_Mutex;
    std::unordered_set<Watch*> m_Watched;
    std::jthread m_Sweeper;
};

namespace
{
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
MHD_Result OnRequest(void* front, MHD_Connection* connection, const char* path, const char* method, const char*,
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

    const HttpFront::Context& context = *static_cast<const HttpFront::Context*>(front);
    context.deadlines.Answering(connection, true);
    if (upload.tooLarge)
        return RefuseAsTooLarge(connection);
    return Send(connection, context.server.Handle(path, DataField(upload.form), context.SourceOf(connection)));
}
catch (const std::exception& error)
{
    Log::Error(error.what());
    return MHD_NO;
}

void OnRequestEnded(void* front, MHD_Connection* connection, void** state, MHD_RequestTerminationCode)
{
    const std::unique_ptr<Upload> upload(static_cast<Upload*>(std::exchange(*state, nullptr)));
    static_cast<HttpFront::Context*>(front)->deadlines.Answering(connection, false);
}

void OnConnection(void* front, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code)
{
    HttpFront::Deadlines& deadlines = static_cast<HttpFront::Context*>(front)->deadlines;
    if (code == MHD_CONNECTION_NOTIFY_STARTED)
        deadlines.Opened(connection, context);
    else
        deadlines.Closed(context);
}
} // namespace

HttpFront::HttpFront(GameServer& server, const ListenOptions& options)
    : m_Deadlines(std::make_unique<Deadlines>(options.requestDeadline)),
      m_Context(std::make_unique<Context>(Context{.server = server, .deadlines = *m_Deadlines})),
      m_Daemon(nullptr, MHD_stop_daemon)
{
    for (const std::string& proxy : options.trustedProxies)
    {
        std::string source = SourceOfText(proxy);
        if (source.empty())
            throw std::runtime_error(fmt::format("\"{}\" is not an address", proxy));
        m_Context->trustedProxies.push_back(std::move(source));
    }

    // Each thread waits on its share of the connections, so a slow one holds up none; a save waits for the disk on its
    // thread while the others go on.
    m_Daemon.reset(
        MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, OnRequest, m_Context.get(),
                         MHD_OPTION_LISTEN_SOCKET, Listen(options), MHD_OPTION_THREAD_POOL_SIZE, options.threads,
                         MHD_OPTION_CONNECTION_LIMIT, options.connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                         options.connectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT,
                         static_cast<unsigned>(options.patience.count()), MHD_OPTION_NOTIFY_COMPLETED, OnRequestEnded,
                         m_Context.get(), MHD_OPTION_NOTIFY_CONNECTION, OnConnection, m_Context.get(), MHD_OPTION_END));
    if (!m_Daemon)
        throw std::runtime_error("cannot start the HTTP server");

    m_Port = MHD_get_daemon_info(m_Daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    m_Address = fmt::format("http://{}:{}/", isIpv6 ? "[" + options.host + "]" : options.host, m_Port);
}

HttpFront::~HttpFront() = default;
} // namespace cobalt::backend
