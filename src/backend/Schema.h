#pragma once

#include <span>

namespace cobalt::backend
{
/// Step N takes a database from version N to N + 1. A released step is never edited: a change is a new step.
std::span<const char* const> SchemaSteps();

/// The same for PostgreSQL, whose first step makes at once all that SQLite's steps make. A step added to one list is
/// added to the other.
std::span<const char* const> PostgresSchemaSteps();
} // namespace cobalt::backend
