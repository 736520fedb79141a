#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}

namespace game {

/// At the end of the frame.
void DestroyAllChildren(engine::Transform& transform);
void DestroyImmediateAllChildren(engine::Transform& transform);

inline void RemoveChildren(engine::Transform& transform) {
    DestroyAllChildren(transform);
}

inline void RemoveChildrenImmediate(engine::Transform& transform) {
    DestroyImmediateAllChildren(transform);
}

void SetAllActive(std::span<const engine::Ref<engine::GameObject>> objects, bool isActive);

/// Of its object and all below it.
void SetLayer(engine::Transform& transform, engine::Layer layer);

/// Adds the names that are not there yet. Of two namesakes the one nearer to `transform` wins.
void FillChildrenNames(engine::Transform& transform, std::map<std::string, engine::Ref<engine::Transform>>& dictionary);

/// "Root/Child/Leaf(Clone)": the ancestors are named without their "(Clone)".
std::string GetFullPath(const engine::Transform& transform);

/// Whether all four of its corners lie within the other on the screen.
bool IsInsideRect(const engine::RectTransform& rectTransform, const engine::RectTransform& otherRectTransform);

} // namespace game
