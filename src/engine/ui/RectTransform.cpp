/*
 * Derives a rectangle from its parent's on demand: `AnchorArea` gives the space between the
 * anchors, `Size` adds the size delta, and `LocalRect` lays the result around the pivot. No
 * derived size is stored, so a change in the parent shows at the next read. Setters that affect
 * layout raise revision counters here and in the parent, which is how `Layout` notices them.
 */
#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include "engine/ui/UiCodecs.h"

namespace engine {
namespace {

template <class MaybeConstTransform>
auto& RequireRect(MaybeConstTransform& transform) {
    auto* rect = AsRect(transform);
    if (rect == nullptr) {
        throw std::logic_error(fmt::format("'{}' has no rectangle", transform.Object().Name()));
    }
    return *rect;
}

} // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::anchor);
    fields.Add("pivot", &RectTransform::pivot);
    fields.Add("size", &RectTransform::size);
    fields.Add("margin", &RectTransform::margin);
    fields.Add("position", &RectTransform::position).WrittenAs<Vec2>([](Vec2 xy) { return Vec3(xy, 0.0f); });
    fields.Add("rotation", &RectTransform::rotation).WrittenAs<float>([](float z) { return FromEuler(kForward * z); });
    fields.Add("scale", &RectTransform::scale).WrittenAs<Vec2>([](Vec2 xy) { return Vec3(xy, 1.0f); });
    fields.AddProperty("anchoredPosition", &RectTransform::SetAnchoredPosition);
    fields.AddProperty("size", &RectTransform::SetSizeDelta);
    fields.Inherit<Transform>();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // Setting an equal size must not raise the revision, or layouts that fit themselves would keep
    // making each other stale.
    if (std::exchange(size, sizeDelta) != sizeDelta) {
        MarkMoved();
        InvalidateLayout();
    }
}

Vec2 RectTransform::Size() const {
    // Anchors that meet in a point span no area, so the delta is then the whole size.
    return anchor.min == anchor.max ? size : AnchorArea().Size() + size;
}

void RectTransform::SetSize(Vec2 newSize) {
    SetSizeDelta(newSize - AnchorArea().Size());
}

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 sizeDelta = size;
    // If the anchors span 300, a length of 320 is stored as a delta of 20. The other axis keeps
    // its delta.
    sizeDelta[axis] = length - AnchorArea().Size()[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (anchors != anchor) {
        // An unset pivot follows the middle of the anchors, so it is pinned down before they
        // change.
        pivot = Pivot();
        anchor = anchors;
        MarkMoved();
        InvalidateLayout();
    }
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    MarkMoved();
    InvalidateLayout();
}

void RectTransform::PlaceAt(const Rect& area) {
    SetAnchors(Anchors::At({0.0f, 1.0f}));
    // Subtracting the corners rounds differently from place to place, which must not count as a change of size.
    if (glm::distance(size, area.Size()) > 0.01f) {
        SetSizeDelta(area.Size());
    }
    // Uses the stored `size`, which may differ slightly from the area's. A corner at (10, 20),
    // size (100, 40) and a central pivot give (60, 40).
    SetLocalPosition(Vec3(area.min + size * Pivot(), 0.0f));
}

Rect RectTransform::LocalRect() const {
    const Vec2 extent = Size();
    // A size of (100, 40) with pivot (0.5, 0) reaches from (-50, 0) to (50, 40).
    return Rect::FromSize(-extent * Pivot(), extent);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {TransformPoint({min.x, min.y, 0.0f}), TransformPoint({min.x, max.y, 0.0f}),
            TransformPoint({max.x, max.y, 0.0f}), TransformPoint({max.x, min.y, 0.0f})};
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    // Starts from a real corner, so that the origin is not drawn into the bounds.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Edges& padding) const {
    const Mat4& toScreen = LocalToWorld();
    const glm::mat2 axes(toScreen);
    // The determinant is tested first because a matrix scaled to nothing has no inverse. The
    // padding grows the rectangle in local units, before scaling.
    return glm::determinant(axes) != 0.0f &&
           padding.Grow(LocalRect()).Contains(glm::inverse(axes) * (screenPoint - Vec2(toScreen[3])));
}

void RectTransform::InvalidateLayout() {
    ++_layoutRevision;
    // Only one level up is marked; higher layouts follow if the parent's own size then changes.
    if (RectTransform* parent = ParentRect()) {
        ++parent->_layoutRevision;
    }
}

Vec3 RectTransform::Origin() const {
    const Rect area = AnchorArea();
    // The point in the parent's space where the pivot rests while the anchored position is zero.
    return {area.min + area.Size() * Pivot(), 0.0f};
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = Parent().Get();
    return parent != nullptr ? AsRect(*parent) : nullptr;
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* parent = ParentRect();
    const Rect whole = parent != nullptr ? parent->LocalRect() : Rect();
    Rect area = margin.Shrink({whole.min + whole.Size() * anchor.min, whole.min + whole.Size() * anchor.max});
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!anchor.Stretches(axis)) {
            // Collapses the axis to a point, weighing the margins by the anchor. In a parent from
            // 0 to 400 with margins 10 and 20, an anchor at 1 gives 380 and one at 0 gives 10.
            area.min[axis] = area.max[axis] = Lerp(area.min[axis], area.max[axis], anchor.min[axis]);
        }
    }
    return area;
}

RectTransform* AsRect(Transform& transform) {
    // Comparing exact types is enough because `RectTransform` is final.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

const RectTransform* AsRect(const Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<const RectTransform*>(&transform) : nullptr;
}

RectTransform& RectOf(Component& component) {
    return RequireRect(component.GetTransform());
}

const RectTransform& RectOf(const Component& component) {
    return RequireRect(component.GetTransform());
}

} // namespace engine
