/*
 * Works out a clip's pose at a given time by easing between the keys of each track.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

Vec4 AnimationTrack::ValueAt(float time) const {
    // Starting at the second key means that there is always a key before `next`, provided the
    // track has one at all. With keys at 0 and 2, time 0.5 is 0.25 of the way.
    const auto next =
        std::ranges::find_if(keys.begin() + 1, keys.end(), [=](const Key& key) { return key.time > time; });
    const Key& last = *(next - 1);
    if (isStepped || next == keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::Sample(float time, std::span<Vec4> pose) const {
    for (const AnimationTrack& track : tracks) {
        // The mask picks axis by axis, so axes without keys keep what the pose held.
        pose[track.channel] = glm::mix(pose[track.channel], track.ValueAt(time), track.axes);
    }
}

} // namespace engine
