/*
 * Returns free heap memory to the system through glibc's malloc_trim.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace cobalt
{

void ReleaseUnusedMemory()
{
    malloc_trim(0);
}

} // namespace cobalt
