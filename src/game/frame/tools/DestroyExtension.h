#pragma once

#include "engine/scene/Transform.h"

namespace game {

/// At the end of the frame.
void DestroyAllChildren(engine::Transform& transform);
void DestroyImmediateAllChildren(engine::Transform& transform);

} // namespace game
