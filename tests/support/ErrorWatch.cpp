/*
 * Fails a test that leaves logged errors unclaimed. A listener, installed before the tests run,
 * redirects the log into two lists when a test starts and reports the errors still left when it
 * ends.
 */
#include "support/ErrorWatch.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <utility>

namespace cobalt
{
namespace
{
std::vector<std::string> g_Errors;
std::vector<std::string> g_Lines;

class ErrorWatch : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        g_Lines.clear();
        Log::Redirect([](std::string_view line, bool isError) { (isError ? g_Errors : g_Lines).emplace_back(line); });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        Log::Redirect({});
        constexpr size_t kMostShown = 10;
        const std::vector<std::string> errors = TakeErrors();
        for (size_t i = 0; i < std::min(errors.size(), kMostShown); ++i)
            ADD_FAILURE() << "unexpected error " << i + 1 << " of " << errors.size() << ": " << errors[i];
    }
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch); // The list owns it.
    return true;
}();
} // namespace

std::vector<std::string> TakeErrors()
{
    // Emptying the list while handing it over keeps one test's errors from failing the next.
    return std::exchange(g_Errors, {});
}

const std::vector<std::string>& LoggedLines()
{
    return g_Lines;
}
} // namespace cobalt
