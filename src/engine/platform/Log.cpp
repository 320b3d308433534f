/*
 * Passes log lines, one at a time under a lock, to the installed sink or else to standard error,
 * and counts the errors apart from that lock.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace cobalt::Log
{
namespace
{
// The game has one thread, but the server logs from several.
std::mutex g_Mutex;
Sink g_Sink;
std::atomic<int> g_Errors = 0;

void Write(std::string_view text, bool isError)
{
    const std::lock_guard lock(g_Mutex);
    // The sink runs while the lock is held, so it must not log or call Redirect itself.
    if (g_Sink)
        g_Sink(text, isError);
    else
        std::fprintf(stderr, "%s%.*s\n", isError ? "error: " : "", static_cast<int>(text.size()), text.data());
}
} // namespace

void Line(std::string_view text)
{
    Write(text, false);
}

void Error(std::string_view text)
{
    ++g_Errors;
    Write(text, true);
}

int ErrorCount()
{
    return g_Errors;
}

Sink Redirect(Sink sink)
{
    const std::lock_guard lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}
} // namespace cobalt::Log
