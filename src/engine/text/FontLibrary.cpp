/*
 * Opens the configured fonts on demand, keeps them, and picks one for each character.
 */
#include "engine/text/FontLibrary.h"

#include "engine/assets/AssetStore.h"

namespace engine {

const FontConfig& FontLibrary::Config() {
    if (_config == nullptr) {
        _config = &Assets().Load<FontConfig>(FontConfig::kPath);
    }
    return *_config;
}

const Typeface& FontLibrary::Primary() {
    return _primary ? *_primary : _primary.emplace(Config().fontFile);
}

const Typeface& FontLibrary::TypefaceFor(char32_t code) {
    if (Primary().HasGlyph(code)) {
        return Primary();
    }
    // Reached only for a character that the primary font lacks, so the fallback file stays
    // unopened until then.
    const Typeface& fallback = _fallback ? *_fallback : _fallback.emplace(Config().fallbackFile);
    return fallback.HasGlyph(code) ? fallback : Primary();
}

} // namespace engine
