/*
 * Decides what each camera draws and in which order. Billboards copy the rotation that
 * `MoveCamera` gives the main camera, so a frame moves the camera, then turns the billboards, then
 * draws. Drawing collects the drawables on layers the camera sees, sorts them by `Place` and lets
 * each add its quads.
 */
#include "engine/render/Stage.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace engine {

Ref<Camera> Stage::MainCamera() {
    Camera* first = nullptr;
    cameras.ForEach([&](Camera& camera) {
        if (first == nullptr && !camera.TargetTexture()) {
            first = &camera;
        }
    });
    return first;
}

void Stage::MoveCamera(float deltaTime) {
    VirtualCamera* latest = nullptr;
    // Each visit overwrites the one before, so the last in the roster remains.
    virtualCameras.ForEach([&](VirtualCamera& candidate) { latest = &candidate; });
    if (const Ref<Camera> camera = MainCamera(); camera && latest != nullptr) {
        latest->Drive(*camera, deltaTime);
    }
}

void Stage::TurnBillboards() {
    // An empty `_facing` differs from every rotation, so the first main camera always turns the
    // billboards.
    if (const Ref<Camera> camera = MainCamera(); camera && camera->GetTransform().Rotation() != _facing) {
        _facing = camera->GetTransform().Rotation();
        billboards.ForEach([&](Billboard& billboard) { billboard.GetTransform().PinRotation(_facing); });
    }
}

void Stage::Draw(DrawList& list) {
    cameras.ForEach([this](const Camera& camera) {
        if (const Ref<RenderTexture> target = camera.TargetTexture()) {
            // `BeginScene` discards the previous list, so of two cameras with the same target the
            // later one shows.
            Draw(target->BeginScene(), camera);
        }
    });
    if (const Ref<Camera> camera = MainCamera()) {
        Draw(list, *camera);
    }
}

void Stage::Add(WorldDrawable& drawable) {
    drawable._indexOnStage = _drawables.size();
    _drawables.push_back(&drawable);
}

// Fills the gap with the last drawable, which must learn its new index. The drawable has to be on
// the stage; if it is itself the last, the two assignments change nothing.
void Stage::Remove(const WorldDrawable& drawable) {
    WorldDrawable* last = _drawables.back();
    last->_indexOnStage = drawable._indexOnStage;
    _drawables[last->_indexOnStage] = last;
    _drawables.pop_back();
}

void Stage::Draw(DrawList& list, const Camera& camera) {
    const View view = camera.GetView();
    _sorted.clear();
    for (WorldDrawable* drawable : _drawables) {
        if (camera.Sees(drawable->Object().GetLayer())) {
            _sorted.emplace_back(PlaceOf(*drawable, view), drawable);
        }
    }
    // Compares places only; the part's handle settles any tie.
    std::ranges::sort(_sorted, [](const auto& a, const auto& b) { return a.first < b.first; });

    list.SetBackground(camera.Background());
    for (const auto& entry : _sorted) {
        RunGuarded("Draw", [&] { entry.second->Draw(list, view); });
    }
}

// Walks up from the transform itself, so the nearest group wins and an inner group is independent
// of the outer one.
const SortingGroup* Stage::GroupOf(const Transform& transform) const {
    for (const Transform* at = &transform; at != nullptr; at = at->Parent().Get()) {
        if (const auto found = groups.find(at); found != groups.end()) {
            return found->second;
        }
    }
    return nullptr;
}

Stage::Place Stage::PlaceOf(const WorldDrawable& drawable, const View& view) const {
    const SortingGroup* group = GroupOf(drawable.GetTransform());
    // Parts of a group share its order, depth and handle, which keeps them together in the sorted
    // list.
    const Component& figure = group != nullptr ? static_cast<const Component&>(*group) : drawable;
    const float depth = view.ToScreen(figure.GetTransform().Position()).z;
    // Depth is negated to put far before near: 10 becomes -10 and sorts before -3. NaN would break
    // the ordering that the sort relies on, so it counts as 0.
    return {
        .order = group != nullptr ? group->SortingOrder() : drawable.SortingOrder(),
        .nearness = std::isnan(depth) ? 0.0f : -depth,
        .figure = figure.GetHandle(),
        .partOrder = drawable.SortingOrder(),
        .part = drawable.GetHandle(),
    };
}

} // namespace engine
