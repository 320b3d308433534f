/*
 * Places the active children in centred rows below the node and records the height that they fill.
 */
#include "engine/widgets/Grid.h"

namespace cobalt
{
void Grid::Reposition()
{
    const Vec2 step = m_CellSize + m_Gap;
    int count = 0;
    m_Height = 0;
    for (const auto& child : GetNode().Children())
    {
        if (!child->IsActive())
            continue;
        // With 3 columns the cells land at -1, 0 and 1; with 2, at -0.5 and 0.5.
        const float column = float(count % m_Columns) - float(m_Columns - 1) / 2;
        const float top = float(count / m_Columns) * step.y;
        child->SetPosition({column * step.x, -top - m_CellSize.y / 2});
        m_Height = top + m_CellSize.y;
        ++count;
    }
}
} // namespace cobalt
