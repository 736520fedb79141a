#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets its object's children in a line, in their order. They keep their own sizes unless told otherwise.
class LineLayout : public Layout {
public:
    static void Describe(Fields<LineLayout>& fields);

protected:
    explicit LineLayout(Axis along) : _along(along) {}

private:
    void Arrange() override;

    Edges padding;
    float spacing = 0.0f;

    /// Where the line stands in the room that is left over.
    Anchors align;

    /// Makes every child as broad as the line.
    bool stretch = false;

    Axis _along;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(kHorizontal) {}
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(kVertical) {}
};

} // namespace engine
