#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets its object's children in cells of one size, row by row from the top left.
class Grid final : public Layout {
public:
    static void Describe(Fields<Grid>& fields);

private:
    void Arrange() override;

    int ColumnCount() const;
    Vec2 CellSize(Vec2 cellCount) const;

    Vec2 cell{0.0f};

    /// With it, the cells grow as far as that to fill the object's parent.
    std::optional<Vec2> maxCell;
    Vec2 spacing{0.0f};
    Edges padding;

    /// With 0, as many as there is room for.
    int columns = 0;

    /// Where the block of cells stands in the room that is left over.
    Anchors align = Anchors::At({0.5f, 1.0f});
};

} // namespace engine
