/*
 * Draws the texture's region over its whole rectangle, tinted with its own colour times the
 * inherited one.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"

namespace engine {

void RawImage::Draw(DrawList& list, const Mat4& toScreen, Color inherited) const {
    if (_texture) {
        list.AddQuad(toScreen, GetRect().LocalRect(), _texture->Region(), {.tint = GetColor() * inherited});
    }
}

} // namespace engine
