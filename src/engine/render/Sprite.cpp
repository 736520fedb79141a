/*
 * Builds a sprite from a drawing, which supplies every measure.
 */
#include "engine/render/Sprite.h"

#include "engine/art/Drawing.h"
#include "engine/render/Atlas.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::FromFile(const AssetFile& file) {
    const Drawing drawing = Drawing::Read(file);
    auto sprite = std::make_unique<Sprite>();
    // The region only points at the atlas's texture, which must therefore outlive the sprite.
    sprite->_region = {&Atlas().Find(drawing)};
    sprite->_size = drawing.size;
    sprite->_pivot = drawing.pivot;
    sprite->_border = drawing.border;
    sprite->_pixelsPerUnit = drawing.pixelsPerUnit;
    return sprite;
}

} // namespace engine
