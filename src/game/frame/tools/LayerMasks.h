/*
 * Builds one single-layer mask at compile time for each of two engine layers.
 */
#pragma once

#include "engine/scene/Layer.h"

namespace game::LayerMasks {

inline constexpr auto Default = engine::LayerMask::Of(engine::kDefaultLayer);
inline constexpr auto Ui = engine::LayerMask::Of(engine::kUiLayer);

} // namespace game::LayerMasks
