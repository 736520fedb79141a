#pragma once

#include <optional>

#include "engine/core/Ambient.h"
#include "engine/text/FontConfig.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The fonts that `FontConfig` names, each opened when it is first needed. A missing or damaged one is a `DataError`.
class FontLibrary {
public:
    const FontConfig& Config();

    /// Start-up calls this, so that a missing font stops the game before its first screen.
    const Typeface& Primary();

    /// The first font that has the character, or else the primary one for its "missing" box.
    const Typeface& TypefaceFor(char32_t code);

private:
    const FontConfig* _config = nullptr;
    std::optional<Typeface> _primary;
    std::optional<Typeface> _fallback;
};

inline FontLibrary& Fonts() {
    return Ambient<FontLibrary>::Current();
}

} // namespace engine
