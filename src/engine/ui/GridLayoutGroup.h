#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of cellSize, row by row from the top-left, `spacing` apart. The column count is
// constraintCount (FixedColumnCount), follows from the row count (FixedRowCount), or is as many as fit the
// width (Flexible, at least one). The block of cells is aligned by childAlignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    std::string_view TypeName() const override { return "GridLayoutGroup"; }
    void ApplyLayout() override;
    Vector2 PreferredSize() const override;

    // The column count for a number of children at the current width.
    int ColumnCount(int childCount) const;
};

} // namespace eng::ui
