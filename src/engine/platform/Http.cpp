/*
 * Posts forms through libcurl's multi interface, without blocking. Post stores a Request under its
 * easy handle and joins it to the multi handle; Poll moves all transfers on and hands each
 * finished one to Finish. The caller shares the HttpTransfer with the Request, so the result
 * outlives the Request, which Poll erases.
 */
#include "engine/platform/Http.h"

#include <cstdlib>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

namespace cobalt
{
namespace
{
/// Far beyond the game's own patience, so that a late reply still arrives, yet no transfer lasts for ever.
constexpr long kTransferSeconds = 120;
// 8 << 20 bytes are 8 MiB.
constexpr size_t kLongestReply = 8 << 20;

struct Request
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::string reply;
};

// libcurl passes 1 as the unnamed size, so `count` is the length in bytes. Returning less than it
// was given makes libcurl end the transfer with a write error, which is how an overlong reply
// fails.
size_t AppendToReply(char* bytes, size_t, size_t count, void* target)
{
    std::string& reply = *static_cast<std::string*>(target);
    if (reply.size() + count > kLongestReply)
        return 0;
    reply.append(bytes, count);
    return count;
}

/// This machine, and whatever else the user's environment exempts from its proxy.
std::string HostsWithoutProxy()
{
    const char* listed = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    // The asterisk exempts every host only when it stands alone, so it must not be joined to the
    // list below.
    if (listed && std::string_view(listed) == "*")
        return listed;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", listed ? listed : "");
}

void Finish(Request& request, CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(request.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // The result comes first, because a transfer that got no answer has status 0. Redirects are
    // not followed, so a 302 is a failure like a 404.
    if (result != CURLE_OK)
        request.transfer->Fail(curl_easy_strerror(result));
    else if (status / 100 != 2)
        request.transfer->Fail(fmt::format("The server answered with HTTP status {}", status));
    else
        request.transfer->Succeed(std::move(request.reply));
}
} // namespace

std::string EncodeForm(const HttpForm& form)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string body;
    const auto append = [&](std::string_view text) {
        for (const char character : text)
        {
            const auto byte = static_cast<unsigned char>(character);
            // Setting bit 0x20 turns capitals into small letters, so one range covers both. Bytes
            // of 0x80 and above keep their top bit and are escaped.
            const auto letter = static_cast<unsigned char>(byte | 0x20);
            if ((byte >= '0' && byte <= '9') || (letter >= 'a' && letter <= 'z') || byte == '-' || byte == '.' ||
                byte == '_' || byte == '~')
                body += character;
            else
                body.append({'%', kDigits[byte >> 4], kDigits[byte & 15]});
        }
    };
    for (const auto& [name, value] : form)
    {
        body.reserve(body.size() + name.size() + value.size() * 5 / 4 + 2);
        if (!body.empty())
            body += '&';
        append(name);
        body += '=';
        append(value);
    }
    return body;
}

// Members go in reverse order, so the easy handles are cleaned up before the multi handle.
struct CurlTransport::State
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, Request> requests;
};

CurlTransport::CurlTransport()
{
    // The library is started once for the process. The result is kept, so after a failure every
    // later construction throws too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw std::runtime_error(fmt::format("cannot start the HTTP client: {}", curl_easy_strerror(started)));
    m_State = std::make_unique<State>();
}

CurlTransport::~CurlTransport()
{
    // Transfers still under way are dropped without Finish: a caller that holds one will not see
    // it done.
    for (const auto& [handle, request] : m_State->requests)
        curl_multi_remove_handle(m_State->multi.get(), handle);
}

std::shared_ptr<HttpTransfer> CurlTransport::Post(const std::string& url, const HttpForm& form)
{
    Request fresh;
    CURL* const handle = fresh.handle.get();
    if (!handle)
        throw std::bad_alloc();
    // The request moves into the map before libcurl gets the address of its reply. Map entries do
    // not move, so that address holds until Poll erases the entry.
    Request& request = m_State->requests.emplace(handle, std::move(fresh)).first->second;

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    // libcurl must copy the body, as the encoded string is a temporary. Its length is found by the
    // terminating null, which works because a zero byte in a field is encoded as "%00".
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToReply);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.reply);
    curl_multi_add_handle(m_State->multi.get(), handle);
    return request.transfer;
}

void CurlTransport::Poll()
{
    if (m_State->requests.empty())
        return;

    CURLM* const multi = m_State->multi.get();
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining))
    {
        CURL* const handle = message->easy_handle;
        // The message is no longer valid once its handle is removed, so its result is used first.
        // Erasing comes last, because it destroys the handle.
        Finish(m_State->requests.at(handle), message->data.result);
        curl_multi_remove_handle(multi, handle);
        m_State->requests.erase(handle);
    }
}
} // namespace cobalt
