#pragma once

#include <optional>

#include "engine/navigation/Route.h"
#include "engine/scene/Component.h"

namespace engine {

class CrowdGrid;

/// Walks its object across the navigation surface to a destination, at the height it has.
///
/// Agents make room for each other by stepping aside as they walk, by no more than their radius. None is ever held
/// up or pushed: each arrives exactly and on time, and one that is not walking does not move at all. Moving the
/// transform moves the agent, and disabling it makes it forget its destination.
class NavigationAgent final : public Component {
public:
    static void Describe(Fields<NavigationAgent>& fields);

    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

    /// Whether it turns its object to face the way it walks.
    void SetTurnsObject(bool turns) { turnsObject = turns; }

    /// The height is ignored, and a place it cannot reach means the nearest that it can. Does nothing while disabled.
    void SetDestination(Vec3 worldPosition);

    /// A way is found inside `SetDestination`, so this is true only while there is no surface to find it on.
    bool IsPathPending() const { return _isPathPending; }

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    void JoinCrowd(CrowdGrid& crowd);
    void Walk(const CrowdGrid& crowd, float deltaTime);
    void FindWay();
    void StepAside(const CrowdGrid& crowd, float stride);
    void Turn(float deltaTime);

    float speed = 3.5f;
    float radius = 0.4f;
    bool turnsObject = true;
    float turnSpeed = 540.0f; ///< Degrees a second.

    std::optional<Vec2> _destination;
    bool _isPathPending = false;
    Route _route;
    Vec2 _aside{0.0f};
    Vec2 _lastPosition{0.0f};
    int _crowdIndex = 0;
};

} // namespace engine
