#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Hue as a fraction of a turn from red; saturation and value from 0 to 1.
struct Hsv {
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};

/// An sRGB colour with straight alpha, nominally from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#RGB", "#RRGGBB" and "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromBytes(std::array<std::uint8_t, 4> rgba);

    /// A value above 1 is not clamped.
    static Color FromHsv(Hsv hsv, float alpha = 1.0f);

    Hsv ToHsv() const;

    /// Each channel rounded half to even and clamped.
    std::array<std::uint8_t, 4> ToBytes() const;

    /// "RRGGBBAA" in upper case.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
