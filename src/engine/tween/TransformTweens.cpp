/*
 * Starts the tweens that drive a transform's position, angles or scale. The public functions
 * choose the accessors, and Play hands them to the player with the class of motion to make and
 * wraps the result in a handle. Turning the short way and jumping need motions of their own, which
 * change the end value or the path.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TransformAccessors.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

// Moves the end to the nearest equivalent angle once the start is known, which is why this can't
// be done in the constructor.
class ShortestTurn final : public ValueMotion<Vec3> {
public:
    using ValueMotion::ValueMotion;

private:
    void CaptureStart() override {
        // The base call must come first, because Start reads a value that may not be set before
        // it.
        ValueMotion::CaptureStart();
        const Vec3 from = Start();
        const Vec3 to = End();
        // From 350 to 10 degrees the end becomes 370, so the angle rises by 20 rather than falling
        // by 340. Running this again from the same start gives 370 once more.
        SetEnd(from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)));
    }
};

class Jump final : public ValueMotion<Vec3> {
public:
    // At least one jump is made, so zero or a negative count gives a single arc.
    Jump(Handle target, Accessors<Vec3> position, Vec3 end, float duration, float height, int jumps)
        : ValueMotion(target, std::move(position), end, duration), _height(height), _jumps(std::max(jumps, 1)) {}

private:
    Vec3 ValueAt(float progress) const override {
        const float arc = glm::fract(progress * static_cast<float>(_jumps));
        // The parabola is 0 at both ends of an arc and peaks at `_height` in its middle. With 2
        // jumps, progress 0.25 gives an arc of 0.5 and full height, and progress 1 gives 0, so the
        // jump lands exactly on its end.
        return ValueMotion::ValueAt(progress) + kUp * (4.0f * _height * arc * (1.0f - arc));
    }

    float _height;
    int _jumps;
};

template <class M = ValueMotion<Vec3>, class... Args>
TweenOf<Vec3> Play(Ref<Transform> transform, Args... args) {
    return TweenOf<Vec3>(Tweens().Play<M>(transform.GetHandle(), std::move(args)...));
}

TweenOf<Vec3> Rotate(Ref<Transform> transform, Accessors<Vec3> angles, Vec3 to, float duration, Turn turn) {
    return turn == Turn::Shortest ? Play<ShortestTurn>(transform, std::move(angles), to, duration)
                                  : Play(transform, std::move(angles), to, duration);
}

} // namespace

TweenOf<Vec3> TweenMove(Ref<Transform> transform, Vec3 to, float duration) {
    return Play(transform, PositionOf(transform), to, duration);
}

TweenOf<Vec3> TweenLocalMove(Ref<Transform> transform, Vec3 to, float duration) {
    return Play(transform, LocalPositionOf(transform), to, duration);
}

TweenOf<Vec3> TweenScale(Ref<Transform> transform, Vec3 to, float duration) {
    return Play(transform, ScaleOf(transform), to, duration);
}

TweenOf<Vec3> TweenScale(Ref<Transform> transform, float to, float duration) {
    return TweenScale(transform, Vec3(to), duration);
}

TweenOf<Vec3> TweenRotate(Ref<Transform> transform, Vec3 to, float duration, Turn turn) {
    return Rotate(transform, AnglesOf(transform), to, duration, turn);
}

TweenOf<Vec3> TweenLocalRotate(Ref<Transform> transform, Vec3 to, float duration, Turn turn) {
    return Rotate(transform, LocalAnglesOf(transform), to, duration, turn);
}

TweenOf<Vec3> TweenJump(Ref<Transform> transform, Vec3 to, float height, int jumps, float duration) {
    // Progress drives both the line and the arcs, so only an even ease gives arcs of equal length
    // in time.
    return Play<Jump>(transform, PositionOf(transform), to, duration, height, jumps).SetEase(Ease::Linear);
}

} // namespace engine
