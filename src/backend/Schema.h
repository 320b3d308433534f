#pragma once

#include <span>

namespace cobalt::backend
{
/// Step N takes a database from version N to N + 1. A released step is never edited: a change is a new step.
std::span<const char* const> SchemaSteps();
} // namespace cobalt::backend
