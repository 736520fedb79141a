#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"
#include "game/frame/tools/DestroyExtension.h"

namespace game {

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

} // namespace game
