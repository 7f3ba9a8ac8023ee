/*
 * Measures and places children in a grid of equal cells. The two Calculate methods report the size
 * the grid wants; SetCellsAlongAxis then sizes the children in the horizontal pass and positions
 * them in the vertical one. The row count of a flexible grid depends on the current width, so the
 * width must be settled before the vertical calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Division rounded up, for non-negative a: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows. A
// divisor of 0 or less gives 0.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass runs before the children are counted.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, std::max(1, constraintCount));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each column counts one spacing, and the last has none after it, so one is taken off: 3
    // columns of 100 with spacing 10 and no padding take 330 - 10 = 320.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, std::max(1, constraintCount));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = std::max(1, constraintCount);
    } else {
        const float width = rectTransform()->size().x;
        // Spacing is added to the width because the last cell needs none. The 0.001 keeps rounding
        // error from dropping a column that fits exactly: 320 wide with cells of 100 and spacing
        // 10 gives 330.001 / 110, so 3 columns.
        const int cellCountX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                              (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    const float minSpace = static_cast<float>(padding.vertical()) +
                           (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    // The horizontal pass only sizes the cells; the vertical pass places them, knowing both sizes.
    if (axis == 0) {
        for (RectTransform* child : kids) {
            // Both anchors sit on the parent's top left corner, so sizeDelta is the child's full
            // size.
            child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const glm::vec2 size = rectTransform()->size();
    const int n = static_cast<int>(kids.size());
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        cellCountY = std::max(1, CeilDiv(n, cellCountX));
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        cellCountX = std::max(1, CeilDiv(n, cellCountY));
    } else {
        // With no positive step from cell to cell, any number fits; the large count stands for
        // that, avoids the division and is clamped to the child count below.
        if (cellSize.x + spacing.x <= 0)
            cellCountX = 1 << 20;
        else
            cellCountX = std::max(
                1, static_cast<int>(
                       std::floor((size.x - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                  (cellSize.x + spacing.x))));
        if (cellSize.y + spacing.y <= 0)
            cellCountY = 1 << 20;
        else
            cellCountY = std::max(
                1, static_cast<int>(
                       std::floor((size.y - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                  (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: odd values are the right side, values from 2 up are the lower
    // side. LowerLeft is 2, giving cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment and mirroring ignore empty tracks: 3 children
        // where 5 columns fit make a block 3 wide and 1 high. max(1, n) keeps the clamp range
        // valid with no children.
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, n));
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, n));
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    // The size of the occupied block without padding, with one spacing fewer than there are cells.
    const glm::vec2 required(static_cast<float>(actualCellCountX) * cellSize.x +
                                 static_cast<float>(actualCellCountX - 1) * spacing.x,
                             static_cast<float>(actualCellCountY) * cellSize.y +
                                 static_cast<float>(actualCellCountY - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        // With 3 cells per main axis, child 5 lands at column 2, row 1 when filling horizontally,
        // and at column 1, row 2 when filling vertically.
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block: of 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
