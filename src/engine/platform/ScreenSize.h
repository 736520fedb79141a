#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Reads the "540x960" of a command line. Throws `std::invalid_argument` for anything else, and for a size that no
/// screen has.
Vec2Int ParseScreenSize(std::string_view text);

} // namespace engine
