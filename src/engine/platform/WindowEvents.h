#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Passes all that has happened to the window on to `Input()` and `App()`. `windowSize` is in the desktop's units,
/// which on a display of high density are larger than the pixels of `Screen()`.
void DeliverWindowEvents(Vec2Int windowSize);

} // namespace engine
