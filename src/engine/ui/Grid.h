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

    Vec2 cell{0.0f};
    Vec2 spacing{0.0f};
    Edges padding;

    /// With 0, as many as there is room for.
    int columns = 0;

    /// Where the block of cells stands in the room that is left over.
    Anchors align = Anchors::At({0.5f, 1.0f});
};

} // namespace engine
