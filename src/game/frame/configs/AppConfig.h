#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace game {

/// What the game asks of the device.
class AppConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<AppConfig>& fields);

    int TargetFrameRate = 60;
    int ScreenSleepTimeout = -1; ///< -1 keeps the screen awake.
    bool AllowMultitouch = false;

    /// An http or https address, or the path of an HTML page of the content.
    std::string PrivacyPolicyAddress = "Pages/Privacy";
};

} // namespace game
