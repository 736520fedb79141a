#pragma once

#include "engine/core/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class RenderTexture;

/// An orthographic camera that looks along its object's forward axis.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera that draws the screen; empty if none is enabled.
    static Ref<Camera> Main();

    /// The width and height, in world units across the view, that show whatever the shape of the screen. One of the
    /// two fits exactly, and the other has room to spare on both sides.
    Vec2 ViewSize() const { return viewSize; }
    void SetViewSize(Vec2 size) { viewSize = size; }

    /// With one, the camera draws into it instead of onto the screen, and its "screen" is that texture.
    Ref<RenderTexture> TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = texture; }

    View GetView() const;

    /// A screen point is in pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 worldPoint) const { return GetView().ToScreen(worldPoint); }
    Vec3 ScreenToWorld(Vec3 screenPoint) const;

    Color Background() const { return background; }
    bool Sees(Layer layer) const { return layers.Contains(layer); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 viewSize{10.0f};
    Color background = kBlack;
    LayerMask layers = kAllLayers;

    Ref<RenderTexture> _targetTexture;
};

} // namespace engine
