/*
 * Carries out device requests through SDL. A driver registers itself with `Device()` on
 * construction and clears that entry on destruction, so requests reach it only in between. A page
 * that cannot be opened is logged rather than thrown, and a missing motor makes vibration do
 * nothing.
 */
#include "engine/platform/SystemDriver.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

/// The first vibration motor, if there is one.
class SystemDriver::Motor {
public:
    Motor() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            _haptic.reset(SDL_HapticOpen(0));
        }
        // A device that cannot rumble is closed again, so a non-null `_haptic` is ready to play.
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) {
            _haptic.reset();
        }
    }

    /// A motor has only one pitch, so a sharper pulse is a shorter one.
    void Play(Vibration vibration) {
        constexpr float kDullMilliseconds = 60.0f;
        constexpr float kSharpMilliseconds = 15.0f;
        if (_haptic) {
            // Sharpness 0 lasts 60 ms, 0.2 lasts 51 and 1 lasts 15.
            const float length = Lerp(kDullMilliseconds, kSharpMilliseconds, vibration.sharpness);
            SDL_HapticRumblePlay(_haptic.get(), vibration.amplitude, RoundHalfToEven(length));
        }
    }

private:
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _haptic{nullptr, SDL_HapticClose};
};

SystemDriver::SystemDriver() {
    Device().SetDriver(this);
}

SystemDriver::~SystemDriver() {
    Device().SetDriver(nullptr);
}

OperatingSystem SystemDriver::GetOperatingSystem() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") {
        return OperatingSystem::Android;
    }
    return name == "iOS" ? OperatingSystem::Ios : OperatingSystem::Desktop;
}

void SystemDriver::OpenWebPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log().Error("Cannot open {}: {}", address, SDL_GetError());
    }
}

void SystemDriver::Vibrate(Vibration vibration) {
    // The object is kept even if it found no motor, so the slow search happens once.
    if (!_motor) {
        _motor = std::make_unique<Motor>();
    }
    _motor->Play(vibration);
}

std::filesystem::path UserDataFolder(const std::string& gameName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", gameName.c_str()), SDL_free);
    if (!folder) {
        throw std::runtime_error(fmt::format("There is no folder to keep the game in ({})", SDL_GetError()));
    }
    // The path copies the text before `folder` frees it.
    return folder.get();
}

} // namespace engine
