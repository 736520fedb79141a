#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Ambient.h"

namespace engine {

enum class OperatingSystem { Desktop, Android, Ios };

/// One short pulse. Both values run from 0 to 1; a sharp pulse is a click, a dull one a thud.
struct Vibration {
    float amplitude = 1.0f;
    float sharpness = 0.5f;
};

/// Carries out what the game asks of the device: the window in the game, a recorder in tests.
class DeviceDriver {
public:
    virtual ~DeviceDriver() = default;

    virtual OperatingSystem GetOperatingSystem() const = 0;
    virtual void OpenWebPage(const std::string& address) = 0;
    virtual void Vibrate(Vibration vibration) = 0;
};

/// The phone or computer, as game code sees it. Without a driver it is a desktop on which requests do nothing.
class HostDevice {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    /// Null takes it away again.
    void SetDriver(DeviceDriver* driver) { _driver = driver; }

    OperatingSystem GetOperatingSystem() const;

    /// In the player's browser. Throws `std::invalid_argument` unless it is an http or https address, since the
    /// system would as readily open a file or start a program.
    void OpenWebPage(const std::string& address);

    /// The same for a page that the game ships. Throws `std::invalid_argument` unless it is an HTML file.
    void OpenLocalPage(const std::filesystem::path& page);

    void Vibrate(Vibration vibration);

    /// In seconds. No system lets a game choose the delay, so all but `kNeverSleep` leave it to the player's setting.
    int ScreenSleepTimeout() const { return _screenSleepTimeout; }
    void SetScreenSleepTimeout(int timeout) { _screenSleepTimeout = timeout; }

private:
    DeviceDriver* _driver = nullptr;
    int _screenSleepTimeout = kSystemSleepTimeout;
};

inline HostDevice& Device() {
    return Ambient<HostDevice>::Current();
}

} // namespace engine
