#pragma once

#include "game/ui/windows/Window.h"

namespace game {

/// Covers the screen from start-up until the lobby or the first battle is ready.
class SceneLoadingWindow final : public Window {};

} // namespace game
