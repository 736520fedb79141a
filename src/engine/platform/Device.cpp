#include "engine/platform/Device.h"

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace engine {

OperatingSystem HostDevice::GetOperatingSystem() const {
    return _driver != nullptr ? _driver->GetOperatingSystem() : OperatingSystem::Desktop;
}

void HostDevice::OpenWebPage(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        throw std::invalid_argument(fmt::format("'{}' is not the address of a web page", address));
    }
    if (_driver != nullptr) {
        _driver->OpenWebPage(address);
    }
}

void HostDevice::Vibrate(Vibration vibration) {
    if (_driver != nullptr) {
        _driver->Vibrate({Clamp01(vibration.amplitude), Clamp01(vibration.sharpness)});
    }
}

} // namespace engine
