#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The platform log: plain lines on standard error, and a count of those that were errors.
namespace cobalt::Log
{
void Line(std::string_view text);

/// Logs and counts a fault. A test in which an unexpected one is counted fails.
void Error(std::string_view text);
int ErrorCount();

using Sink = std::function<void(std::string_view line, bool isError)>;

/// Sends the lines elsewhere (an empty sink: back to standard error) and returns the sink that had them.
Sink Redirect(Sink sink);
} // namespace cobalt::Log

namespace cobalt
{
/// Runs one step of the game. An exception ends that step alone, and is logged and counted.
template <class Step>
void Guarded(Step&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
    }
}
} // namespace cobalt
