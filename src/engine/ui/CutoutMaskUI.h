#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// An image with a hole in the shape of another, whatever that one's colour. It catches no taps within the hole's
/// rectangle.
class CutoutMaskUI final : public Image {
public:
    static void Describe(Fields<CutoutMaskUI>& fields);

    bool Covers(Vec2 screenPoint) const override;
    void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const override;

private:
    bool HasHole() const { return hole && hole->IsActiveAndEnabled(); }

    Ref<Image> hole;
};

} // namespace engine
