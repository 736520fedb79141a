#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Roster.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// The world as it is seen: the enabled cameras and what they can draw.
class Stage {
public:
    /// The first to be enabled of the cameras that have no target texture.
    Ref<Camera> MainCamera();

    /// Puts the main camera where the virtual camera that was enabled last wants it.
    void MoveCamera(float deltaTime);

    /// Gives every billboard the main camera's rotation, if that has changed.
    void TurnBillboards();

    /// The rotation that billboards have; empty until there has been a main camera.
    std::optional<Quat> Facing() const { return _facing; }

    /// Adds what the main camera sees, if there is one, and has the cameras with a target texture film theirs.
    void Draw(DrawList& list);

    void Add(WorldDrawable& drawable);
    void Remove(const WorldDrawable& drawable);

    Roster<Billboard> billboards;
    Roster<Camera> cameras;
    Roster<VirtualCamera> virtualCameras;
    std::unordered_map<const Transform*, const SortingGroup*> groups;

private:
    /// Ties go by age, so that the picture neither flickers nor depends on what was enabled when.
    struct Place {
        int order = 0;
        float nearness = 0.0f;
        Handle figure;
        int partOrder = 0;
        Handle part;

        auto operator<=>(const Place&) const = default;
    };

    void Draw(DrawList& list, const Camera& camera);
    const SortingGroup* GroupOf(const Transform& transform) const;
    Place PlaceOf(const WorldDrawable& drawable, const View& view) const;

    std::vector<WorldDrawable*> _drawables; ///< In no order, so that one leaves at no cost.
    std::optional<Quat> _facing;
    std::vector<std::pair<Place, WorldDrawable*>> _sorted;
};

inline Stage& TheStage() {
    return Ambient<Stage>::Current();
}

} // namespace engine
