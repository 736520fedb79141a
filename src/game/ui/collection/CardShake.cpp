/*
 * Runs an endless shake tween on a target and restores the target's offset when stopped.
 * `_isShaking` makes repeated calls harmless, since starting and stopping act only when the flag
 * changes.
 */
#include "game/ui/collection/CardShake.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace game {

void CardShake::Describe(Fields<CardShake>& fields) {
    fields.Add("shakeTarget", &CardShake::shakeTarget);
    fields.Add("duration", &CardShake::duration).Above(0.0f);
    fields.Add("strength", &CardShake::strength);
    fields.Add("vibrato", &CardShake::vibrato).AtLeast(0);
    fields.Add("randomness", &CardShake::randomness);
    fields.Add("shakeEase", &CardShake::shakeEase);
}

void CardShake::StartShake() {
    if (!std::exchange(_isShaking, true)) {
        // Read before the tween moves the target, otherwise a displaced offset would become the
        // rest position.
        _restOffset = shakeTarget->Offset();
        ShakePosition(shakeTarget, Vec3(strength), duration, {.vibrato = vibrato, .randomness = randomness})
            .SetLoops(kLoopForever)
            .SetEase(shakeEase);
    }
}

void CardShake::StopShake() {
    if (std::exchange(_isShaking, false)) {
        // The tween has to go first, or it could overwrite the restored offset.
        KillTweens(shakeTarget);
        shakeTarget->SetOffset(_restOffset);
    }
}

} // namespace game
