/*
 * Checks and tidies what the game asks of the device before passing it to the driver. Both page
 * requests end in the driver's `OpenWebPage`, a local one after its path has become a file
 * address. Bad arguments throw even when no driver is set, so tests without one still notice them.
 */
#include "engine/platform/Device.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Percent-encodes each byte outside the plain set, so "my page.html" ends in "my%20page.html". The
// bytes are unsigned because `std::isalnum` is undefined for negative values.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(byte) != 0 || byte == '/' || byte == '.' || byte == '-' || byte == '_';
        address += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return address;
}

} // namespace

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

void HostDevice::OpenLocalPage(const std::filesystem::path& page) {
    if (page.extension() != ".html") {
        throw std::invalid_argument(fmt::format("'{}' is not a web page", page.string()));
    }
    if (_driver != nullptr) {
        _driver->OpenWebPage(FileAddress(page));
    }
}

void HostDevice::Vibrate(Vibration vibration) {
    if (_driver != nullptr) {
        _driver->Vibrate({Clamp01(vibration.amplitude), Clamp01(vibration.sharpness)});
    }
}

} // namespace engine
