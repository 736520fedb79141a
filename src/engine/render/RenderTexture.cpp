#include "engine/render/RenderTexture.h"

#include <stdexcept>

namespace engine {

void RenderTexture::SetPixels(Bitmap bitmap) {
    if (bitmap.size != Size()) {
        throw std::invalid_argument("A render texture takes only pixels of its own size");
    }
    _bitmap = std::move(bitmap);
    ++_revision;
}

DrawList& RenderTexture::BeginScene() {
    // A bitmap begins with its top row, and what GL draws with its bottom row.
    _texture.onSheet = kUnitRect;
    return _scene.emplace();
}

void RenderTexture::ForEachPatchSince(int /*revision*/, const PatchVisitor& visit) const {
    if (_bitmap.pixels.empty()) {
        visit(Vec2Int(0), Bitmap::Blank(Size()));
    } else {
        visit(Vec2Int(0), _bitmap);
    }
}

} // namespace engine
