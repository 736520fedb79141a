#pragma once

#include "engine/ui/UserInterface.h"

// The two walks over a canvas. They are each other's mirror: what is drawn last is hit first.

namespace engine {

void DrawTree(const Transform& root, DrawList& list);
UiHit HitTestTree(Transform& root, Vec2 screenPoint);

} // namespace engine
