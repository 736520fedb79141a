#pragma once

#include <memory>

#include "engine/core/Ambient.h"
#include "engine/core/Handle.h"
#include "engine/core/Roster.h"
#include "engine/navigation/CrowdGrid.h"
#include "engine/navigation/NavigationMesh.h"

namespace engine {

class NavigationAgent;

/// Holds the mesh of the surface that was built last, and walks the enabled agents.
class NavigationSystem {
public:
    /// Every agent finds its way anew. The mesh counts for as long as `surface` is alive.
    void UseMesh(std::unique_ptr<NavigationMesh> mesh, Handle surface);

    /// Null without a surface.
    const NavigationMesh* Mesh() const { return _surface.IsAlive() ? _mesh.get() : nullptr; }

    /// The frame's phase, for `Engine` to call.
    void MoveAgents(float deltaTime);

private:
    friend class NavigationAgent;

    std::unique_ptr<NavigationMesh> _mesh;
    Handle _surface;
    Roster<NavigationAgent> _agents;
    CrowdGrid _crowd;
};

inline NavigationSystem& Navigation() {
    return Ambient<NavigationSystem>::Current();
}

} // namespace engine
