#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture that changes: a video or a camera draws into it, and a raw image shows it. It starts out transparent.
/// Whoever makes it owns it, and releases it by destroying it; the others hold a `Ref`.
class RenderTexture final : public Sheet {
public:
    /// At least one pixel a side.
    explicit RenderTexture(Vec2Int size) : Sheet(glm::max(size, 1), std::nullopt) {}

    TextureRegion Region() const { return {&_texture}; }

    /// Throws `std::invalid_argument` for a bitmap of another size.
    void SetPixels(Bitmap bitmap);

    /// What was last set; empty before that.
    const Bitmap& Pixels() const { return _bitmap; }

    /// An empty list for a camera to fill, which is the picture from now on.
    DrawList& BeginScene();
    const DrawList* Scene() const override { return _scene ? &*_scene : nullptr; }

    DetailLayout Details() const override { return {.sheetSize = Size(), .levels = 1}; }
    int Revision() const override { return _revision; }
    void ForEachPatchSince(int revision, const PatchVisitor& visit) const override;

private:
    Texture _texture{.sheet = this, .onSheet = {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    Bitmap _bitmap;
    std::optional<DrawList> _scene;
    int _revision = 1;
};

} // namespace engine
