/*
 * Thin entry points that pass their work to the current tween player.
 */
#include "engine/tween/ValueTweens.h"

namespace engine {

Tween DelayedCall(TweenTarget target, float delay, Callback<> callback) {
    // The wait is the motion's duration, not its delay setting, so the callback runs on
    // completion.
    return Tween(Tweens().Play<Motion>(target.handle, delay)).OnComplete(std::move(callback));
}

void KillTweens(TweenTarget target, Ending ending) {
    Tweens().Kill(target.handle, ending);
}

void KillTweensWithId(std::string_view id, Ending ending) {
    Tweens().Kill(id, ending);
}

bool IsTweeningWithId(std::string_view id) {
    return Tweens().IsPlaying(id);
}

} // namespace engine
