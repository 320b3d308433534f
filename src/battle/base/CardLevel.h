#pragma once

#include "core/Main.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"

namespace cobalt
{
/// The level of an upgrade card, as a number for the battle's formulas.
inline float CardLevel(int row)
{
    return static_cast<float>(Tables().Find_CAD_Table(row)->m_CurLevel);
}
} // namespace cobalt
