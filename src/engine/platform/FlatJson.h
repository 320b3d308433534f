#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cobalt
{
/// Named texts in the order in which they were added. An entry may have no value.
using TextDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// One JSON object of strings (null for an entry without a value), in order, in plain ASCII and without white space.
std::string WriteFlatJson(const TextDictionary& dictionary);
} // namespace cobalt
