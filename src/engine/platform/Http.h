#pragma once

#include <map>
#include <memory>
#include <string>

namespace cobalt
{
/// The fields of a form by name, not yet URL-encoded.
using HttpForm = std::map<std::string, std::string>;

/// The form as a POST body of type application/x-www-form-urlencoded: every byte but letters, digits and "-._~" as
/// "%XX", the pairs joined by "&".
std::string EncodeForm(const HttpForm& form);

/// One request, from its start to its reply or failure.
class HttpTransfer
{
public:
    bool IsDone() const { return m_Done; }

    void Succeed(std::string reply)
    {
        text = std::move(reply);
        m_Done = true;
    }

    void Fail(std::string reason)
    {
        error = std::move(reason);
        m_Done = true;
    }

    /// The body of the reply.
    std::string text;

    /// Why the transfer failed, in words for the player; empty unless it did.
    std::string error;

private:
    bool m_Done = false;
};

/// Carries forms to a server without ever making a frame wait.
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;

    /// Starts a post, which runs to its end whether or not the caller keeps the transfer.
    virtual std::shared_ptr<HttpTransfer> Post(const std::string& url, const HttpForm& form) = 0;

    /// Moves the transfers on; called once a frame. A transfer ends nowhere else.
    virtual void Poll() = 0;
};

/// The real network: HTTP and HTTPS only, with certificates checked. A status other than 2xx is a failure.
class CurlTransport final : public HttpTransport
{
public:
    CurlTransport();
    ~CurlTransport() override;

    std::shared_ptr<HttpTransfer> Post(const std::string& url, const HttpForm& form) override;
    void Poll() override;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
} // namespace cobalt
