/*
 * Pairs a getter with a setter for each placement value of a transform, in the form that a value
 * motion takes. Both lambdas hold their own copy of the reference, so the pair can outlive the
 * call that made it.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/ValueMotion.h"

namespace engine {

inline Accessors<Vec3> PositionOf(Ref<Transform> t) {
    return {[t] { return t->Position(); }, [t](Vec3 position) { t->SetPosition(position); }};
}

inline Accessors<Vec3> LocalPositionOf(Ref<Transform> t) {
    return {[t] { return t->LocalPosition(); }, [t](Vec3 position) { t->SetLocalPosition(position); }};
}

inline Accessors<Vec3> AnglesOf(Ref<Transform> t) {
    // Angles are plain vectors in degrees here, so a tween blends each axis by itself.
    return {[t] { return t->EulerAngles(); }, [t](Vec3 degrees) { t->SetEulerAngles(degrees); }};
}

inline Accessors<Vec3> LocalAnglesOf(Ref<Transform> t) {
    return {[t] { return t->LocalEulerAngles(); }, [t](Vec3 degrees) { t->SetLocalEulerAngles(degrees); }};
}

inline Accessors<Vec3> ScaleOf(Ref<Transform> t) {
    return {[t] { return t->LocalScale(); }, [t](Vec3 scale) { t->SetLocalScale(scale); }};
}

} // namespace engine
