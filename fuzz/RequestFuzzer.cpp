// Requests through the whole server but for the network, on a throw-away folder. An input is the JSON text of a
// request, sealed here as the game seals it, in which "@ID@" and "@KEY@" stand for the account id and login key of a
// player who logged in at the start, so that the commands that need a login get past it. An input whose first byte is
// "!" goes as it stands, unsealed, and one whose first byte is "~" goes to the backup path.
//
// Every answer must be a refusal or a sealed reply of the documented form, and the server must read a request's text
// exactly as a full JSON reader reads it as a flat object of strings.

#include "backend/GameServer.h"
#include "backend/Protocol.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
using namespace cobalt;

/// Noon in UTC on Monday 5 January 2026. Each request moves the clock on, so that days end and pay their rewards.
constexpr int64_t kStartTime = 1767614400;
constexpr int64_t kSecondsPerRequest = 60;

[[noreturn]] void Fail(std::string_view what, std::string_view reply)
{
    std::fprintf(stderr, "%.*s: %.*s\n", int(what.size()), what.data(), int(reply.size()), reply.data());
    std::abort();
}

/// The opened reply, which must read "command?code&" and records that each end in "&".
std::string CheckReply(const backend::Response& response, std::string_view key)
{
    if (response.status != backend::Response::kOk)
    {
        if (response.status != 400 && response.status != 404)
            Fail("an unknown status", response.body);
        return {};
    }
    const std::optional<std::string> plain =
        Crypto::DecryptAesCbc(Crypto::DecodeBase64(response.body).value_or(""), key);
    if (!plain)
        Fail("a reply that does not open", response.body);
    const size_t headEnd = plain->find('&');
    const size_t codeStart = plain->find('?');
    if (headEnd == std::string::npos || codeStart == std::string::npos || codeStart > headEnd || plain->back() != '&')
        Fail("a reply of the wrong form", *plain);
    return *plain;
}

struct Server
{
    Server()
    {
        Log::Redirect([](std::string_view, bool) {});
        LogIn();
    }

    /// A login replaces the login key, and so does a reset: after either the player logs in again.
    void LogIn()
    {
        const nlohmann::json login{
            {"select", "login"}, {"GoogleID", "fuzz"}, {"UserNickName", "Fuzz"}, {"systemLanguage", "English"}};
        const std::string reply = CheckReply(server.Handle("/", Seal(login.dump())), server.Key());
        // login?1&field`field`…&: the account id is field 3 and the login key field 5.
        std::vector<std::string> fields(1);
        for (const char character : reply.substr(reply.find('&') + 1))
        {
            if (character == '`')
                fields.emplace_back();
            else if (character != '&')
                fields.back() += character;
        }
        if (!reply.starts_with("login?1&") || fields.size() < 6)
            Fail("the login failed", reply);
        accountId = fields[3];
        loginKey = fields[5];
    }

    std::string Seal(std::string_view plain) const
    {
        return Crypto::EncodeBase64(Crypto::EncryptAesCbc(plain, server.Key()));
    }

    int64_t now = kStartTime;
    Files::TemporaryFolder folder;
    backend::GameServer server{folder.Path(),
                               {.acceptTestPurchases = true, .durable = false, .clock = [this] { return now; }}};
    std::string accountId;
    std::string loginKey;
};

Server& TheServer()
{
    static Server* server = new Server;
    return *server;
}

/// Fails unless the server's reader of requests takes the text where a full JSON reader takes it as a flat object of
/// strings, with null for a missing key, and finds the same strings.
void CheckReading(std::string_view text)
{
    const std::optional<backend::Request> request = backend::Request::Read(text);
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    bool flat = object.is_object();
    if (flat)
    {
        for (const auto& entry : object.items())
            flat = flat && (entry.value().is_string() || entry.value().is_null());
    }
    if (flat != request.has_value())
        Fail(flat ? "a flat object was refused" : "a text that is no flat object was read", text);
    if (!flat)
        return;
    for (const auto& entry : object.items())
    {
        const std::string* read = request->Find(entry.key());
        const nlohmann::json& value = entry.value();
        if (value.is_null() ? read != nullptr : read == nullptr || *read != value.get<std::string>())
            Fail("a key was read otherwise", entry.key());
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TheServer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Server& server = TheServer();
    std::string text(reinterpret_cast<const char*>(data), size);
    const bool isRaw = text.starts_with('!');
    const bool isBackup = text.starts_with('~');
    if (isRaw || isBackup)
        text.erase(0, 1);
    ReplaceAll(text, "@ID@", server.accountId);
    ReplaceAll(text, "@KEY@", server.loginKey);

    if (!isRaw)
        CheckReading(text);

    server.now += kSecondsPerRequest;
    const backend::Response response =
        server.server.Handle(isBackup ? "/backup" : "/", isRaw ? text : server.Seal(text));
    const std::string reply = CheckReply(response, server.server.Key());
    if (reply.starts_with("login?1&") || reply.starts_with("resetdata?1&"))
        server.LogIn();
    return 0;
}
