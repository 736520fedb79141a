/*
 * Walks a canvas's objects to draw them or to find what a point touches. Drawing goes from parent
 * to child and passes down a Look that gathers the warps and tints on the way. Hit testing asks
 * the children first, last to first, and the control is filled in as the calls return upwards.
 * Looks affect drawing only: the hit test uses the rectangles unwarped and ignores alpha.
 */
#include "engine/ui/ElementTree.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// The object's first `T`, if that is enabled.
template <class T>
T* FindEnabled(const GameObject& object) {
    for (const auto& component : object.Components().subspan(1)) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match->IsEnabled() ? match : nullptr;
        }
    }
    return nullptr;
}

void DrawGraphics(const GameObject& object, const Look& look, DrawList& list) {
    for (const auto& component : object.Components().subspan(1)) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsEnabled()) {
            // The warp works on screen pixels, so it is applied after the object's own transform.
            const Mat4 toScreen = look.warp * object.GetTransform().LocalToWorld();
            RunGuarded(object.Name(), [&] { graphic->Draw(list, toScreen, look.tint); });
        }
    }
}

void DrawBranch(const Transform& transform, Look look, DrawList& list) {
    const GameObject& object = transform.Object();
    if (!object.IsActive()) {
        return;
    }
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
        look.tint.a *= group->Alpha();
    }
    if (const auto* control = FindEnabled<Control>(object)) {
        const Look own = control->GetLook();
        // The control's own warp acts first, then those of the controls above it.
        look = {look.warp * own.warp, look.tint * own.tint};
    }
    // Alpha is only ever multiplied on the way down, so the whole branch can be skipped. This
    // comes before PushClip, which keeps pushes and pops in pairs.
    if (look.tint.a <= 0.0f) {
        return;
    }

    // Drawn before the clip is pushed, so a Clip cuts off its descendants but not its own object's
    // graphics.
    DrawGraphics(object, look, list);
    const bool clips = FindEnabled<Clip>(object) != nullptr;
    if (clips) {
        const Rect bounds = RectOf(transform).ScreenRect();
        list.PushClip({look.warp * Vec4(bounds.min, 0.0f, 1.0f), look.warp * Vec4(bounds.max, 0.0f, 1.0f)});
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        DrawBranch(transform.Child(i), look, list);
    }
    if (clips) {
        list.PopClip();
    }
}

bool Catches(const GameObject& object, const Control* control, Vec2 point) {
    // For a control its padded rectangle counts, not the shape of its graphics.
    if (control != nullptr) {
        const auto* face = FindEnabled<Image>(object);
        return (face == nullptr || face->CatchesHits()) &&
               control->GetRect().ContainsScreenPoint(point, control->HitPadding());
    }
    return std::ranges::any_of(object.Components().subspan(1), [point](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic != nullptr && graphic->IsEnabled() && graphic->CatchesHits() && graphic->Covers(point);
    });
}

} // namespace

void DrawTree(const Transform& root, DrawList& list) {
    DrawBranch(root, {}, list);
}

UiHit HitTestTree(Transform& root, Vec2 screenPoint) {
    const GameObject& object = root.Object();
    if (!object.IsActive()) {
        return {};
    }
    if (const auto* group = FindEnabled<CanvasGroup>(object); group != nullptr && !group->BlocksHits()) {
        // An empty hit for the whole branch, so the search goes on with whatever lies behind.
        return {};
    }

    UiHit hit;
    // The clip guards only the children; the object itself is still tested below.
    if (FindEnabled<Clip>(object) == nullptr || RectOf(root).ScreenRect().Contains(screenPoint)) {
        for (int i = root.ChildCount() - 1; i >= 0 && !hit.element; --i) {
            hit = HitTestTree(root.Child(i), screenPoint);
        }
    }
    auto* control = FindEnabled<Control>(object);
    if (!hit.element && Catches(object, control, screenPoint)) {
        hit.element = RectOf(root);
    }
    // The innermost enabled control wins, even if it did not catch the point itself: a tap on a
    // label that catches hits belongs to the button above it.
    if (hit.element && !hit.control) {
        hit.control = control;
    }
    return hit;
}

} // namespace engine
