/*
 * Forwards the calls on a sequence handle to the motion behind it, if that is still alive. A dead
 * or empty tween arrives there as null and adds no time.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/SequenceMotion.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

TweenSequence TweenSequence::Append(const Tween& tween) const {
    return Call(&SequenceMotion::Append, tween.Live());
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    return Call(&SequenceMotion::Join, tween.Live());
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return Call(&SequenceMotion::AppendInterval, seconds);
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const {
    if (const auto sequence = Live<SequenceMotion>()) {
        // A motion of no length completes as soon as the sequence reaches it, so its completion
        // serves as the callback's place on the line.
        auto call = std::make_shared<Motion>(sequence->Target(), 0.0f);
        call->settings.onComplete = std::move(callback);
        sequence->Append(std::move(call));
    }
    return *this;
}

TweenSequence StartSequence(TweenTarget target) {
    return TweenSequence(Tweens().Play<SequenceMotion>(target.handle));
}

} // namespace engine
