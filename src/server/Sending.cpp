/*
 * Holds the waiting, sealing and time-out rules for requests to the server; PostSealed puts the
 * command first, under "select", and the sealed whole into one form field.
 */
#include "server/Sending.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "server/AES256.h"
#include "server/Messages.h"

namespace cobalt
{
namespace
{
constexpr double kRetrySeconds = 0.1;
constexpr double kTimeOutSeconds = 10;
} // namespace

Wait RetryPause()
{
    // The due time is fixed once, when the pause begins; quitting or pausing ends the wait early.
    return WaitUntil([due = Time::Now() + kRetrySeconds - Time::kTolerance] {
        const Application& application = Application::Current();
        return Time::Now() >= due || application.IsQuitting() || application.IsPaused();
    });
}

std::shared_ptr<HttpTransfer> PostSealed(const std::string& url, const std::string& command, const TextDictionary& keys)
{
    TextDictionary request = Joined({{"select", command}}, keys);
    return Application::Current().platform.http->Post(url, {{"data", AES256::GetEncryptString(request)}});
}

bool HasTimedOut(double sentAt)
{
    return Time::Now() - sentAt > kTimeOutSeconds;
}
} // namespace cobalt
