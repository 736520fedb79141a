/*
 * Declares how the font settings are read and checked, and looks up the pictures that a text shows
 * inline.
 */
#include "engine/text/FontConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

bool IsFile(const std::string& path) {
    // With an error code to fill, the query returns false for a path it cannot read instead of
    // throwing.
    std::error_code unreachable;
    return std::filesystem::is_regular_file(path, unreachable);
}

} // namespace

void InlineSprite::Describe(Fields<InlineSprite>& fields) {
    fields.Add("name", &InlineSprite::name).NotEmpty();
    fields.Add("sprite", &InlineSprite::sprite);
}

void FontConfig::Describe(Fields<FontConfig>& fields) {
    fields.Add("fontFile", &FontConfig::fontFile).Required().Check(IsFile, "this font is not installed");
    fields.Add("fallbackFile", &FontConfig::fallbackFile).Required().Check(IsFile, "this font is not installed");
    fields.Add("lineHeight", &FontConfig::lineHeight).Above(0.0f);
    fields.Add("letterSpacing", &FontConfig::letterSpacing);
    fields.Add("spriteHeight", &FontConfig::spriteHeight).Above(0.0f);
    fields.Add("sprites", &FontConfig::sprites);
}

const Sprite* FontConfig::FindSprite(const SpriteKey& key) const {
    if (const int* index = std::get_if<int>(&key)) {
        // `std::ssize` is signed, so the comparison with an `int` index is sound: of three
        // sprites, 0 to 2 are found, -1 and 3 give null.
        return *index >= 0 && *index < std::ssize(sprites) ? sprites[*index].sprite : nullptr;
    }
    // If two sprites share a name, the first is found.
    const auto found = std::ranges::find(sprites, std::get<std::string>(key), &InlineSprite::name);
    return found != sprites.end() ? found->sprite : nullptr;
}

} // namespace engine
