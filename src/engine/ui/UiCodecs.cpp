/*
 * Reads anchors and edges from the short forms that data files may use. Lists of two or four
 * numbers share ReadTwoCorners(), while a preset's name is looked up in a table and a map of sides
 * goes through a helper type. FindMissingRect() is the rule that components can hand to their
 * field checks.
 */
#include "engine/ui/UiCodecs.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Each value is an index into `kPresets`, so a new entry must go at the same place in both.
enum class Preset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    TopEdge,
    MiddleRow,
    BottomEdge,
    LeftEdge,
    MiddleColumn,
    RightEdge
};

/// In the order of `Preset`.
constexpr std::array<Anchors, 16> kPresets{{
    Anchors::At({0.0f, 1.0f}),
    Anchors::At({0.5f, 1.0f}),
    Anchors::At({1.0f, 1.0f}),
    Anchors::At({0.0f, 0.5f}),
    Anchors::At({0.5f, 0.5f}),
    Anchors::At({1.0f, 0.5f}),
    Anchors::At({0.0f, 0.0f}),
    Anchors::At({0.5f, 0.0f}),
    Anchors::At({1.0f, 0.0f}),
    {{0.0f, 0.0f}, {1.0f, 1.0f}},
    {{0.0f, 1.0f}, {1.0f, 1.0f}},
    {{0.0f, 0.5f}, {1.0f, 0.5f}},
    {{0.0f, 0.0f}, {1.0f, 0.0f}},
    {{0.0f, 0.0f}, {0.0f, 1.0f}},
    {{0.5f, 0.0f}, {0.5f, 1.0f}},
    {{1.0f, 0.0f}, {1.0f, 1.0f}},
}};

// Gives the sides names for the map form, leaving the codec of Edges itself free to read the other
// forms without calling itself.
struct NamedEdges : Edges {
    static void Describe(Fields<NamedEdges>& fields) {
        fields.Add("left", &Edges::left);
        fields.Add("bottom", &Edges::bottom);
        fields.Add("right", &Edges::right);
        fields.Add("top", &Edges::top);
    }
};

/// Four numbers, or two that stand for both halves.
Vec4 ReadTwoCorners(const DataNode& node, const ReadContext& context) {
    if (node.items.size() == 2) {
        // For anchors, [0.5, 1] becomes (0.5, 1, 0.5, 1), a single point. For edges, [10, 20]
        // becomes 10 left and right, 20 bottom and top.
        const auto both = ReadValue<Vec2>(node, context);
        return {both, both};
    }
    return ReadValue<Vec4>(node, context);
}

} // namespace

void Codec<Anchors>::Read(Anchors& value, const DataNode& node, const ReadContext& context) {
    // Anything but a list is taken as a preset's name.
    if (!node.IsList()) {
        value = kPresets.at(static_cast<std::size_t>(ReadValue<Preset>(node, context)));
        return;
    }
    const Vec4 corners = ReadTwoCorners(node, context);
    // x and y hold the minimum, z and w the maximum. Equal values pass, since a point or a line is
    // a valid anchor.
    if (corners.x > corners.z || corners.y > corners.w) {
        context.Fail(node, "the minimum lies beyond the maximum");
    }
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Codec<Edges>::Read(Edges& value, const DataNode& node, const ReadContext& context) {
    if (node.IsMap()) {
        value = ReadValue<NamedEdges>(node, context);
        return;
    }
    const Vec4 sides = ReadTwoCorners(node, context);
    value = {sides.x, sides.y, sides.z, sides.w};
}

std::string FindMissingRect(const Component& component) {
    return AsRect(component.GetTransform()) == nullptr ? "its object needs a 'rect'" : "";
}

} // namespace engine
