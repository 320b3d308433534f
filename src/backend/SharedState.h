#pragma once

#include "backend/LoginKeyThrottle.h"
#include "backend/SourceLimits.h"

namespace cobalt::backend
{
/// What one server keeps in memory across requests, beside the database. Commands run on many threads at once, reads
/// beside each other and beside the writes, so each member guards itself with a lock of its own; none may rely on a
/// lock round the whole request, for there is none.
struct SharedState
{
    LoginKeyThrottle throttle;
    Allowances allowances;
    RefusalLog refusals;
    TransferCodeLocks transferCodeLocks;
};
} // namespace cobalt::backend
