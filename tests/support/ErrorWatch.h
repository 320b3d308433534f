#pragma once

#include <string>
#include <vector>

namespace cobalt
{
/// Every test fails that ends with a logged error. A test that expects errors takes them with this, and checks them.
std::vector<std::string> TakeErrors();

/// The plain lines logged so far in this test.
const std::vector<std::string>& LoggedLines();
} // namespace cobalt
