#pragma once

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game {

/// Plays the game's upgrade particles, if it has any, below `parent` at the anchored position of `place`.
void PlayUpgradeFx(engine::Transform& parent, const engine::RectTransform& place);

} // namespace game
