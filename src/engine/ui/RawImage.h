#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows what a camera or a video draws. Without a texture it shows nothing.
class RawImage final : public Graphic {
public:
    RawImage() { SetCatchesHits(true); }

    Ref<RenderTexture> GetTexture() const { return _texture; }
    void SetTexture(Ref<RenderTexture> texture) { _texture = texture; }

    void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const override;

private:
    Ref<RenderTexture> _texture;
};

} // namespace engine
