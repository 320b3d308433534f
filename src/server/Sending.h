#pragma once

// The steps that the main and the backup client share.

#include "engine/platform/FlatJson.h"
#include "engine/platform/Http.h"
#include "engine/scene/Task.h"

namespace cobalt
{
/// The pause before a request looks again at a client that is busy: 0.1 s of game time. An application that is going
/// away does not wait for the game's clock, which may be standing still.
Wait RetryPause();

/// Seals the request and posts it.
std::shared_ptr<HttpTransfer> PostSealed(const std::string& url, const std::string& command,
                                         const TextDictionary& keys);

/// Whether a request sent at that time of the game clock has had its ten seconds.
bool HasTimedOut(double sentAt);
} // namespace cobalt
