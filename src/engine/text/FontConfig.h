#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/RichText.h"

namespace engine {

class Sprite;

/// A picture that a text shows with a `<sprite>` tag.
struct InlineSprite {
    static void Describe(Fields<InlineSprite>& fields);

    std::string name;
    const Sprite* sprite = nullptr;
};

/// What all text is set in. Lengths are in ems.
class FontConfig final : public Asset {
public:
    static constexpr auto kPath = "Fonts/FontConfig";

    static void Describe(Fields<FontConfig>& fields);

    /// Null for an unknown name or index.
    const Sprite* FindSprite(const SpriteKey& key) const;

    std::string fontFile;
    std::string fallbackFile; ///< For the characters that the first font lacks.
    float lineHeight = 1.2f;
    float letterSpacing = 0.0f;
    float spriteHeight = 1.0f;
    std::vector<InlineSprite> sprites;
};

} // namespace engine
