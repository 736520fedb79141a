/*
 * Converts colours between floats, bytes, hex text and HSV. Parse collects bytes for FromBytes,
 * and ToHex goes back through ToBytes, so text carries 8 bits a channel. FromHsv and ToHsv both
 * count the hue in six sectors from red.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha stays 255 when the text has no fourth pair.
    std::array<std::uint8_t, 4> rgba{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* first = text.data() + channel * digits;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, rgba[channel], 16).ptr != first + digits) {
            return std::nullopt;
        }
        if (digits == 1) {
            // Doubles the digit: 0xA becomes 0xAA.
            rgba[channel] *= 0x11;
        }
    }
    return FromBytes(rgba);
}

Color Color::FromBytes(std::array<std::uint8_t, 4> rgba) {
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    const float sector = (hsv.hue - std::floor(hsv.hue)) * 6.0f;
    const auto channel = [&](float offset) {
        // For pure green, hue 1/3, the sector is 2: red gets k = 1 and drops to 0, green gets k =
        // 5 and keeps the full value.
        const float k = std::fmod(offset + sector, 6.0f);
        return hsv.value * (1.0f - hsv.saturation * Clamp01(std::min(k, 4.0f - k)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys and black have no hue, and both divisions below would be by zero.
    if (chroma <= 0.0f || value <= 0.0f) {
        return {.value = value};
    }
    const float sector = value == r ? (g - b) / chroma : value == g ? 2.0f + (b - r) / chroma : 4.0f + (r - g) / chroma;
    // The sector is negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which
    // wraps to 5.5.
    return {.hue = (sector < 0.0f ? sector + 6.0f : sector) / 6.0f, .saturation = chroma / value, .value = value};
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(std::clamp(RoundHalfToEven(channel * 255.0f), 0, 255));
    };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}", fmt::join(ToBytes(), ""));
}

} // namespace engine
