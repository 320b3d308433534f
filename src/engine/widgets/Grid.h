#pragma once

#include "engine/scene/Node.h"

namespace cobalt
{
/// Lays its node's active children out in rows, in their order, hanging from the node and centred on it.
/// It does so by itself before every frame in which it is shown.
class Grid final : public Component
{
public:
    Grid(Vec2 cellSize, int columns, float gap) : m_CellSize(cellSize), m_Columns(columns), m_Gap(gap) {}

    Vec2 CellSize() const { return m_CellSize; }
    void Reposition();

    /// Of the rows as they were last laid out.
    float Height() const { return m_Height; }

private:
    void LateUpdate() override { Reposition(); }

    Vec2 m_CellSize;
    int m_Columns;
    float m_Gap;
    float m_Height = 0;
};
} // namespace cobalt
