/*
 * Lays children out in equal cells, filled row by row. ColumnCount decides the columns, and both
 * PreferredSize and ApplyLayout derive the rows from it, capping the columns at the number of
 * children so that a short row is measured and aligned without empty cells.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

int GridLayoutGroup::ColumnCount(int childCount) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return count;
    case GridConstraint::FixedRowCount:
        // Division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
        return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
        break;
    }
    const float width = rectTransform().width() - padding.Horizontal();
    const float pitch = cellSize.x + spacing.x;
    // Cells that do not advance would give a zero or negative divisor, so everything goes in one
    // row.
    if (pitch <= 0) return std::max(1, childCount);
    // n cells have only n - 1 gaps, hence the extra spacing: width 320, cells 100 and gaps 10 give
    // 330 / 110 = 3. The 0.001 keeps rounding from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / pitch)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // At least 1 even without children, as cols divides below.
    const int cols = std::min(ColumnCount(n), std::max(n, 1));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    auto extent = [](int cells, float cell, float gap) {
        return cells <= 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    return {padding.Horizontal() + extent(n == 0 ? 0 : cols, cellSize.x, spacing.x),
            padding.Vertical() + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int cols = std::min(ColumnCount(n), n);
    const int rows = (n + cols - 1) / cols;
    const Vector2 size = rectTransform().size();
    const float blockW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // The fraction shares out the space left after padding and block; it goes negative when the
    // block is too big, which shifts the start back unless the fraction is 0.
    const float left = padding.left + (size.x - padding.Horizontal() - blockW) * HorizontalFraction(childAlignment);
    const float top = padding.top + (size.y - padding.Vertical() - blockH) * VerticalFraction(childAlignment);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1, row 1.
        const int col = i % cols;
        const int row = i / cols;
        PlaceChild(*children[static_cast<std::size_t>(i)], left + static_cast<float>(col) * (cellSize.x + spacing.x),
                   top + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

} // namespace eng::ui
