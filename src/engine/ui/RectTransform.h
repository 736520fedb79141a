#pragma once

#include <array>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Anchors.h"

namespace engine {

/// The transform of a UI element: a rectangle hung between anchors in its parent's rectangle, in canvas units.
/// Below a canvas, its world position is the screen position of its pivot in pixels.
///
/// It follows its parent at once. Only what a `Layout` decides waits for the end of the frame.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Of the pivot, from the place that the anchors and margins give it.
    Vec2 AnchoredPosition() const { return Offset(); }
    void SetAnchoredPosition(Vec2 anchoredPosition) { SetOffset(Vec3(anchoredPosition, Offset().z)); }

    /// The size along an axis that does not stretch; along one that does, what is added to the stretched size.
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const;
    void SetSize(Vec2 newSize);
    void SetSize(Axis axis, float length);

    const Anchors& GetAnchors() const { return anchor; }

    /// Keeps the pivot, the anchored position and the size delta.
    void SetAnchors(const Anchors& anchors);

    /// What it turns and scales about, as fractions of its size. Unless it is set, the middle of the anchors.
    Vec2 Pivot() const { return pivot.value_or(anchor.Center()); }
    void SetPivot(Vec2 newPivot);

    /// Makes it cover `area` of its parent's space, hanging from the parent's top left corner.
    void PlaceAt(const Rect& area);

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The smallest upright rectangle of the screen that holds it.
    Rect ScreenRect() const;

    Vec2 ScreenToLocal(Vec2 screenPoint) const { return InverseTransformPoint(Vec3(screenPoint, 0.0f)); }

    /// False for every point while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 screenPoint, const Edges& padding = {}) const;

    /// Has the layouts of this object and of its parent arranged again.
    void InvalidateLayout();

    /// Goes up whenever something changes that a layout on this object depends on, apart from a stretched size.
    unsigned LayoutRevision() const { return _layoutRevision; }

private:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnChildrenChanged() override { ++_layoutRevision; }
    Vec3 Origin() const override;

    RectTransform* ParentRect() const;

    /// The part of the parent's space between the anchors, less the margins.
    Rect AnchorArea() const;

    Anchors anchor;
    std::optional<Vec2> pivot;
    Vec2 size{0.0f};
    Edges margin;

    unsigned _layoutRevision = 0;
};

/// Null for a plain transform.
RectTransform* AsRect(Transform& transform);
const RectTransform* AsRect(const Transform& transform);

/// The rectangle of the component's object. Throws `std::logic_error` if it has a plain transform.
RectTransform& RectOf(Component& component);
const RectTransform& RectOf(const Component& component);

} // namespace engine
