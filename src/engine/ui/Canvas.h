#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// The root of a tree of UI elements, drawn over the world. Canvases do not nest.
///
/// It owns its rectangle's position, size and scale: it covers the screen, at the largest scale at which all of
/// `referenceSize` fits. A wider or taller screen therefore gives more room, never less.
class Canvas final : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Higher is in front. Among equals, the one enabled last is.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;

    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
    Vec2 referenceSize{1080.0f, 1920.0f};
};

} // namespace engine
