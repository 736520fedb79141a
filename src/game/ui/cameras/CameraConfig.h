/*
 * Declares an asset that holds templates of camera handlers, so that the set of cameras is data
 * rather than code.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "game/ui/cameras/CameraHandler.h"

namespace game {

/// The cameras that start-up creates.
class CameraConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<CameraConfig>& fields);

    std::vector<engine::Template<CameraHandler>> CameraHandlerPrefabs;
};

} // namespace game
