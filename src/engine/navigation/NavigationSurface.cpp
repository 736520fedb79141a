/*
 * Collects the tops of the box colliders that count as ground, builds a mesh from them and hands
 * it to the navigation system.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

GroundPatch TopOf(const Volume& box) {
    const auto corner = [&box](float x, float z) {
        return OnGround(box.center + box.rotation * (box.extents * Vec3(x, 1.0f, z)));
    };
    // In order around the face, as the triangle fan of the mesh needs. Extents of (2, 0.5, 1)
    // around the origin give (-2, -1), (-2, 1), (2, 1) and (2, -1).
    return {corner(-1.0f, -1.0f), corner(-1.0f, 1.0f), corner(1.0f, 1.0f), corner(1.0f, -1.0f)};
}

} // namespace

void NavigationSurface::Describe(Fields<NavigationSurface>& fields) {
    fields.Add("layers", &NavigationSurface::layers);
    fields.Add("clearance", &NavigationSurface::clearance).AtLeast(0.0f);
    fields.Add("cellSize", &NavigationSurface::cellSize).AtLeast(0.05f);
}

void NavigationSurface::Build() {
    std::vector<GroundPatch> patches;
    for (const Ref<BoxCollider>& box : Object().GetComponentsInChildren<BoxCollider>()) {
        if (box->IsEnabled() && layers.Contains(box->Object().GetLayer())) {
            patches.push_back(TopOf(box->GetVolume()));
        }
    }
    // The mesh is complete before UseMesh runs, so if building it throws, the previous one stays
    // in use.
    Navigation().UseMesh(std::make_unique<NavigationMesh>(patches, cellSize, clearance), GetHandle());
}

} // namespace engine
