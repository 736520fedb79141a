/*
 * Lays children out in equal cells. Arrange settles the number of columns, then the cell size,
 * then fits its own rectangle to the block before it places the items in it.
 */
#include "engine/ui/Grid.h"

#include "engine/core/Rect.h"
#include "engine/ui/UiCodecs.h"

namespace engine {

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<Layout>();
    fields.Add("cell", &Grid::cell).Required().Check(HasArea, "must be above 0");
    fields.Add("maxCell", &Grid::maxCell);
    fields.Add("spacing", &Grid::spacing);
    fields.Add("padding", &Grid::padding);
    fields.Add("columns", &Grid::columns).AtLeast(0);
    fields.Add("align", &Grid::align);
}

void Grid::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    // At least 1, as it is a divisor below, even with no items or no room for one cell.
    const int perRow = std::max(std::min(ColumnCount(), count), 1);
    // Rows are rounded up: 7 items at 3 per row give 6 / 3 + 1 = 3.
    const Vec2 cellCount(perRow, std::max(count - 1, 0) / perRow + 1);
    const Vec2 size = CellSize(cellCount);
    const Vec2 pitch = size + spacing;
    // Each cell brings a spacing along, so the last one is taken off again.
    const Vec2 block = count > 0 ? cellCount * pitch - spacing : Vec2(0.0f);
    FitTo(kHorizontal, block.x + padding.Total().x);
    FitTo(kVertical, block.y + padding.Total().y);

    const Rect room = padding.Shrink(RectOf(*this).LocalRect());
    // The low corner of the top left cell; later rows go down from it.
    const Vec2 first = room.min + (room.Size() - block) * align.Center() + Vec2(0.0f, block.y - size.y);
    for (int i = 0; RectTransform * item : items) {
        item->PlaceAt(Rect::FromSize(first + Vec2(i % perRow, -(i / perRow)) * pitch, size));
        ++i;
    }
}

Vec2 Grid::CellSize(Vec2 cellCount) const {
    if (!maxCell) {
        return cell;
    }
    const Vec2 room = RectOf(*GetTransform().Parent()).Size() - padding.Total();
    // A room of 620 with 3 columns and spacing 10 gives 630 / 3 - 10 = 200. The outer max lets
    // cell win over maxCell.
    return glm::max(cell, glm::min((room + spacing) / cellCount - spacing, *maxCell));
}

int Grid::ColumnCount() const {
    // The slack keeps a row that fits exactly from losing a cell to the rounding of the canvas's scale.
    constexpr float kSlack = 0.01f;
    const float width = RectOf(*this).Size().x - padding.Total().x + kSlack;
    // One spacing is added because the last cell needs none: 320 holds (320 + 10) / 110 = 3 cells
    // of 100.
    return columns > 0 ? columns : FloorToInt((width + spacing.x) / (cell.x + spacing.x));
}

} // namespace engine
