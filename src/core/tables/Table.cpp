/*
 * Keeps the building of the out-of-range message out of the Table template, whatever its row type.
 */
#include "core/tables/Table.h"

#include "engine/platform/Format.h"

#include <stdexcept>

namespace cobalt
{
void ThrowOutsideTable(std::string_view name, int64_t slot, int size)
{
    throw std::out_of_range(Format("slot {0} is outside {1}, which has {2}", slot, name, size));
}
} // namespace cobalt
