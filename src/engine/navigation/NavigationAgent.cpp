/*
 * Walks an agent along a route and adds a small sideways offset to keep clear of others. In each
 * frame an agent first joins the crowd, which also notices whether something else has moved it,
 * and then walks. The route holds the exact way and the offset is kept apart from it, so stepping
 * aside never delays the arrival.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// The most that an agent moves sideways for each unit that it moves on.
constexpr float kSidestepSlope = 0.5f;

} // namespace

void NavigationAgent::Describe(Fields<NavigationAgent>& fields) {
    fields.Add("speed", &NavigationAgent::speed).AtLeast(0.0f);
    fields.Add("radius", &NavigationAgent::radius).AtLeast(0.0f);
    fields.Add("turnsObject", &NavigationAgent::turnsObject);
    fields.Add("turnSpeed", &NavigationAgent::turnSpeed).Above(0.0f);
}

void NavigationAgent::SetDestination(Vec3 worldPosition) {
    if (IsActiveAndEnabled() && _destination != OnGround(worldPosition)) {
        _destination = OnGround(worldPosition);
        FindWay();
    }
}

void NavigationAgent::OnEnable() {
    Navigation()._agents.Add(*this);
}

void NavigationAgent::OnDisable() {
    Navigation()._agents.Remove(*this);
    // The destination goes first, so that FindWay leaves an empty route and nothing pending.
    _destination.reset();
    FindWay();
}

void NavigationAgent::JoinCrowd(CrowdGrid& crowd) {
    const Vec2 position = OnGround(GetTransform().Position());
    if (position != _lastPosition) {
        FindWay();
    }
    _crowdIndex = crowd.Add({position, radius});
}

void NavigationAgent::Walk(const CrowdGrid& crowd, float deltaTime) {
    const float stride = speed * deltaTime;
    if (stride <= 0.0f || _route.IsFinished()) {
        return;
    }
    _route.Advance(stride);
    // This comes after the advance because it needs the new remaining distance: at the end that is
    // 0, which removes the offset and makes the arrival exact.
    StepAside(crowd, stride);
    if (turnsObject) {
        Turn(deltaTime);
    }

    Transform& transform = GetTransform();
    const Vec2 position = _route.Position() + _aside;
    transform.SetPosition({position.x, transform.Position().y, position.y});
    // Read back from the transform, so that a difference it makes in storing the position does not
    // look like a move to JoinCrowd.
    _lastPosition = OnGround(transform.Position());
}

void NavigationAgent::FindWay() {
    const NavigationMesh* mesh = Navigation().Mesh();
    _lastPosition = OnGround(GetTransform().Position());
    // The new route starts where the agent really stands, which already includes the offset.
    _aside = Vec2(0.0f);
    _isPathPending = _destination && mesh == nullptr;
    _route =
        _destination && mesh != nullptr ? Route(_lastPosition, mesh->FindWay(_lastPosition, *_destination)) : Route();
}

void NavigationAgent::StepAside(const CrowdGrid& crowd, float stride) {
    const Vec2 side(_route.Heading().y, -_route.Heading().x);
    _aside += side * (crowd.PushOn(_crowdIndex, side) * stride * kSidestepSlope);

    // The room to stray narrows to nothing at the destination.
    const float room = std::min(radius, _route.RemainingDistance() * kSidestepSlope);
    if (SquaredLength(_aside) > room * room) {
        _aside = Normalized(_aside) * room;
    }
}

void NavigationAgent::Turn(float deltaTime) {
    Transform& transform = GetTransform();
    const Vec3 heading(_route.Heading().x, 0.0f, _route.Heading().y);
    if (SquaredLength(transform.Forward() - heading) < 1e-8f) {
        return;
    }
    const Quat current = transform.Rotation();
    const Quat wanted = LookRotation(heading);
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp
    // keeps a dot product rounded to above 1 from making the angle NaN.
    const float angle = glm::degrees(2.0f * std::acos(Clamp01(std::abs(glm::dot(current, wanted)))));
    const float turn = turnSpeed * deltaTime;
    // At 540 degrees a second, 0.02 seconds allow 10.8 degrees, which is 0.12 of a quarter turn.
    transform.SetRotation(angle <= turn ? wanted : glm::slerp(current, wanted, turn / angle));
}

} // namespace engine
