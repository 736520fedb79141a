#pragma once

#include "engine/input/Screen.h"
#include "engine/platform/Device.h"

/// What kind of device and screen the game runs on.
namespace game::PlatformUtils {

inline bool IsAndroid() {
    return engine::Device().GetOperatingSystem() == engine::OperatingSystem::Android;
}

inline bool IsIos() {
    return engine::Device().GetOperatingSystem() == engine::OperatingSystem::Ios;
}

inline bool IsMobile() {
    return IsAndroid() || IsIos();
}

inline bool IsPortraitOrientation() {
    return engine::Screen().Size().y >= engine::Screen().Size().x;
}

/// Whether the screen is as squat as a tablet's.
inline bool IsIpadResolution() {
    const engine::Vec2 size = engine::Screen().Size();
    return size.y / size.x < 1.6f;
}

} // namespace game::PlatformUtils
