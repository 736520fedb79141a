#pragma once

#include "engine/assets/Fields.h"

namespace game {

/// A copy that shares nothing with `object` that its `Describe` lists, short of assets and objects of the scene.
/// With `onlyPublic`, the members that are not listed keep what the constructor gives them.
template <class T>
T DeepCopy(const T& object, bool onlyPublic) {
    T copy = onlyPublic ? T() : object;
    engine::CopyValue(object, copy, engine::CopyMap());
    return copy;
}

} // namespace game
