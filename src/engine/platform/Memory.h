#pragma once

namespace cobalt
{

/// Hands freed memory back to the system. It may take some milliseconds, so it belongs behind a loading screen.
void ReleaseUnusedMemory();

} // namespace cobalt
