#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/Anchors.h"

namespace engine {

/// A preset's name, a point `[x, y]`, or `[minX, minY, maxX, maxY]`.
template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const DataNode& node, const ReadContext& context);
};

/// One number, `[horizontal, vertical]`, `[left, bottom, right, top]`, or a map of the sides that are not 0.
template <>
struct Codec<Edges> {
    static void Read(Edges& value, const DataNode& node, const ReadContext& context);
};

/// A rule for `Fields::Check`, for components that only work on an object with a `rect`.
std::string FindMissingRect(const Component& component);

} // namespace engine
