/*
 * Passes a new mesh on to the agents and moves them once a frame.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavigationAgent.h"

namespace engine {

void NavigationSystem::UseMesh(std::unique_ptr<NavigationMesh> mesh, Handle surface) {
    _mesh = std::move(mesh);
    _surface = surface;
    _agents.ForEach([](NavigationAgent& agent) { agent.FindWay(); });
}

void NavigationSystem::MoveAgents(float deltaTime) {
    _crowd.Clear();
    // All join before one walks, so that everybody is judged by where they stood before this
    // frame's steps.
    _agents.ForEach([this](NavigationAgent& agent) { agent.JoinCrowd(_crowd); });
    _agents.ForEach([this, deltaTime](NavigationAgent& agent) { agent.Walk(_crowd, deltaTime); });
}

} // namespace engine
