#pragma once

#include "backend/SourceLimits.h"

namespace cobalt::backend
{
/// What one server keeps in memory across requests, beside the database. Commands run on many threads at once, reads
/// beside each other and beside the writes, so each member guards itself with a lock of its own; none may rely on a
/// lock round the whole request, for there is none. Whatever several servers on one database must agree on, such as
/// the throttle of login keys and the limits, is kept in the database instead.
struct SharedState
{
    RefusalLog refusals;
};
} // namespace cobalt::backend
