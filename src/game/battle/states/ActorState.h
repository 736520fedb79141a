/*
 * Tags by which a state machine finds its states.
 */
#pragma once

namespace game {

enum class ActorState { IDLE, CHASE, ATTACK, MOVE, OutOfHole };

} // namespace game
